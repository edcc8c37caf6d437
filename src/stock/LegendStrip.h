#pragma once

#include "StockStates.h"

#include <QFrame>

class CurrencyPanel;
class HintBalloon;
class QLabel;
struct PageSettings;

// The strip above the search results that explains the icons of the product grids, with the
// day's currency rates in front.
class LegendStrip : public QFrame {
    Q_OBJECT

public:
    explicit LegendStrip(QWidget *parent = nullptr);

    // Currency rates, the equivalents entries that the settings call for and the colour of
    // campaign rows.
    void applySettings(const PageSettings &settings);

    // The caption of the "Arayınız.." entry, which is also the hint of its stock state.
    QString callCaption() const;
    HintBalloon *hintBalloon() const { return m_balloon; }

    CurrencyPanel *pnlDoviz;
    // Renamed by some company profiles; the stock state "3ARA" hints with its caption.
    QLabel *lblStokDurumInfoArayiniz;
    // "Muadili var" for equivalents in general, and for equivalents in stock or not.
    QWidget *pnlMuadilVar;
    QWidget *pnlMuadilVarStokta;
    QWidget *pnlMuadilVarStoktaDegil;
    // "Kampanyalı ürünler": no icon, drawn in the colour of campaign rows.
    QLabel *lblKampanyali;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Adds an entry: the picture and its caption, with an optional hint shown in the balloon.
    QWidget *addEntry(const QString &name, StockStates::Picture picture, const QString &caption,
                      const QString &hint = {}, QLabel **captionLabel = nullptr);

    HintBalloon *m_balloon;
};
