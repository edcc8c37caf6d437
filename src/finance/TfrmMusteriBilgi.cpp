/*
 * A small tool dialog with four read-only, centred boxes, each inside its own captioned group, for
 * the current customer's details. The user is held by reference, so it must outlive the dialog.
 * showEvent refills the boxes from that user every time the dialog is shown, so changes made
 * between shows appear.
 */
#include "TfrmMusteriBilgi.h"

#include "session/TProgramUser.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The group has no parent until layout->addWidget puts it under the layout's widget; from then on
// that widget owns both the group and the returned box.
QLineEdit *captionedBox(QVBoxLayout *layout, const QString &caption, const char *name) {
    auto *group = new QGroupBox(caption);
    auto *box = new QLineEdit(group);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setMinimumWidth(360);
    auto *inner = new QVBoxLayout(group);
    inner->addWidget(box);
    layout->addWidget(group);
    return box;
}

} // namespace

TfrmMusteriBilgi::TfrmMusteriBilgi(const TProgramUser &user, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_user(user) {
    setObjectName(QStringLiteral("TfrmMusteriBilgi"));
    setWindowTitle(QStringLiteral("Müşteri Bilgileri"));
    auto *layout = new QVBoxLayout(this);
    edtTelefon = captionedBox(layout, QStringLiteral("Telefon"), "edtTelefon");
    edtUnvan = captionedBox(layout, QStringLiteral("Müşteri Ünvanı"), "edtUnvan");
    edtAdres = captionedBox(layout, QStringLiteral("Müşteri Adresi"), "edtAdres");
    edtIlIlce = captionedBox(layout, QStringLiteral("İl / İlçe"), "edtIlIlce");
}

void TfrmMusteriBilgi::FormShow() {
    edtTelefon->setText(m_user.CariTel);
    edtUnvan->setText(m_user.Cariisim);
    edtAdres->setText(m_user.CariAdres);
    // When both the province and the district are empty, the box shows just " / ".
    edtIlIlce->setText(m_user.CariIl + QStringLiteral(" / ") + m_user.CariIlce);
}

void TfrmMusteriBilgi::showEvent(QShowEvent *event) {
    // The boxes are filled before the base class shows the dialog, so they already hold their text
    // at the first paint.
    FormShow();
    QDialog::showEvent(event);
}
