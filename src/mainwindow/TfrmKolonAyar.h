#pragma once

#include "ColumnSettingsStore.h"

#include <QDialog>
#include <QList>
#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class TProgramUser;
class TProperties;

namespace db {
class Connection;
}

// "Ayarlar": the user's own choice of the columns the search grid and the basket show, the
// caption and multiplier of the your-price column. Columns the distributor locked (value 2)
// are not offered and keep their lock through every save.
class TfrmKolonAyar : public QDialog {
    Q_OBJECT

public:
    TfrmKolonAyar(db::Connection &connection, const TProgramUser &user,
                  const TProperties &properties, QWidget *parent = nullptr);

    // The handlers, callable without showing the window.
    void FormShow();
    void btnKaydetClick();

    // The value a row stands for: 1 checked, 0 unchecked, 2 for a locked (hidden) row.
    int rowValue(int index) const;
    // The rows in the order of ColumnSwitches::table(), null where a switch has no row.
    const QList<QCheckBox *> &rows() const { return m_rows; }
    QCheckBox *row(const QString &field) const;

    QLineEdit *edtBaslik;
    QDoubleSpinBox *edtCarpan;
    QLineEdit *edtStokDurum;
    QPushButton *btnKaydet;
    QPushButton *btnIptal;

protected:
    void showEvent(QShowEvent *event) override;

private:
    ColumnSettingsStore m_store;
    const TProperties &m_properties;
    QList<QCheckBox *> m_rows;
    bool m_loaded = false;
};
