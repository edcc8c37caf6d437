#pragma once

#include "db/Connection.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class Dialogs;
class QTimer;
class ServiceLink;
class TProgramUser;
class TProperties;
class TerminalIdentity;

namespace db {
class ProcedureProvider;
}

// The program's data module: the company and ERP connections, the terminal identity, the
// service link with its keep-alive timer, and the connection check.
class TDataListeModul : public QObject {
    Q_OBJECT

public:
    // The terminal permissions of a dealer terminal; all true when the terminal has no row.
    struct TerminalPermissions {
        bool found = false;
        bool SIPARIS_GECME = true;
        bool HAREKET_GORME = true;
        bool YASLANDIRMA_GORME = true;
        bool POS_KULLANIM = true;
        bool BEKLEMEVRAK_GORME = true;
        bool ENCOKSATAN_GORME = true;
        bool REPXPERT_GORME = true;
    };

    // provider: the embedded engine's server side, when the database is the embedded one.
    TDataListeModul(const TProperties &properties, const TerminalIdentity &terminal,
                    Dialogs &dialogs, std::shared_ptr<db::ProcedureProvider> provider = {},
                    QObject *parent = nullptr, quint16 serviceLinkPort = 10255);
    ~TDataListeModul() override;

    db::Connection dbSirket;
    db::Connection dbNetsis;
    ServiceLink *TCPClient;
    QTimer *tmrKontrol;

    // A value of the terminal identity: "Musteri", "TerminalNo" or "MP".
    QString zevinfo(const QString &key) const;

    // Reopens the company connection and brings the service link up; false (after telling
    // the user and ending the session through connectionLost) when the database is gone.
    bool BaglantiKontrol();
    // Opens the service link unless the settings say the service host is not used.
    void AppUserKontrol();
    void tmrKontrolTimer();

    TerminalPermissions loadTerminalPermissions(const QString &cariKod, int terminalNo);
    // The permissions of the dealer terminal that logged in last; the main window shows or
    // hides its pages by them. All true for a representative.
    TerminalPermissions terminalPermissions;

    // The login check. Result codes: 1 the company database cannot be opened, 6 the code is
    // not this terminal's (answered before any database traffic), 8 the server gave no answer
    // row; otherwise the server's SONUC (0 success, 2 faulty definitions, 7 wrong password).
    // The server's fields are copied into the logged-in user whatever SONUC says.
    // KullaniciTipi is the login mode: 0 representative, 1 dealer; Kontrol asks the server for
    // a re-check that records no login. A settings value that cannot be read throws.
    int KullaniciGirisTest(const QString &KullaniciKodu, const QString &KullaniciSifre,
                           bool Kontrol, int KullaniciTipi);

    // What identifies this workstation to the company database at login: stable values
    // derived from the machine's identity, hashed so that nothing of it is given away.
    struct WorkstationIds {
        QString HDDID;
        QString CPUID;
        QString PRODUCTID;
    };
    static WorkstationIds workstationIds();

    // The logged-in user whose account the service link names and the login fills.
    void setUser(TProgramUser *user) { m_user = user; }
    // The account code (the customer's for a dealer, the representative's own for a
    // representative) + ".t" + terminal number + ".v" + the program's version.
    QString identificationLine() const;
    // Called when the connection check finds the database gone: clear the logged-in flag and
    // close the main window.
    std::function<void()> connectionLost;

private:
    const TProperties &m_properties;
    const TerminalIdentity &m_terminal;
    Dialogs &m_dialogs;
    TProgramUser *m_user = nullptr;
};
