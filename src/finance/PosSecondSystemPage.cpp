/*
 * Shows the second payment system's site in an embedded web view. pageShow builds the address for
 * the current customer from the settings' base address and navigates to it. It runs whenever the
 * page is about to be shown while someone is logged in, and whenever the refresh button is
 * pressed.
 */
#include "PosSecondSystemPage.h"

#include "PosRequests.h"
#include "core/TProperties.h"
#include "ui/PageNames.h"
#include "ui/Session.h"
#include "ui/WebView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

PosSecondSystemPage::PosSecondSystemPage(Session &session, QWidget *parent)
    : WorkPage(PageNames::Pos2, parent), m_session(session) {
    btnYenile2 = new QPushButton(QStringLiteral("Sayfayı Yenile"), this);
    btnYenile2->setObjectName(QStringLiteral("btnPos2Yenile"));
    WebBrowserPos2 = new WebView(this);
    WebBrowserPos2->setObjectName(QStringLiteral("WebBrowserPos2"));
    // Refresh calls pageShow directly, without the login check that aboutToShow makes.
    connect(btnYenile2, &QPushButton::clicked, this, &PosSecondSystemPage::pageShow);
    auto *bar = new QHBoxLayout;
    bar->addWidget(btnYenile2);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(WebBrowserPos2, 1);
}

void PosSecondSystemPage::aboutToShow() {
    if (m_session.loggedIn)
        pageShow();
}

void PosSecondSystemPage::pageShow() {
    // While the setting is empty the view keeps whatever it last showed, and nothing is loaded.
    const QString base = m_session.properties().SanalPOsUrl2;
    if (!base.isEmpty())
        WebBrowserPos2->navigate(PosRequests::secondSystemAddress(base, m_session.user()));
}
