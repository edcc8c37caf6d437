#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class Session;

// "Şifre Değiştirme": the logged-in user replaces the login password. In mandatory mode, after
// a login with the initial password, the window does not close before the password is changed.
class TfrmUserPasswordChange : public QDialog {
    Q_OBJECT

public:
    explicit TfrmUserPasswordChange(Session &session, bool zorunlu = false,
                                    QWidget *parent = nullptr);

    // Mandatory mode: every close but the one after a successful change is refused.
    bool Zorunlu = false;

    // The handlers, callable without showing the window.
    void FormShow();
    // Checks the fields, then the old password, then stores the new one and closes. True when
    // the password was changed. Database errors and a terminal without a password column
    // throw, with nothing changed.
    bool btnTamamClick();
    void btnIptalClick();
    // The close request: false (after telling the user) while the change is mandatory.
    bool FormCloseQuery();

    QLabel *lblBaslik;
    QLabel *lblAciklama;
    QLineEdit *edtOldPassword;
    QLineEdit *edtNewPassword;
    QLineEdit *edtConfirmPassword;
    QPushButton *btnTamam;
    QPushButton *btnIptal;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Session &m_session;
};
