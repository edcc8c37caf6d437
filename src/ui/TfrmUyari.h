#pragma once

#include <QDialog>

class ModalRunner;
class QLabel;
class QPushButton;
class QToolButton;

// The program's warning window: one message with a picture of its kind and "Tamam".
class TfrmUyari : public QDialog {
    Q_OBJECT

public:
    explicit TfrmUyari(QWidget *parent = nullptr);

    // kind 0 positive, 1 attention, 2 warning (Dialogs::UyariKind); any other shows no picture.
    void setMessage(const QString &text, int kind);

    // Shows the message modally through runner and returns when the user has read it.
    static void Goster(ModalRunner &runner, QWidget *parent, const QString &text, int kind);

    // The object name of the picture on show ("imgOlumlu", ...), empty when none is.
    QString visiblePicture() const;
    QString message() const;

    // 360 x 257 inside a 2-pixel border; everything but the border lies on it.
    QWidget *clientArea;
    QLabel *imgOlumlu;
    QLabel *imgDikkat;
    QLabel *imgUyari;
    QLabel *lblMesaj;
    QToolButton *btnKopyala;
    QPushButton *btnTamam;

public slots:
    // Puts the message on the clipboard, so the user can pass it on to support as it stands.
    void btnKopyalaClick();
};
