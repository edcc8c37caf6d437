/*
 * A dialog that asks for an order's shipping type and, when balances are followed, the
 * balance-follow choice. Callers set cariKod, representative and bakiyeTakibi before showing it.
 * The first show runs FormShow, which loads the customer's shipping types into the combo box.
 * Changing the combo's text looks the type up and fills the read-only detail fields. btnTamamClick
 * accepts only with a valid choice, after which sevkFirma and bakiyeTakibiValue give the answer.
 */
#include "TfrmSiparisBilgi.h"

#include "core/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSiparisBilgi::TfrmSiparisBilgi(db::Connection &connection, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_store(connection), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("frmSiparisBilgi"));
    setWindowTitle(QStringLiteral("Sipariş Bilgi"));
    setWindowFlag(Qt::Tool);
    resize(416, 288);

    grpBakiyeTakibi = new QGroupBox(QStringLiteral("Bakiye Takibi"), this);
    cmbBakiyeTakibi = new QComboBox(grpBakiyeTakibi);
    cmbBakiyeTakibi->setObjectName(QStringLiteral("cmbBakiyeTakibi"));
    // The item data, not the shown text, is what bakiyeTakibiValue returns.
    cmbBakiyeTakibi->addItem(QStringLiteral("BAKİYE TAKİBİ VAR"), QStringLiteral("BVAR"));
    cmbBakiyeTakibi->addItem(QStringLiteral("BAKİYE TAKİBİ YAPILMASIN"), QStringLiteral("BYOK"));
    (new QVBoxLayout(grpBakiyeTakibi))->addWidget(cmbBakiyeTakibi);
    // Stays hidden until FormShow applies the bakiyeTakibi flag.
    grpBakiyeTakibi->hide();

    auto *shipping = new QGroupBox(QStringLiteral("Sevkiyat Şekli"), this);
    cmbSevkSekli = new QComboBox(shipping);
    cmbSevkSekli->setObjectName(QStringLiteral("cmbSevkSekli"));
    txtAciklama = new QLineEdit(shipping);
    txtAciklama->setObjectName(QStringLiteral("txtAciklama"));
    txtAciklama->setReadOnly(true);
    txtDetay = new QPlainTextEdit(shipping);
    txtDetay->setObjectName(QStringLiteral("txtDetay"));
    txtDetay->setReadOnly(true);
    auto *form = new QFormLayout(shipping);
    form->addRow(QStringLiteral("Sevk Tipi"), cmbSevkSekli);
    form->addRow(QStringLiteral("Son sipariş"), txtAciklama);
    form->addRow(QStringLiteral("Açıklama"), txtDetay);
    // Fires for each selection change and, once the combo is editable, for each keystroke.
    connect(cmbSevkSekli, &QComboBox::currentTextChanged, this,
            &TfrmSiparisBilgi::cmbSevkSekliChange);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &TfrmSiparisBilgi::btnTamamClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnTamam);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpBakiyeTakibi);
    layout->addWidget(shipping, 1);
    layout->addLayout(buttons);
}

void TfrmSiparisBilgi::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // m_loaded keeps a second show from reloading the types and resetting the user's choice.
    if (!m_loaded)
        FormShow();
}

// Setting m_loaded first means a direct call also stops the later show from loading again.
void TfrmSiparisBilgi::FormShow() {
    m_loaded = true;
    grpBakiyeTakibi->setVisible(bakiyeTakibi);
    // Index 0 is "BVAR".
    cmbBakiyeTakibi->setCurrentIndex(0);
    m_types = m_store.forCustomer(cariKod, representative);
    cmbSevkSekli->clear();
    for (m_types.first(); !m_types.atEnd(); m_types.next())
        cmbSevkSekli->addItem(m_types.text(QStringLiteral("SEVK_TIPI")));
    // Without types to choose from, the user types the shipping type.
    cmbSevkSekli->setEditable(m_types.isEmpty());
    // With types loaded, the first one is preselected.
    if (!m_types.isEmpty())
        cmbSevkSekli->setCurrentIndex(0);
    // Called explicitly so the detail fields match the current text even when no change signal
    // fired.
    cmbSevkSekliChange();
}

// Finds the first type whose name starts with the trimmed text, ignoring case, and shows its
// details; typing "kar" matches a type that begins with "KAR". Blank text or no match clears both
// fields.
void TfrmSiparisBilgi::cmbSevkSekliChange() {
    const QString typed = cmbSevkSekli->currentText().trimmed();
    for (m_types.first(); !typed.isEmpty() && !m_types.atEnd(); m_types.next()) {
        if (m_types.text(QStringLiteral("SEVK_TIPI")).startsWith(typed, Qt::CaseInsensitive)) {
            txtAciklama->setText(m_types.text(QStringLiteral("SEVK_DETAY")));
            txtDetay->setPlainText(m_types.text(QStringLiteral("SEVK_ACIKLAMA")));
            return;
        }
    }
    txtAciklama->clear();
    txtDetay->clear();
}

bool TfrmSiparisBilgi::btnTamamClick() {
    // Typed mode needs non-blank text; list mode needs any selected index.
    const bool chosen = m_types.isEmpty() ? !cmbSevkSekli->currentText().trimmed().isEmpty()
                                          : cmbSevkSekli->currentIndex() >= 0;
    if (!chosen) {
        m_dialogs.uyari(QStringLiteral("Lüften Sevk Şeklini seçiniz..."), Dialogs::Dikkat);
        return false;
    }
    accept();
    return true;
}

QString TfrmSiparisBilgi::sevkFirma() const {
    return cmbSevkSekli->currentText();
}

QString TfrmSiparisBilgi::bakiyeTakibiValue() const {
    // isHidden reflects the explicit hide or setVisible(false), so the result is empty even before
    // the dialog has been shown.
    return grpBakiyeTakibi->isHidden() ? QString() : cmbBakiyeTakibi->currentData().toString();
}
