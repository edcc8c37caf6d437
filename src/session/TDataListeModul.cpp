/*
 * Owns the company and ERP connections and the service link, and runs the login check.
 * KullaniciGirisTest reopens dbSirket under a name built from the login, calls ap_LoginKontrol and
 * copies its answer into the TProgramUser given to setUser, which must come first: the check
 * throws without one, and identificationLine() is empty. The service link names that user's
 * account; tmrKontrol, while running, calls tmrKontrolTimer every minute for the keep-alive, and
 * BaglantiKontrol reopens the database and brings a dropped link back up.
 */
#include "TDataListeModul.h"

#include "ServiceLink.h"
#include "TProgramUser.h"
#include "core/AppError.h"
#include "core/Dialogs.h"
#include "core/NetworkProbe.h"
#include "core/OwnBase64.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"
#include "core/Utilities.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSysInfo>
#include <QTimer>

namespace {

// Upper-case hexadecimal digits of a salted digest, cut to length.
QString hashedId(const QByteArray &salt, const QByteArray &value, int length) {
    // SHA-256 over salt followed by value gives 64 hex digits; length keeps the first ones, so 8
    // gives an 8-character id.
    return QString::fromLatin1(QCryptographicHash::hash(salt + value, QCryptographicHash::Sha256)
                                   .toHex()
                                   .toUpper()
                                   .left(length));
}

} // namespace

TDataListeModul::TDataListeModul(const TProperties &properties, const TerminalIdentity &terminal,
                                 Dialogs &dialogs, std::shared_ptr<db::ProcedureProvider> provider,
                                 QObject *parent, quint16 serviceLinkPort)
    : QObject(parent), dbSirket(QStringLiteral("dbSirket")), dbNetsis(QStringLiteral("dbNetsis")),
      TCPClient(new ServiceLink(this, serviceLinkPort)), tmrKontrol(new QTimer(this)),
      m_properties(properties), m_terminal(terminal), m_dialogs(dialogs) {
    // A given provider is shared by both connections; an empty one leaves them with their own
    // setup.
    if (provider) {
        dbSirket.setProcedureProvider(provider);
        dbNetsis.setProcedureProvider(provider);
    }
    tmrKontrol->setObjectName(QStringLiteral("tmrKontrol"));
    // One minute between keep-alive ticks; the timer is only set up here, not started.
    tmrKontrol->setInterval(60000);
    connect(tmrKontrol, &QTimer::timeout, this, &TDataListeModul::tmrKontrolTimer);
}

TDataListeModul::~TDataListeModul() = default;

QString TDataListeModul::zevinfo(const QString &key) const {
    return m_terminal.value(key);
}

QString TDataListeModul::identificationLine() const {
    // Without a user there is no account to name, so the line is empty.
    if (!m_user)
        return {};
    const QString account = m_user->isRepresentative() ? m_user->PlasiyerKodu : m_user->CariKodu;
    return TProperties::applicationName(account, m_user->TerninalNo);
}

void TDataListeModul::AppUserKontrol() {
    // With ZEVHost set the service host is not used, so no link is opened.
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
        // ServisHost() is read again at every tick, so a changed setting takes effect on the next
        // one.
        TCPClient->keepAlive(m_properties.ServisHost(), identificationLine());
    } catch (const AppError &) {
        // A host value that cannot be read ends a link that is still up instead of letting it keep
        // pinging.
        TCPClient->disconnectLink();
    }
}

bool TDataListeModul::BaglantiKontrol() {
    bool reopened = true;
    // Closing first makes open() connect again, so the result says whether the server answers now.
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
        // connectionLost is optional; without it the warning is the only reaction.
        if (connectionLost)
            connectionLost();
    }
    // Tried even when the database is gone, and only while the link is down, so a working link is
    // left as it is.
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
    // No row for this customer and terminal keeps found false and every flag true, so an unlisted
    // terminal is not restricted.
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

TDataListeModul::WorkstationIds TDataListeModul::workstationIds() {
    // The lambda runs once per process; every later call returns the same ids.
    static const WorkstationIds ids = [] {
        // The machine id survives reboots and program updates; a system without one falls
        // back to its host name, which is at least as stable as the installation.
        QByteArray machine = QSysInfo::machineUniqueId();
        if (machine.isEmpty())
            machine = QSysInfo::machineHostName().toUtf8();
        WorkstationIds result;
        // Each id has its own salt, so the same machine value gives unrelated digests: 8 hex
        // digits for HDDID, 16 for CPUID and 20 for PRODUCTID.
        result.HDDID = hashedId("velmora-disk:", machine, 8);
        result.CPUID = hashedId(
            "velmora-cpu:", machine + ':' + QSysInfo::currentCpuArchitecture().toUtf8(), 16);
        const QString product = hashedId("velmora-product:",
                                         machine + ':' + QSysInfo::kernelType().toUtf8() + ':' +
                                             QSysInfo::productType().toUtf8(),
                                         20);
        // The 20 digits are grouped five by five with hyphens, 23 characters in all.
        result.PRODUCTID = product.mid(0, 5) + u'-' + product.mid(5, 5) + u'-' +
                           product.mid(10, 5) + u'-' + product.mid(15, 5);
        return result;
    }();
    return ids;
}

int TDataListeModul::KullaniciGirisTest(const QString &KullaniciKodu,
                                        const QString &KullaniciSifre, bool Kontrol,
                                        int KullaniciTipi) {
    // Without a user there is nowhere to write the answer, so this throws instead of returning a
    // code.
    if (!m_user)
        throw AppError(QStringLiteral("Giriş denetimi için kullanıcı nesnesi yok."));
    // A terminal serves only the account it was set up for; anything else is refused before
    // the database is touched.
    if (KullaniciKodu != m_user->KullaniciKodu)
        return 6;

    // The probe's result, and any AppError it throws, is dropped; the login goes on either way.
    if (!m_properties.ZEVHost) {
        // Only a look whether the server answers at all: the connection below decides.
        try {
            (void)NetworkProbe::portCheck(m_properties.ServisHost(), m_properties.Port());
        } catch (const AppError &) {
        }
    }

    // The company connection is reopened under a name built from the login code and the terminal
    // number.
    const QString applicationName =
        TProperties::applicationName(KullaniciKodu, m_user->TerninalNo);
    dbSirket.close();
    dbSirket.setConnectionString(m_properties.connectionString(applicationName));
    // The wait window must reach the screen before a connection attempt blocks; the user's own
    // input waits, so no second attempt can start from inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
        dbSirket.open();
    } catch (const AppError &) {
        // Only AppError is turned into result 1; the user object is untouched at this point.
        return 1;
    }

    const WorkstationIds ids = workstationIds();
    // Mode 0 is a representative; any other value, 1 for a dealer, takes the dealer branch below.
    const bool representative = KullaniciTipi == 0;
    db::Query query(dbSirket, QStringLiteral("EXEC ap_LoginKontrol :GIRISKODU,:PASS,:TERMINALNO,"
                                             ":ISPLASIYER,:ISKONTROL,:HDDID,:CPUID,:PRODUCTID"));
    query.bind(QStringLiteral("GIRISKODU"), KullaniciKodu);
    // The password is bound through Utilities::md5Text, not as typed.
    query.bind(QStringLiteral("PASS"), Utilities::md5Text(KullaniciSifre));
    query.bind(QStringLiteral("TERMINALNO"), m_user->TerninalNo);
    query.bind(QStringLiteral("ISPLASIYER"), representative);
    query.bind(QStringLiteral("ISKONTROL"), Kontrol);
    query.bind(QStringLiteral("HDDID"), ids.HDDID);
    query.bind(QStringLiteral("CPUID"), ids.CPUID);
    query.bind(QStringLiteral("PRODUCTID"), ids.PRODUCTID);
    const db::RowSet &row = query.open();
    // No answer row returns 8 before any field of the user is changed.
    if (row.isEmpty())
        return 8;

    const int result = row.integer(QStringLiteral("SONUC"));
    TProgramUser &user = *m_user;
    // Dealer branch: the user's own KullaniciTipi becomes 0, the representative fields are
    // cleared, and the terminal's permission row decides SiparisGecebilme.
    if (!representative) {
        user.KullaniciTipi = 0;
        user.Durumu = row.text(QStringLiteral("CARIDURUM"));
        user.Plasiyermi = QStringLiteral("H");
        user.PlasiyerKodu.clear();
        user.CepIsk = false;
        user.CariPlasiyerKodu = row.text(QStringLiteral("PLSKODU"));
        user.KargoLimitAktif = row.boolean(QStringLiteral("IS_KARGOLIMIT"));
        user.bYedek = row.boolean(QStringLiteral("BYEDEK"));
        user.FYedek = row.number(QStringLiteral("FYEDEK"));
        user.SYedek = row.text(QStringLiteral("SYEDEK"));
        // Reads through dbSirket, which the open() above has just connected.
        terminalPermissions = loadTerminalPermissions(KullaniciKodu, user.TerninalNo);
        user.SiparisGecebilme = terminalPermissions.SIPARIS_GECME;
        return result;
    }

    user.TicarisetUser = row.text(QStringLiteral("NETSISADI"));
    user.TicarisetPassword = OwnBase64::decode(row.text(QStringLiteral("NETSISFIFRE")));
    user.Plasiyermi = QStringLiteral("E");
    user.PlasiyerKodu = KullaniciKodu;
    // A representative always works as terminal 1; the TERMINALNO bound above was still the
    // earlier value.
    user.TerninalNo = 1;
    user.KullaniciTipi = row.integer(QStringLiteral("KULLANICITIPI"));
    // Appended, so the restriction is added to whatever the list already holds.
    user.PlasiyerCariKisit.append(row.text(QStringLiteral("PLSKISIT")));
    user.CariPlasiyerKodu = row.text(QStringLiteral("PLSKODU"));
    user.CepIsk = row.boolean(QStringLiteral("ISK_ISACTIVE"));
    user.CepIskKisit = row.boolean(QStringLiteral("ISKKISIT_ISACTIVE"));
    user.bYedek = row.boolean(QStringLiteral("BYEDEK"));
    user.FYedek = row.number(QStringLiteral("FYEDEK"));
    user.SYedek = row.text(QStringLiteral("SYEDEK"));
    user.SiparisMessage = row.boolean(QStringLiteral("SIPARIS_MESSAGE"));
    user.PosMessage = row.boolean(QStringLiteral("POS_MESSAGE"));
    user.IsOzelFiyat = row.boolean(QStringLiteral("ISOZELFIYAT"));
    // A representative may always order, and terminalPermissions goes back to all true.
    user.SiparisGecebilme = true;
    terminalPermissions = TerminalPermissions();
    return result;
}
