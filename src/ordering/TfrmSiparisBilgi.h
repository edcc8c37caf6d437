#pragma once

#include "ShippingTypeStore.h"
#include "db/RowSet.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Dialogs;

namespace db {
class Connection;
}

// "Sipariş Bilgi": the shipping type an order goes with and, where the distributor follows
// balances, whether the order's open balance is followed up.
class TfrmSiparisBilgi : public QDialog {
    Q_OBJECT

public:
    TfrmSiparisBilgi(db::Connection &connection, Dialogs &dialogs, QWidget *parent = nullptr);

    // Set before the window shows.
    QString cariKod;
    bool representative = false;
    bool bakiyeTakibi = false;

    // The handlers, callable without showing the window.
    void FormShow();
    void cmbSevkSekliChange();
    // Closes with "Tamam" when a shipping type is chosen (or typed, when the customer has
    // none to choose from); otherwise tells the user and stays open.
    bool btnTamamClick();

    QString sevkFirma() const;
    // "BVAR" or "BYOK"; empty when balances are not followed.
    QString bakiyeTakibiValue() const;

    QGroupBox *grpBakiyeTakibi;
    QComboBox *cmbBakiyeTakibi;
    QComboBox *cmbSevkSekli;
    QLineEdit *txtAciklama;
    QPlainTextEdit *txtDetay;
    QPushButton *btnTamam;

protected:
    void showEvent(QShowEvent *event) override;

private:
    ShippingTypeStore m_store;
    Dialogs &m_dialogs;
    db::RowSet m_types;
    bool m_loaded = false;
};
