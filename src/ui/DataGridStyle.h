#pragma once

#include <QColor>

// The colours every row of a data grid starts from, as the appearance settings give them.
struct DataGridStyle {
    QColor firstRow{255, 255, 255};
    QColor nextRow{242, 245, 250};
    QColor headerText{0, 0, 0};
    QColor selection{51, 102, 170};
    QColor selectionText{255, 255, 255};
    QColor groupRow{222, 228, 238};
    QColor footer{236, 236, 236};
    QColor gridLine{214, 214, 214};
};
