#pragma once

#include <QFrame>

class QLabel;
struct PageSettings;

// "Döviz Kurları": the euro and dollar rates of the day, shown when the settings ask for them.
class CurrencyPanel : public QFrame {
    Q_OBJECT

public:
    explicit CurrencyPanel(QWidget *parent = nullptr);

    // Shows the rates the settings carry, or hides the panel when they are switched off.
    void applySettings(const PageSettings &settings);

    QLabel *lblEuro;
    QLabel *lblDolar;
};
