#pragma once

#include "CalculatorEngine.h"

#include <QDialog>
#include <QHash>

class QGridLayout;
class QLabel;
class QPushButton;

// The pocket calculator the user opens with Ctrl+H while working on an order.
class TfrmHesapMakinasi : public QDialog {
    Q_OBJECT

public:
    explicit TfrmHesapMakinasi(QWidget *parent = nullptr);

    const CalculatorEngine &engine() const { return m_engine; }
    // The button that types a key ("0"-"9", ",", "+", "−", "×", "÷", "=", "C").
    QPushButton *button(const QString &key) const { return m_buttons.value(key); }

    QLabel *lblIslem; // the operation waiting for its second number
    QLabel *lblEkran;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *addButton(const QString &key, const char *objectName, int row, int column,
                           int rowSpan = 1, int columnSpan = 1);
    void press(QChar key);
    void refresh();

    CalculatorEngine m_engine;
    QGridLayout *m_grid;
    QHash<QString, QPushButton *> m_buttons;
};
