#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class LayoutTargets;
struct PageSettings;

// The base of every page of the main window's work area. The program hands each page what
// every page needs: the settings once loaded, the customer change, the layout targets it
// registers, its coming on show and going off show, and the window actions it answers.
class WorkPage : public QWidget {
    Q_OBJECT

public:
    // A window action (by object name), what the page does when it fires, and whether it is
    // available to the user logged in (always, when left empty).
    struct WindowAction {
        QString actionName;
        std::function<void()> handler;
        std::function<bool()> available = {};
    };

    explicit WorkPage(QString pageName, QWidget *parent = nullptr);

    // Where the page goes in the work area, e.g. "tabSepet" or "tabStokListesi".
    const QString &pageName() const { return m_pageName; }

    // The settings for the pages: grid colours at first, the rest after login.
    virtual void applySettings(const PageSettings &settings);
    // The acting customer changed (after login, or a representative's change of customer).
    virtual void customerChanged();
    // The grids and controls of the page that column switches and profiles adjust.
    virtual void registerLayoutTargets(LayoutTargets &targets);
    // The user brought the page forward, or took another page forward; minimising and
    // restoring the window is neither.
    virtual void aboutToShow();
    virtual void aboutToHide();
    // The window's shortcuts the page answers.
    virtual QList<WindowAction> windowActions();

    // Kept by the main window: whether the page was on show at the last page change.
    bool onShow() const { return m_onShow; }
    void setOnShow(bool onShow);
    // The main window's way in: the page applies the settings, then the parts of it that its
    // area built beside it hear of them.
    void deliverSettings(const PageSettings &settings);

signals:
    void settingsApplied(const PageSettings &settings);

private:
    QString m_pageName;
    bool m_onShow = false;
};
