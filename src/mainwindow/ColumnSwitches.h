#pragma once

#include <QHash>
#include <QList>
#include <QString>

class LayoutTargets;
class TProgramUser;
class TProperties;

namespace db {
class Connection;
}

// The user's column switches (the kl_ columns of the dealer's or representative's row): which
// columns of the search grid, the basket and the order balances show. A switch is 0 hidden,
// 1 shown, or 2 hidden and locked against the user's own changes.
class ColumnSwitches {
public:
    static constexpr const char *kSearchGrid = "grdArama";
    static constexpr const char *kBasketGrid = "grdSepet";
    static constexpr const char *kOrderBalanceGrid = "grdSiparisBakiye";

    // A grid column (target is a grid) or a control (column is empty) that follows a switch.
    struct Element {
        QString target;
        QString column;
    };
    struct Switch {
        QString field;
        // The row of the settings window; empty when the window has none for it.
        QString rowCaption;
        QList<Element> elements;
    };
    // Every switch, in the order they are applied and listed in the settings window.
    static const QList<Switch> &table();

    struct Values {
        bool found = false;
        QString baslik; // caption of the your-price column
        double carpan = 0;
        QHash<QString, int> switches; // by field name, upper-cased
        // 0 for a switch the row does not carry (and for every switch without a row).
        int value(const QString &field) const;
    };

    // The statement that reads the switches: dealers from tb_carisabit, representatives
    // from tb_plasiyer, the user's code bound as :kod.
    static QString selectText(bool representative);
    static Values read(db::Connection &connection, const TProgramUser &user);

    // Shown exactly when the switch is neither 0 nor 2.
    static bool shows(int value) { return value != 0 && value != 2; }

    // Applies the values to the registered grids and controls: the your-price caption, every
    // switch in table order, the stock-status columns by the number of depots, the product
    // panel's groups, and the points columns.
    static void apply(const Values &values, const LayoutTargets &targets,
                      const TProperties &properties);
};
