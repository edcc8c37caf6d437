#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// A printed form as data: paper size and margins in millimetres, a full-page background
// picture, and texts at fixed places. Preview, printer and PDF all draw the same document.
struct ReportDocument {
    struct Text {
        QRectF place; // millimetres from the page's top-left corner (inside the margins)
        QString text;
        double pointSize = 10;
        bool bold = false;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };
    struct Page {
        QImage background; // stretched over the printable area; none when null
        QList<Text> texts;
    };

    QString title;
    double widthMm = 210;
    double heightMm = 297;
    double marginMm = 5;
    QList<Page> pages;
};
