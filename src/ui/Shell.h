#pragma once

#include <QString>

class LayoutTargets;
class QAction;
class QTimer;
class QToolButton;
class QWidget;
class WorkPage;
struct PageSettings;

// What the work areas ask of the main window: where their pages go, which page is on show,
// the wait window, the window's own actions, tool buttons and timers. The main window is the
// one implementation; areas never reach it any other way.
class Shell {
public:
    virtual ~Shell() = default;

    // Puts a page into its place (its page name); the main window owns it from then on.
    virtual void addPage(WorkPage *page) = 0;
    // Puts a widget that is no page of its own (an announcement picture, say) into a place.
    virtual void setPlaceContent(const QString &placeName, QWidget *content) = 0;
    // Brings a page forward, an inner page together with the page that holds it.
    virtual void showPage(const QString &pageName) = 0;
    virtual QString currentPageName() const = 0;
    // Shows or hides an inner page's tab; a place still without content stays hidden.
    virtual void setInnerPageVisible(const QString &pageName, bool visible) = 0;

    // The window every secondary window of a page belongs to.
    virtual QWidget *dialogParent() = 0;
    virtual void hideWaitWindow() = 0;
    // "Alan Ayarları": the user's column settings window.
    virtual void showColumnSettings() = 0;
    // Loads a customer into the logged-in user and everything that shows it; the pages hear
    // of it through their customer change.
    virtual void loadCustomer(const QString &cariKod) = 0;
    // The grids and controls that column switches and company profiles adjust.
    virtual LayoutTargets &layoutTargets() = 0;
    // The settings every page received last.
    virtual const PageSettings &pageSettings() const = 0;

    // The window's own actions (shortcuts), tool buttons and timers by object name; an
    // unknown name is a wiring fault and raises an error.
    virtual QAction *windowAction(const QString &objectName) const = 0;
    virtual QToolButton *toolButton(const QString &objectName) const = 0;
    virtual QTimer *timer(const QString &objectName) const = 0;

    // Ends the program without asking: the logged-in flag is cleared first.
    virtual void forceClose() = 0;

    // The desktop alert with the payment sound (sales support's card-payment alert).
    virtual void announcePayment(const QString &text, const QString &remark) = 0;
};
