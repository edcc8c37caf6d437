#include "TfrmPreloader.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr QSize windowSize(179, 42);
constexpr int textPixelSize = 21;
constexpr int smallestPixelSize = 10;

// Tahoma where it is installed; elsewhere the nearest sans-serif face, made smaller when a
// wider face would not fit the text in the window.
QFont waitFont(const QString &text, int availableWidth) {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(textPixelSize);
    while (font.pixelSize() > smallestPixelSize &&
           QFontMetrics(font).horizontalAdvance(text) > availableWidth)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}
} // namespace

TfrmPreloader::TfrmPreloader(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmPreloader"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(windowSize);

    auto *edge = new QFrame(this);
    edge->setObjectName(QStringLiteral("pnlKenar"));
    edge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    edge->setLineWidth(2);
    edge->setGeometry(rect());

    lblBekle = new QLabel(QStringLiteral("Lütfen Bekleyin..."), edge);
    lblBekle->setObjectName(QStringLiteral("lblBekle"));
    lblBekle->setAlignment(Qt::AlignCenter);
    const int textWidth = edge->contentsRect().width() - 4;
    lblBekle->setFont(waitFont(lblBekle->text(), textWidth));

    auto *layout = new QVBoxLayout(edge);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblBekle);
}

void TfrmPreloader::showNow() {
    const QWidget *active = QApplication::activeWindow();
    const QScreen *screen = active ? active->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
    // The window system must map the window before a paint reaches the screen; user input
    // stays queued so nothing else starts while the caller is busy.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void TfrmPreloader::hideNow() {
    hide();
}
