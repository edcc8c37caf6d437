#pragma once

#include <QDialog>

class QLineEdit;
class TProgramUser;

// "Müşteri Bilgileri": the telephone, title, address and province of the customer a
// representative works for, read-only.
class TfrmMusteriBilgi : public QDialog {
    Q_OBJECT

public:
    explicit TfrmMusteriBilgi(const TProgramUser &user, QWidget *parent = nullptr);

    // Fills the four boxes from the logged-in user's customer.
    void FormShow();

    QLineEdit *edtTelefon;
    QLineEdit *edtUnvan;
    QLineEdit *edtAdres;
    QLineEdit *edtIlIlce;

protected:
    void showEvent(QShowEvent *event) override;

private:
    const TProgramUser &m_user;
};
