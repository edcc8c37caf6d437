#pragma once

#include "LoginServices.h"

#include <QDialog>
#include <memory>

class CredentialStore;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Session;
class TfrmPreloader;

// The login window: the terminal's account code and password, checked by the company database;
// shown once per run before the main window is ready for work.
class TfrmGirisEkrani : public QDialog {
    Q_OBJECT

public:
    explicit TfrmGirisEkrani(Session &session, LoginServices services = {},
                             QWidget *parent = nullptr);
    ~TfrmGirisEkrani() override;

    // Window creation read the terminal identity; false when it could not, and the program
    // cannot go on.
    bool identityRead() const { return m_identityRead; }
    // Login mode of the terminal: 0 representative, 1 dealer.
    int fGirisSekli = 1;
    // False while a login attempt is being checked.
    bool isIdle() const { return m_idle; }
    // The code of the last check, -1 before any.
    int lastResult() const { return m_lastResult; }

    // The handlers, callable without showing the window.
    void FormShow();
    // The close request for every way of closing; result is QDialog::Accepted for "Giriş".
    // True when the window may close. A settings value that cannot be read during a login
    // attempt throws, and the window stays open for another one.
    bool FormCloseQuery(int result);
    // After every close: the box states and the remembered password.
    void FormClose();
    void lblPortKontrolClick();
    void LinkLabelClick();

    // The key under which the remembered password of this program folder is kept.
    QString credentialKey() const;
    static QString noCredentialStoreMessage();

    QLabel *ImageLogo;
    QLabel *lblYapimci;
    QLabel *lblVersiyon;
    QLabel *lblKullaniciKodu;
    QLabel *lblKullaniciSifresi;
    QLineEdit *edtKullaniciSifre;
    QLineEdit *edtKullaniciKodu;
    QLabel *lblTerminal;
    QPushButton *btnEvet;
    QPushButton *btnHayir;
    QCheckBox *chkLocal;
    QCheckBox *chkSifre;
    QLabel *lblPortKontrol;
    QLabel *LinkLabel;

public slots:
    // Every close goes through here: the close box and Esc (reject), "Giriş" and "Vazgeç".
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createWidgets();
    bool readIdentity();
    TfrmPreloader &waitWindow();
    CredentialStore &credentials();

    Session &m_session;
    LoginServices m_services;
    std::unique_ptr<TfrmPreloader> m_ownWaitWindow;
    std::unique_ptr<CredentialStore> m_ownCredentials;
    bool m_identityRead = false;
    bool m_idle = true;
    int m_lastResult = -1;
    bool m_finished = false; // closed; a later click does nothing
};
