#include "WorkPage.h"

// What a page does not care about, it simply does not override: these are the page's events,
// not collaborators, so doing nothing is the right answer for a page that has no use for one.

WorkPage::WorkPage(QString pageName, QWidget *parent)
    : QWidget(parent), m_pageName(std::move(pageName)) {}

void WorkPage::applySettings(const PageSettings &) {}

void WorkPage::customerChanged() {}

void WorkPage::registerLayoutTargets(LayoutTargets &) {}

void WorkPage::aboutToShow() {}

void WorkPage::aboutToHide() {}

QList<WorkPage::WindowAction> WorkPage::windowActions() {
    return {};
}

void WorkPage::setOnShow(bool onShow) {
    if (onShow == m_onShow)
        return;
    m_onShow = onShow;
    if (onShow)
        aboutToShow();
    else
        aboutToHide();
}

void WorkPage::deliverSettings(const PageSettings &settings) {
    applySettings(settings);
    emit settingsApplied(settings);
}
