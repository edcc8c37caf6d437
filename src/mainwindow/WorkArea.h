#pragma once

#include <QHash>
#include <QStackedWidget>
#include <initializer_list>

class QPushButton;
class QTabWidget;
class WebView;

// The main window's pages, some with inner pages, found by object name and filled by work areas.
class WorkArea : public QStackedWidget {
    Q_OBJECT

public:
    explicit WorkArea(QWidget *parent = nullptr);

    // A page or an inner page; nullptr for an unknown name.
    QWidget *page(const QString &objectName) const;
    // The page that holds an inner page, or the page itself.
    QWidget *topPage(const QString &objectName) const;
    // The inner pages of a page; nullptr when it has none.
    QTabWidget *innerPages(const QString &pageName) const;
    // Brings a page forward; for an inner page its page as well. False for an unknown name.
    bool showPage(const QString &objectName);
    // Makes an inner page the current one of its page without showing the page; false for a
    // name that is no inner page or a hidden one.
    bool bringInnerPageForward(const QString &objectName);
    // Shows or hides an inner page's tab; false for a name that is no inner page.
    bool setInnerPageVisible(const QString &objectName, bool visible);
    bool isInnerPageVisible(const QString &objectName) const;
    QString currentPageName() const;

    // Puts a work area's content into a page in place of its "being prepared" note; the page
    // takes ownership. False, and the caller keeps it, for an unknown name or a page made of
    // inner pages (those are filled one by one).
    bool setPageContent(const QString &objectName, QWidget *content);
    // True while a page still shows its "being prepared" note.
    bool isPlaceholder(const QString &objectName) const;
    // True while a page has nothing built in it: its "being prepared" note, or inner pages
    // that all show theirs.
    bool isUnbuilt(const QString &objectName) const;
    // Whether a page is what the user sees: its page is the current one and, for an inner
    // page, it is the current inner page.
    bool isOnShow(const QString &objectName) const;
    // The names of every page and inner page, in the order they were made.
    QStringList pageNames() const;

    QPushButton *btnSayfayiYenile; // reloads the outside catalogue page
    WebView *wbTeccat;             // the outside catalogue site

signals:
    void pageShown(const QString &objectName);
    // The current page or the current inner page of a page changed.
    void placesChanged();

private:
    struct InnerPage {
        const char *caption;
        const char *objectName;
        bool hidden = false;
    };

    QWidget *addPage(const char *objectName, std::initializer_list<InnerPage> inner = {});
    QWidget *createPlaceholderPage(const QString &objectName, QWidget *parent);
    QWidget *createTeccatPage();
    // Where a page's content goes: the page itself; nullptr for pages with inner pages and
    // for the outside catalogue page, which holds its browser.
    QWidget *contentHolder(const QString &objectName) const;

    QHash<QString, QWidget *> m_pages;
    QStringList m_pageOrder;
    QHash<QString, QWidget *> m_topPageOf;
};
