/*
 * Holds the two named connections, the service link and its one-minute keep-alive timer, and
 * checks connectivity. A given procedure provider is set on both connections. BaglantiKontrol
 * closes and reopens the company connection, warns the user and calls connectionLost when that
 * fails, then opens the service link if it is down. AppUserKontrol and the timer handler leave the
 * link alone when ZEVHost is set. The link names the account through identificationLine, which
 * stays empty until setUser supplies a user.
 */
#include "TDataListeModul.h"

#include "DbError.h"
#include "Query.h"
#include "ServiceLink.h"
#include "TProgramUser.h"
#include "core/Dialogs.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"

#include <QTimer>

TDataListeModul::TDataListeModul(const TProperties &properties, const TerminalIdentity &terminal,
                                 Dialogs &dialogs, std::shared_ptr<db::ProcedureProvider> provider,
                                 QObject *parent, quint16 serviceLinkPort)
    : QObject(parent), dbSirket(QStringLiteral("dbSirket")), dbNetsis(QStringLiteral("dbNetsis")),
      TCPClient(new ServiceLink(this, serviceLinkPort)), tmrKontrol(new QTimer(this)),
      m_properties(properties), m_terminal(terminal), m_dialogs(dialogs) {
    if (provider) {
        dbSirket.setProcedureProvider(provider);
        dbNetsis.setProcedureProvider(provider);
    }
    tmrKontrol->setObjectName(QStringLiteral("tmrKontrol"));
    // 60000 ms makes the keep-alive run once a minute, but only after the timer is started; this
    // constructor never starts it.
    tmrKontrol->setInterval(60000);
    connect(tmrKontrol, &QTimer::timeout, this, &TDataListeModul::tmrKontrolTimer);
}

TDataListeModul::~TDataListeModul() = default;

QString TDataListeModul::zevinfo(const QString &key) const {
    return m_terminal.value(key);
}

QString TDataListeModul::identificationLine() const {
    if (!m_user)
        return {};
    // A representative is named by PlasiyerKodu, any other user by CariKodu.
    const QString account = m_user->isRepresentative() ? m_user->PlasiyerKodu : m_user->CariKodu;
    return TProperties::applicationName(account, m_user->TerninalNo);
}

void TDataListeModul::AppUserKontrol() {
    if (m_properties.ZEVHost)
        return;
    try {
        TCPClient->open(m_properties.ServisHost(), identificationLine());
    } catch (const AppError &) {
        // A host value that cannot be read leaves the link down, as any link failure does.
    }
}

void TDataListeModul::tmrKontrolTimer() {
    if (m_properties.ZEVHost)
        return;
    try {
        // An AppError here drops the link, while AppUserKontrol leaves it as it was; the timer
        // keeps firing either way.
        TCPClient->keepAlive(m_properties.ServisHost(), identificationLine());
    } catch (const AppError &) {
        TCPClient->disconnectLink();
    }
}

bool TDataListeModul::BaglantiKontrol() {
    bool reopened = true;
    // Closing first forces a fresh open, so a connection that only looks open cannot pass the
    // check.
    dbSirket.close();
    try {
        dbSirket.open();
    } catch (const db::DbError &) {
        reopened = false;
    }
    if (!reopened) {
        m_dialogs.uyari(
            QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"),
            Dialogs::Dikkat);
        // connectionLost may be unset; the user is still warned and false is still returned.
        if (connectionLost)
            connectionLost();
    }
    // The service link is retried even when the database open has just failed.
    if (!TCPClient->isConnected())
        AppUserKontrol();
    return reopened;
}

TDataListeModul::TerminalPermissions
TDataListeModul::loadTerminalPermissions(const QString &cariKod, int terminalNo) {
    db::Query query(dbSirket,
                    QStringLiteral("SELECT SIPARIS_GECME,HAREKET_GORME,YASLANDIRMA_GORME,"
                                   "POS_KULLANIM,BEKLEMEVRAK_GORME,ENCOKSATAN_GORME,"
                                   "REPXPERT_GORME"));
    query.addLine(QStringLiteral(
        " FROM dbo.TB_CARIYETKI WHERE CARIKOD = :CARIKOD AND TERMINALNO = :TERMINALNO"));
    query.bind(QStringLiteral("CARIKOD"), cariKod);
    query.bind(QStringLiteral("TERMINALNO"), terminalNo);
    const db::RowSet &row = query.open();
    TerminalPermissions permissions;
    // With no row for this account and terminal, found stays false and every permission keeps its
    // default of true.
    if (row.isEmpty())
        return permissions;
    permissions.found = true;
    permissions.SIPARIS_GECME = row.boolean(QStringLiteral("SIPARIS_GECME"));
    permissions.HAREKET_GORME = row.boolean(QStringLiteral("HAREKET_GORME"));
    permissions.YASLANDIRMA_GORME = row.boolean(QStringLiteral("YASLANDIRMA_GORME"));
    permissions.POS_KULLANIM = row.boolean(QStringLiteral("POS_KULLANIM"));
    permissions.BEKLEMEVRAK_GORME = row.boolean(QStringLiteral("BEKLEMEVRAK_GORME"));
    permissions.ENCOKSATAN_GORME = row.boolean(QStringLiteral("ENCOKSATAN_GORME"));
    permissions.REPXPERT_GORME = row.boolean(QStringLiteral("REPXPERT_GORME"));
    return permissions;
}
