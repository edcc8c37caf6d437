/*
 * Builds the virtual POS page: a refresh button, an embedded browser and a note for
 * external-browser mode, stacked top to bottom. Showing the page while logged in, or pressing
 * refresh, runs pageShow(), which records a payment request and opens its address. openForOrder()
 * sets m_skip, so the showing it causes does not record a second request. open() chooses the
 * system browser or the embedded one from PosExternal on each call.
 */
#include "PosPaymentPage.h"

#include "PosRequests.h"
#include "core/Dialogs.h"
#include "core/TProperties.h"
#include "session/TDataListeModul.h"
#include "ui/PageNames.h"
#include "ui/Session.h"
#include "ui/WebView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PosPaymentPage::PosPaymentPage(Session &session, QWidget *parent)
    : WorkPage(PageNames::Pos, parent), m_session(session) {
    setObjectName(QStringLiteral("pnlPos"));
    btnYenile = new QPushButton(QStringLiteral("Sayfayı Yenile"), this);
    btnYenile->setObjectName(QStringLiteral("btnPosYenile"));
    WebBrowserPos = new WebView(this);
    WebBrowserPos->setObjectName(QStringLiteral("WebBrowserPos"));
    lblTarayici = new QLabel(QStringLiteral("Ödeme işlemine  tarayıcıdan devam ediniz."), this);
    lblTarayici->setObjectName(QStringLiteral("lblTarayici"));
    lblTarayici->setAlignment(Qt::AlignCenter);
    QFont large = lblTarayici->font();
    large.setPixelSize(18);
    large.setBold(true);
    lblTarayici->setFont(large);
    // Hidden until applyExternalSetting() finds external mode switched on.
    lblTarayici->hide();
    connect(btnYenile, &QPushButton::clicked, this, &PosPaymentPage::pageShow);

    auto *bar = new QHBoxLayout;
    bar->addWidget(btnYenile);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(WebBrowserPos, 1);
    layout->addWidget(lblTarayici, 1);
}

void PosPaymentPage::applyExternalSetting() {
    const bool external = m_session.properties().PosExternal;
    WebBrowserPos->setVisible(!external);
    btnYenile->setVisible(!external);
    lblTarayici->setVisible(external);
}

void PosPaymentPage::aboutToShow() {
    if (m_session.loggedIn)
        pageShow();
}

void PosPaymentPage::pageShow() {
    // Each mark skips one showing: the flag is cleared as it is used, so the showing after that
    // records a request again.
    if (m_skip) {
        m_skip = false;
        return;
    }
    // The request is recorded first, and its number goes into the payment address opened below.
    const int number =
        PosRequests::directPaymentRequest(m_session.dataModule().dbSirket, m_session.user());
    open(PosRequests::paymentAddress(m_session.properties().SanalPosUrl, number));
}

void PosPaymentPage::openForOrder(const QString &address) {
    // Coming forward would record a second request; a page already on show does not come
    // forward, so it must not skip the user's next showing either.
    m_skip = !onShow();
    emit showRequested();
    open(address);
}

void PosPaymentPage::open(const QString &address) {
    if (m_session.properties().PosExternal)
        m_session.dialogs().openUrl(address);
    else
        WebBrowserPos->navigate(address);
}
