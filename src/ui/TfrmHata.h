#pragma once

#include "ErrorReport.h"

#include <QDialog>
#include <functional>

class Dialogs;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The error window: what went wrong, and the choice to mail a report to support, save it,
// go on, or end the program.
class TfrmHata : public QDialog {
    Q_OBJECT

public:
    enum class Outcome { Devam, Gonderildi, Kaydedildi, Cikis };

    // What the window needs besides the error: who is working, and how a report is mailed.
    struct Context {
        QString company;
        QString cariKodu;
        QString cariIsim;
        // Sends the report lines; false when the mail could not be sent.
        std::function<bool(const QStringList &reportLines)> sendReport;
    };

    TfrmHata(Dialogs &dialogs, Context context, QWidget *parent = nullptr);

    // Values handed over before the window shows.
    QString fSenderClassName;
    QString fClassName;
    QString fCaption;
    QString fVersion;
    QString fHata;

    // Copies the handed-over values into the fields and stamps the time.
    void FormShow();
    Outcome outcome() const { return m_outcome; }
    QStringList reportLines() const;

    void btnGonderClick();
    void btnKaydetClick();
    void btnDevamClick();
    void btnCikisClick();

    QLineEdit *edtZAMAN;
    QLineEdit *edtBASLIK;
    QLineEdit *edtSINIF;
    QLineEdit *edtGONDEREN;
    QLineEdit *edtVersiyon;
    QPlainTextEdit *memHATA;
    QPushButton *btnGonder;
    QPushButton *btnKaydet;
    QPushButton *btnDevam;
    QPushButton *btnCikis;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void finishWith(Outcome outcome);

    Dialogs &m_dialogs;
    Context m_context;
    Outcome m_outcome = Outcome::Devam;
};
