#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QTreeWidget;

// The keyboard shortcut list; representatives also see their own shortcuts.
class TfrmTusBilgi : public QDialog {
    Q_OBJECT

public:
    explicit TfrmTusBilgi(bool representative, QWidget *parent = nullptr);

    // The lines of a list as "key" / "what it does" pairs, in order.
    static QList<QPair<QString, QString>> lines(const QTreeWidget *list);

    QGroupBox *grpKisaYollar;
    QTreeWidget *lstBayi;
    QTreeWidget *lstPlasiyer; // shown only for representatives
    QPushButton *btnTamam;
};
