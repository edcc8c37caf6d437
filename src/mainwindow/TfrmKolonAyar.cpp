/*
 * Edits one user's column switches and price-column settings through a ColumnSettingsStore. The
 * constructor makes one checkbox per switch of ColumnSwitches::table() and keeps m_rows parallel
 * to that table, with null where a switch has no caption. FormShow() loads the stored values once,
 * and btnKaydetClick() turns the rows back into values and saves them. Each checkbox carries its
 * switch value in a dynamic property, which is how a locked row keeps its value while hidden.
 */
#include "TfrmKolonAyar.h"

#include "ColumnSwitches.h"
#include "core/TProperties.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// A row's value before the user's own values are loaded.
constexpr int designValue = 2;
// Name of the dynamic property on each checkbox that holds the row's stored value: 0, 1 or 2.
const char *const valueProperty = "switchValue";
} // namespace

TfrmKolonAyar::TfrmKolonAyar(db::Connection &connection, const TProgramUser &user,
                             const TProperties &properties, QWidget *parent)
    : QDialog(parent), m_store(connection, user), m_properties(properties) {
    setObjectName(QStringLiteral("frmKolonAyar"));
    setWindowTitle(QStringLiteral("Ayarlar"));
    resize(429, 337);

    auto *list = new QWidget;
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(6, 4, 6, 4);
    listLayout->setSpacing(2);
    for (const ColumnSwitches::Switch &entry : ColumnSwitches::table()) {
        if (entry.rowCaption.isEmpty()) {
            // The null entry keeps the indices of m_rows equal to those of the table, which row(),
            // FormShow() and btnKaydetClick() all rely on.
            m_rows.append(nullptr);
            continue;
        }
        auto *box = new QCheckBox(entry.rowCaption, list);
        box->setObjectName(QStringLiteral("chk_") + entry.field);
        box->setProperty(valueProperty, designValue);
        listLayout->addWidget(box);
        m_rows.append(box);
    }
    listLayout->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);

    auto *price = new QGroupBox(QStringLiteral("Sizin Fiyatınız"), this);
    edtBaslik = new QLineEdit(price);
    edtBaslik->setObjectName(QStringLiteral("edtBaslik"));
    edtCarpan = new QDoubleSpinBox(price);
    edtCarpan->setObjectName(QStringLiteral("edtCarpan"));
    // With the Turkish locale the multiplier is typed and shown with a decimal comma, for example
    // 1,25. The range allows two decimals up to ±999999.99.
    edtCarpan->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    edtCarpan->setDecimals(2);
    edtCarpan->setRange(-999999.99, 999999.99);
    edtCarpan->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edtCarpan->setAlignment(Qt::AlignRight);
    edtStokDurum = new QLineEdit(price);
    edtStokDurum->setObjectName(QStringLiteral("edtStokDurum"));
    auto *form = new QFormLayout(price);
    form->addRow(QStringLiteral("Başlık Adı"), edtBaslik);
    form->addRow(QStringLiteral("Çarpan"), edtCarpan);
    form->addRow(QStringLiteral("Stok Durumu"), edtStokDurum);

    btnKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    btnKaydet->setObjectName(QStringLiteral("btnKaydet"));
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    connect(btnKaydet, &QPushButton::clicked, this, &TfrmKolonAyar::btnKaydetClick);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    auto *side = new QVBoxLayout;
    side->addWidget(price);
    side->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnKaydet);
    buttons->addWidget(btnIptal);
    side->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(side, 1);
}

void TfrmKolonAyar::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // FormShow() sets m_loaded itself, so calling it directly before the dialog is shown prevents
    // a second load that would overwrite the user's edits.
    if (!m_loaded)
        FormShow();
}

// Matches field names regardless of case and returns the row at the same table index. An unknown
// field, or a switch without a row, gives null.
QCheckBox *TfrmKolonAyar::row(const QString &field) const {
    const QList<ColumnSwitches::Switch> &switches = ColumnSwitches::table();
    for (int index = 0; index < switches.size(); ++index)
        if (switches[index].field.compare(field, Qt::CaseInsensitive) == 0)
            return m_rows[index];
    return nullptr;
}

void TfrmKolonAyar::FormShow() {
    m_loaded = true;
    const QStringList discounts = {m_properties.IskKolon1, m_properties.IskKolon2,
                                   m_properties.IskKolon3, m_properties.IskKolon4,
                                   m_properties.IskKolon5, m_properties.IskKolon6,
                                   m_properties.IskKolon7};
    // The seven discount rows take their captions from the properties' discount column names; for
    // example, kl_isk3 gets IskKolon3.
    for (int number = 1; number <= 7; ++number)
        if (QCheckBox *box = row(QStringLiteral("kl_isk%1").arg(number)))
            box->setText(discounts[number - 1]);

    const db::RowSet rows = m_store.read();
    // With no stored row, the checkboxes keep their design state: unchecked, visible and carrying
    // the value 2 in the property.
    if (rows.isEmpty())
        return;
    edtBaslik->setText(rows.text(QStringLiteral("kl_baslik")));
    edtCarpan->setValue(rows.number(QStringLiteral("kl_carpan")));
    const QList<ColumnSwitches::Switch> &switches = ColumnSwitches::table();
    for (int index = 0; index < switches.size(); ++index) {
        QCheckBox *box = m_rows[index];
        if (!box)
            continue;
        const int value = rows.integer(switches[index].field);
        // A stored 1 or 0 sets both the property and the tick, and a 2 hides the row so that it is
        // not offered. Any other value leaves the row as designed.
        if (value == 1 || value == 0) {
            box->setProperty(valueProperty, value);
            box->setChecked(value == 1);
        } else if (value == designValue) {
            box->setProperty(valueProperty, designValue);
            box->hide(); // locked by the distributor
        }
    }
}

int TfrmKolonAyar::rowValue(int index) const {
    const QCheckBox *box = m_rows.value(index);
    if (!box)
        return 0;
    // isHidden() is used rather than isVisible() because it reports FormShow()'s hide() even when
    // the dialog itself was never shown. That way a locked row saves its 2 again, while a visible
    // row saves its tick as 1 or 0.
    if (box->isHidden())
        return box->property(valueProperty).toInt();
    return box->isChecked() ? 1 : 0;
}

void TfrmKolonAyar::btnKaydetClick() {
    ColumnSettingsStore::Values values;
    values.baslik = edtBaslik->text();
    values.carpan = edtCarpan->value();
    const QList<ColumnSwitches::Switch> &switches = ColumnSwitches::table();
    // Switches without a row are left out of the values, so the store receives nothing for them.
    for (int index = 0; index < switches.size(); ++index)
        if (m_rows[index])
            values.switches.insert(switches[index].field, rowValue(index));
    m_store.save(values);
    accept();
}
