/*
 * Shows an error in a dialog whose read-only fields are filled from the f* members each time it is
 * shown. Four buttons end it: each records an Outcome and accepts, and the caller reads outcome()
 * after exec. Send and save both build the same report lines with ErrorReport::lines, from the
 * Context and the values shown. Send passes them to Context.sendReport; save writes them to a file
 * as Windows-1254 text with CRLF line ends.
 */
#include "TfrmHata.h"

#include "core/Clock.h"
#include "core/DateFormat.h"
#include "core/Dialogs.h"
#include "core/Windows1254.h"

#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *readOnlyField(QWidget *parent) {
    auto *field = new QLineEdit(parent);
    field->setReadOnly(true);
    return field;
}

} // namespace

TfrmHata::TfrmHata(Dialogs &dialogs, Context context, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_context(std::move(context)) {
    setObjectName(QStringLiteral("TfrmHata"));
    setWindowTitle(QStringLiteral("Hata"));
    edtZAMAN = readOnlyField(this);
    edtBASLIK = readOnlyField(this);
    edtSINIF = readOnlyField(this);
    edtGONDEREN = readOnlyField(this);
    edtVersiyon = readOnlyField(this);
    memHATA = new QPlainTextEdit(this);
    memHATA->setReadOnly(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Oluşum Zamanı"), edtZAMAN);
    form->addRow(QStringLiteral("Başlık"), edtBASLIK);
    form->addRow(QStringLiteral("Sınıf Adı"), edtSINIF);
    form->addRow(QStringLiteral("Hatayı Gönderen"), edtGONDEREN);
    form->addRow(QStringLiteral("Program Versiyonu"), edtVersiyon);
    form->addRow(QStringLiteral("Hata açıklaması"), memHATA);

    btnGonder = new QPushButton(QStringLiteral("Hata Gönder"), this);
    btnKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    btnDevam = new QPushButton(QStringLiteral("Devam"), this);
    btnCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    // Enter continues the program rather than sending or exiting.
    btnDevam->setDefault(true);
    connect(btnGonder, &QPushButton::clicked, this, &TfrmHata::btnGonderClick);
    connect(btnKaydet, &QPushButton::clicked, this, &TfrmHata::btnKaydetClick);
    connect(btnDevam, &QPushButton::clicked, this, &TfrmHata::btnDevamClick);
    connect(btnCikis, &QPushButton::clicked, this, &TfrmHata::btnCikisClick);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnGonder);
    buttons->addWidget(btnKaydet);
    buttons->addStretch();
    buttons->addWidget(btnDevam);
    buttons->addWidget(btnCikis);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(560, 380);
}

// Filling the fields before the base show means they are already set when the dialog appears. The
// f* members must be set before show; changes made later appear only on the next show.
void TfrmHata::showEvent(QShowEvent *event) {
    FormShow();
    QDialog::showEvent(event);
}

void TfrmHata::FormShow() {
    // The time is stamped when the dialog is shown, using Clock::now.
    edtZAMAN->setText(DateFormat::shortDateTime(Clock::now()));
    edtBASLIK->setText(fCaption);
    edtSINIF->setText(fClassName);
    edtGONDEREN->setText(fSenderClassName);
    edtVersiyon->setText(fVersion);
    memHATA->setPlainText(fHata);
}

// Reads the shown widgets, so the report matches what the user sees. Before the first show these
// fields are empty.
QStringList TfrmHata::reportLines() const {
    ErrorReport::Fields fields;
    fields.company = m_context.company;
    fields.cariKodu = m_context.cariKodu;
    fields.cariIsim = m_context.cariIsim;
    fields.version = edtVersiyon->text();
    fields.time = edtZAMAN->text();
    fields.caption = edtBASLIK->text();
    fields.className = edtSINIF->text();
    fields.sender = edtGONDEREN->text();
    // Turns single newlines into CRLF; for example, "a\nb" becomes "a\r\nb".
    fields.description = memHATA->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    return ErrorReport::lines(fields);
}

void TfrmHata::finishWith(Outcome outcome) {
    // Every button ends with accept, so exec returns Accepted for all four and only outcome()
    // tells them apart. Escape rejects and leaves the outcome at Devam.
    m_outcome = outcome;
    accept();
}

void TfrmHata::btnGonderClick() {
    // A missing sendReport counts as a failed send; the window then stays open.
    const bool sent = m_context.sendReport && m_context.sendReport(reportLines());
    if (!sent) {
        m_dialogs.uyari(QStringLiteral("Hata gönderilemedi"), Dialogs::Dikkat);
        return;
    }
    m_dialogs.uyari(QStringLiteral("Hata başarıyla gönderildi"), Dialogs::Olumlu);
    finishWith(Outcome::Gonderildi);
}

void TfrmHata::btnKaydetClick() {
    const QString fileName = m_dialogs.saveFileName(
        QStringLiteral("Kaydet"), QStringLiteral("*.html (*.html)"), QStringLiteral("html"));
    // An empty file name returns with no message and the window stays open.
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    // If opening, writing (-1) or flushing fails, the user is warned and the window stays open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(Windows1254::fromUnicode(reportLines().join(QStringLiteral("\r\n")) +
                                            QStringLiteral("\r\n"))) < 0 ||
        !file.flush()) {
        m_dialogs.uyari(QStringLiteral("Dosya kaydedilemedi: ") + fileName, Dialogs::Dikkat);
        return;
    }
    finishWith(Outcome::Kaydedildi);
}

void TfrmHata::btnDevamClick() {
    finishWith(Outcome::Devam);
}

void TfrmHata::btnCikisClick() {
    finishWith(Outcome::Cikis);
}
