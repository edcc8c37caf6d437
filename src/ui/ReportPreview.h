#pragma once

#include "print/ReportDocument.h"

#include <QDialog>

class Dialogs;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;

// The preview of a printed form: its pages as they will print, zoom, printing and saving as
// PDF.
class ReportPreview : public QDialog {
    Q_OBJECT

public:
    ReportPreview(ReportDocument document, Dialogs &dialogs, QWidget *parent = nullptr);

    const ReportDocument &document() const { return m_document; }
    // "PDF Kaydet": asks where, then writes; the file written, empty when cancelled.
    QString savePdf();
    void printDocument();
    void setZoom(int percent);

    QScrollArea *pages;
    QSlider *zoom;
    QPushButton *btnYazdir;
    QPushButton *btnPdf;
    QPushButton *btnKapat;

private:
    void render();

    ReportDocument m_document;
    Dialogs &m_dialogs;
    QWidget *m_pageHolder;
};
