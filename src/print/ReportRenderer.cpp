/*
 * Turns a ReportDocument into painting. drawPage lays one page's background and texts onto a
 * painter in millimetre coordinates, scaled by pixels per millimetre. print sizes a paged device
 * to the document and calls drawPage once per page, and writePdf runs print on a 300 dpi PDF
 * writer. pageImage renders one page onto a white image. The painter's origin must sit at the
 * printable area's top-left corner: print gets this from the device margins, and pageImage moves
 * the origin by the margin itself.
 */
#include "ReportRenderer.h"

#include "core/AppError.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

void ReportRenderer::drawPage(QPainter &painter, const ReportDocument &document, int index,
                              double pixelsPerMm) {
    // An index outside the page list draws nothing, so pageImage then returns a plain white page.
    if (index < 0 || index >= document.pages.size())
        return;
    const ReportDocument::Page &page = document.pages[index];
    const auto scaled = [pixelsPerMm](const QRectF &mm) {
        return QRectF(mm.x() * pixelsPerMm, mm.y() * pixelsPerMm, mm.width() * pixelsPerMm,
                      mm.height() * pixelsPerMm);
    };
    // The printable area is the paper less one margin on each side; for example 210×297 mm with 5
    // mm margins gives 200×287 mm, and the background is stretched to exactly that.
    const QRectF printable(0, 0, document.widthMm - 2 * document.marginMm,
                           document.heightMm - 2 * document.marginMm);
    if (!page.background.isNull())
        painter.drawImage(scaled(printable), page.background);
    painter.setPen(Qt::black);
    for (const ReportDocument::Text &text : page.texts) {
        QFont font(QStringLiteral("DejaVu Sans"));
        // Point sizes relate to millimetres: 1 pt = 0.3528 mm.
        font.setPixelSize(qMax(1, qRound(text.pointSize * 0.3528 * pixelsPerMm)));
        font.setBold(text.bold);
        painter.setFont(font);
        painter.drawText(scaled(text.place), int(text.alignment) | Qt::TextWordWrap, text.text);
    }
}

bool ReportRenderer::print(const ReportDocument &document, QPagedPaintDevice &device) {
    device.setPageSize(
        QPageSize(QSizeF(document.widthMm, document.heightMm), QPageSize::Millimeter));
    device.setPageMargins(
        QMarginsF(document.marginMm, document.marginMm, document.marginMm, document.marginMm),
        QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The scale comes from the device's logical dpi, so the 300 dpi PDF writer gives 300/25.4 ≈
    // 11.81 pixels per millimetre.
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    for (int index = 0; index < document.pages.size(); ++index) {
        // The device already stands on its first page, so newPage is called only between pages;
        // calling it before page 0 would leave a blank leading page.
        if (index > 0)
            device.newPage();
        drawPage(painter, document, index, pixelsPerMm);
    }
    painter.end();
    return true;
}

void ReportRenderer::writePdf(const ReportDocument &document, const QString &path) {
    QPdfWriter writer(path);
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("Velmora B2B"));
    writer.setResolution(300);
    if (!print(document, writer))
        throw AppError(QStringLiteral("PDF dosyası yazılamadı: ") + QFileInfo(path).fileName());
}

QImage ReportRenderer::pageImage(const ReportDocument &document, int index, double pixelsPerMm) {
    QImage image(qRound(document.widthMm * pixelsPerMm), qRound(document.heightMm * pixelsPerMm),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image spans the whole paper, so the origin moves in by the margin to match what print
    // gets from the device margins.
    painter.translate(document.marginMm * pixelsPerMm, document.marginMm * pixelsPerMm);
    drawPage(painter, document, index, pixelsPerMm);
    return image;
}
