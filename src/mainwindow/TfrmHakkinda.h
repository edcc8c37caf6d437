#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about window: the program's mark and its version.
class TfrmHakkinda : public QDialog {
    Q_OBJECT

public:
    explicit TfrmHakkinda(QWidget *parent = nullptr);

    QLabel *imgLogo;
    QLabel *lblAciklama;
    QLabel *lblSurum;
    QPushButton *btnTamam;
};
