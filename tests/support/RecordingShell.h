/*
 * Stands in for the main window when a page is tested on its own. Each call a page makes is
 * appended to a public list or counter for the test to inspect. showPage also maps an inner page
 * to its top page, so currentPageName answers like the real window would. Actions, timers and tool
 * buttons are made on first request by name and handed back again for later requests. The optional
 * onShowPage and onLoadCustomer hooks run after the call is recorded, so a test can react to it.
 */
#pragma once

#include "ui/LayoutTargets.h"
#include "ui/PageSettings.h"
#include "ui/Shell.h"
#include "ui/WorkPage.h"

#include <QAction>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

// The main window as a page tested on its own sees it: it records what the page asks and
// answers which page is on show. Tests of the assembled program use the real window instead.
class RecordingShell : public Shell {
public:
    // Parent of every action and timer that owned() creates, so they are destroyed with the shell.
    RecordingShell() : m_owner(std::make_unique<QObject>()) {}

    void addPage(WorkPage *page) override { pages.append(page); }
    void setPlaceContent(const QString &placeName, QWidget *) override {
        places.append(placeName);
    }
    // The page is recorded under the name given, but current holds its top page:
    // showPage("tabPos2") makes currentPageName() return "tabSanalPOS".
    void showPage(const QString &pageName) override {
        shownPages.append(pageName);
        current = topPageOf(pageName);
        if (onShowPage)
            onShowPage(pageName);
    }
    QString currentPageName() const override { return current; }
    void setInnerPageVisible(const QString &pageName, bool visible) override {
        innerPagesVisible.insert(pageName, visible);
    }
    QWidget *dialogParent() override { return nullptr; }
    void hideWaitWindow() override { ++waitHidden; }
    void showColumnSettings() override { ++columnSettingsShown; }
    void loadCustomer(const QString &cariKod) override {
        loadedCustomers.append(cariKod);
        if (onLoadCustomer)
            onLoadCustomer(cariKod);
    }
    LayoutTargets &layoutTargets() override { return targets; }
    const PageSettings &pageSettings() const override { return settings; }
    QAction *windowAction(const QString &objectName) const override {
        return owned<QAction>(m_actions, objectName);
    }
    QToolButton *toolButton(const QString &objectName) const override {
        // Buttons are held by shared pointers in the hash instead of being parented to m_owner;
        // the first request for a name creates one, and later requests return that same button.
        if (!m_buttons.contains(objectName))
            m_buttons.insert(objectName, std::make_shared<QToolButton>());
        return m_buttons.value(objectName).get();
    }
    QTimer *timer(const QString &objectName) const override {
        return owned<QTimer>(m_timers, objectName);
    }
    void forceClose() override { ++forcedCloses; }
    void announcePayment(const QString &text, const QString &) override {
        announcements.append(text);
    }

    // The top page of the inner pages that tests meet.
    static QString topPageOf(const QString &pageName) {
        static const QHash<QString, QString> tops{
            {QStringLiteral("tabStokListesi"), QStringLiteral("tabArama")},
            {QStringLiteral("tabOemNumaralari"), QStringLiteral("tabArama")},
            {QStringLiteral("tabPosDuyuru"), QStringLiteral("tabSanalPOS")},
            {QStringLiteral("tabPos"), QStringLiteral("tabSanalPOS")},
            {QStringLiteral("tabPos2"), QStringLiteral("tabSanalPOS")},
            {QStringLiteral("tabPosMakbuz"), QStringLiteral("tabSanalPOS")},
            {QStringLiteral("tabPlsSanalPos"), QStringLiteral("tabPlasiyer")},
        };
        // A name not in the table is its own top page, so showPage("tabPlasiyer") sets current to
        // "tabPlasiyer".
        return tops.value(pageName, pageName);
    }

    // The page reported as on show before any showPage call.
    QString current = QStringLiteral("tabArama");
    QStringList shownPages;
    QStringList places;
    QStringList loadedCustomers;
    QStringList announcements;
    QHash<QString, bool> innerPagesVisible;
    QList<WorkPage *> pages;
    int waitHidden = 0;
    int columnSettingsShown = 0;
    int forcedCloses = 0;
    LayoutTargets targets;
    PageSettings settings;
    // Optional hooks; each is called only when set, after the name has been appended to its list.
    std::function<void(const QString &)> onShowPage;
    std::function<void(const QString &)> onLoadCustomer;

private:
    // Creates the object on the first request for a name, gives it that object name and keeps it,
    // so later requests get the same pointer. The hashes are mutable so the const accessors can
    // fill them.
    template <typename T> T *owned(QHash<QString, T *> &store, const QString &name) const {
        if (!store.contains(name)) {
            auto *object = new T(m_owner.get());
            object->setObjectName(name);
            store.insert(name, object);
        }
        return store.value(name);
    }

    std::unique_ptr<QObject> m_owner;
    mutable QHash<QString, QAction *> m_actions;
    mutable QHash<QString, QTimer *> m_timers;
    mutable QHash<QString, std::shared_ptr<QToolButton>> m_buttons;
};
