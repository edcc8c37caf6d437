#pragma once

#include "ui/PageSettings.h"

#include <QList>
#include <QString>
#include <QVariant>

class LayoutTargets;
class TProgramUser;

// The window adjustments each distributor's build makes: captions, visibility, positions,
// widths, alignments, formats and bound fields of grid columns; visibility, text, width and
// state of controls; grid fonts; and the switches other parts read. Chosen by the company
// profile key.
class CompanyProfiles {
public:
    struct Adjustment {
        enum class Kind {
            ColumnCaption,
            ColumnVisible,
            ColumnPosition,
            ColumnWidth,
            ColumnAlignment, // value: Qt::Alignment as int
            ColumnFormat,
            ColumnField,
            ControlVisible,
            ControlText,
            ControlEnabled,
            ControlWidth,
            GridFontSize,
            Switch, // target names a switch of PageSettings::Profile
        };
        enum class When { Always, Representative, Dealer, SalesSupport, SpareSwitch };

        Kind kind;
        QString target; // grid or control name
        QString column;
        QVariant value;
        When when = When::Always;
    };
    struct Profile {
        QString key;
        QList<Adjustment> adjustments;
    };

    // Every profile, in the fixed order they are compared.
    static const QList<Profile> &table();
    static const Profile *find(const QString &key);

    // Applies the profile of `key` (none: nothing changes) and returns the switches it sets.
    static PageSettings::Profile apply(const QString &key, const LayoutTargets &targets,
                                       const TProgramUser &user);
};
