#pragma once

#include "ui/GridColumn.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>

// The stock-state codes a product carries per depot, with the caption, hint and icon each is
// shown with in the basket and the order-line window, and the few other row markers of the
// basket grid.
class StockStateCodes {
public:
    struct Code {
        QString code;    // "1VAR", "2KRT", ...
        QString caption; // what a choice box shows next to the icon
        QString hint;    // what the basket tells a dealer about it
    };

    // Every code, from in stock to out of stock.
    static const QList<Code> &codes();
    static QIcon icon(const QString &code);
    // The basket's code table: icon and the dealer's hint per code.
    static QHash<QString, GridColumn::CodeIcon> basketCodes();

    // Factory stock: an icon for "1", nothing for "0".
    static QHash<QString, GridColumn::CodeIcon> factoryCodes();
    // Picture marker: a camera for "1".
    static QHash<QString, GridColumn::CodeIcon> pictureCodes();
    static QIcon pictureIcon();
};
