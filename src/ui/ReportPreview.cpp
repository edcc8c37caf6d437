/*
 * Shows a ReportDocument's pages in a scroll area, one label per page, each an image drawn by
 * ReportRenderer at the slider's zoom. The slider holds the zoom: setZoom moves it, its
 * valueChanged signal calls setZoom again, and only that second call runs render, which rebuilds
 * every page. Printing and PDF saving hand the same document to ReportRenderer, so what is
 * previewed, printed and saved comes from one document.
 */
#include "ReportPreview.h"

#include "core/Dialogs.h"
#include "print/ReportRenderer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// Pixels per millimetre at 100 %: a screen of about 96 dots per inch.
constexpr double screenPixelsPerMm = 96.0 / 25.4;
} // namespace

ReportPreview::ReportPreview(ReportDocument document, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_document(std::move(document)), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("frmRaporOnizleme"));
    setWindowTitle(m_document.title.isEmpty() ? QStringLiteral("Önizleme") : m_document.title);
    resize(900, 760);

    btnYazdir = new QPushButton(QStringLiteral("Yazdır"), this);
    btnPdf = new QPushButton(QStringLiteral("PDF Kaydet"), this);
    btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    zoom = new QSlider(Qt::Horizontal, this);
    // Zoom runs from 25 to 200 percent.
    zoom->setRange(25, 200);
    // The start value is set before the slider is connected at the end of this block, so it
    // triggers no render; the constructor renders once at its end.
    zoom->setValue(75);
    zoom->setFixedWidth(160);
    connect(btnYazdir, &QPushButton::clicked, this, &ReportPreview::printDocument);
    connect(btnPdf, &QPushButton::clicked, this, &ReportPreview::savePdf);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::accept);
    connect(zoom, &QSlider::valueChanged, this, &ReportPreview::setZoom);

    pages = new QScrollArea(this);
    pages->setAlignment(Qt::AlignHCenter);
    pages->setBackgroundRole(QPalette::Dark);
    // Created without a parent; setWidget hands it to the scroll area, which owns it from then on.
    m_pageHolder = new QWidget;
    new QVBoxLayout(m_pageHolder);
    pages->setWidget(m_pageHolder);
    pages->setWidgetResizable(true);

    auto *bar = new QHBoxLayout;
    bar->addWidget(btnYazdir);
    bar->addWidget(btnPdf);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("Yakınlaştırma"), this));
    bar->addWidget(zoom);
    bar->addStretch();
    bar->addWidget(btnKapat);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(pages, 1);
    render();
}

void ReportPreview::setZoom(int percent) {
    // A value that differs is set on the slider, which clamps it to its range: setZoom(300) sets
    // 200, the signal calls setZoom(200), and that call renders. A value the slider already shows
    // renders at once.
    if (zoom->value() != percent)
        zoom->setValue(percent); // comes back here through the signal
    else
        render();
}

void ReportPreview::render() {
    QLayout *layout = m_pageHolder->layout();
    // Every label of the previous zoom is deleted, both the widget and its layout item, before the
    // pages are drawn again.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // At 75 %: 96 / 25.4 ≈ 3.78 px per mm × 0.75 ≈ 2.83 px per mm, so a page 210 mm wide comes out
    // about 595 pixels wide.
    const double pixelsPerMm = screenPixelsPerMm * zoom->value() / 100.0;
    for (int index = 0; index < m_document.pages.size(); ++index) {
        auto *page = new QLabel(m_pageHolder);
        page->setPixmap(
            QPixmap::fromImage(ReportRenderer::pageImage(m_document, index, pixelsPerMm)));
        layout->addWidget(page);
        layout->setAlignment(page, Qt::AlignHCenter);
    }
}

QString ReportPreview::savePdf() {
    QString path = m_dialogs.saveFileName(QStringLiteral("PDF Kaydet"),
                                          QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return {};
    // The check ignores case, so "rapor.PDF" is kept as typed and only a name without the
    // extension gets ".pdf".
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    ReportRenderer::writePdf(m_document, path);
    return path;
}

void ReportPreview::printDocument() {
    QPrinter printer(QPrinter::HighResolution);
    // The document is printed only when the print dialog is accepted; cancelling prints nothing.
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        ReportRenderer::print(m_document, printer);
}
