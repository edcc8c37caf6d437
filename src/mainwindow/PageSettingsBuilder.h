#pragma once

#include "session/ProgramSettings.h"
#include "ui/PageSettings.h"

#include <QDate>

class TProgramUser;
class TProperties;

namespace db {
class Connection;
}

// Works out what the work-area pages take from the settings: the grid colours of the
// appearance settings, and after login what the settings row and the user's role decide.
class PageSettingsBuilder {
public:
    static PageSettings::GridColours gridColours(const TProperties &properties);

    // Reads the branch list and, when the currency panel is on, the two rates.
    static PageSettings afterLogin(const PageSettings &before, const TProperties &properties,
                                   const TProgramUser &user,
                                   const ProgramSettings::WindowEffects &effects,
                                   db::Connection &connection, const QDate &today);

    // A rate as the currency panel shows it: four decimals, no digit before the separator
    // for a rate under 1.
    static QString rateText(double rate);
};
