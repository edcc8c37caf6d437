#pragma once

#include "Connection.h"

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

    // The logged-in user whose account the service link names.
    void setUser(const TProgramUser *user) { m_user = user; }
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
    const TProgramUser *m_user = nullptr;
};
