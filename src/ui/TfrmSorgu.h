#pragma once

#include <QDialog>

class ModalRunner;
class QLabel;
class QPushButton;

// The confirmation window "Onay": a question answered with "Evet" or "Hayır".
class TfrmSorgu : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSorgu(QWidget *parent = nullptr);

    void setMessage(const QString &text);
    QString message() const;

    // Asks modally through runner: true only when the answer is "Evet"; "Hayır", Escape and
    // closing the window all mean no.
    static bool Sor(ModalRunner &runner, QWidget *parent, const QString &text);

    QLabel *imgSoru;
    QLabel *lblMesaj;
    QPushButton *btnEvet;
    QPushButton *btnHayir;
};
