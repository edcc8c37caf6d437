#pragma once

#include "ReportDocument.h"

class QPagedPaintDevice;
class QPainter;

// Draws a report document: one page onto a painter at a given scale, or every page onto a
// printer or PDF writer.
class ReportRenderer {
public:
    // Draws page `index` with `pixelsPerMm` device pixels for each millimetre.
    static void drawPage(QPainter &painter, const ReportDocument &document, int index,
                         double pixelsPerMm);
    // Every page onto a device already set up; false when painting cannot start.
    static bool print(const ReportDocument &document, QPagedPaintDevice &device);
    // Writes the document as a PDF file; throws AppError when it cannot be written.
    static void writePdf(const ReportDocument &document, const QString &path);
    // A page as a picture, for the preview.
    static QImage pageImage(const ReportDocument &document, int index, double pixelsPerMm);
};
