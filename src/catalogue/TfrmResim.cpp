/*
 * Shows a product's pictures in a fixed-size tool window, one tab per stored picture, with Geri
 * and İleri stepping through an optional ProductCursor. open builds the window on the company
 * connection, fills the public code, name and cursor fields and runs it through the session's
 * modal runner. The first show the program makes copies the code and name into the top strip and
 * loads the pictures. loadPictures reads the rows for the code in edtKod, decodes each one by its
 * extension and adds a tab. step moves the cursor, rewrites the strip and reloads, so edtKod alone
 * decides which product is on screen.
 */
#include "TfrmResim.h"

#include "TfrmResimFrame.h"
#include "TfrmResimImage.h"
#include "core/AppError.h"
#include "ui/ModalRunner.h"
#include "ui/ProductCursor.h"
#include "ui/Session.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QSize kWindowSize(983, 654);

// The strip's buttons are a fixed 48×22. autoDefault is off so that Enter in the dialog does not
// press Geri or İleri.
QPushButton *smallButton(const QString &text, const char *objectName, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setToolTip(text);
    button->setFixedSize(48, 22);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TfrmResim::TfrmResim(db::Connection &connection, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_store(connection) {
    setObjectName(QStringLiteral("TfrmResim"));
    setWindowTitle(QStringLiteral("Stok Resim"));
    setFixedSize(kWindowSize);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    pnlCerceve = new TfrmResimFrame(this);
    outer->addWidget(pnlCerceve);

    auto *strip = new QWidget(pnlCerceve);
    strip->setObjectName(QStringLiteral("pnlUst"));
    strip->setAutoFillBackground(true);
    strip->setPalette(QPalette(QColor(Qt::white)));
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(4, 4, 4, 4);
    stripLayout->setSpacing(6);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    btnGeri = smallButton(QStringLiteral("Geri"), "btnGeri", strip);
    btnIleri = smallButton(QStringLiteral("İleri"), "btnIleri", strip);
    buttons->addWidget(btnGeri);
    buttons->addWidget(btnIleri);
    stripLayout->addLayout(buttons);
    stripLayout->setAlignment(buttons, Qt::AlignTop);

    edtKod = new QLineEdit(strip);
    edtKod->setObjectName(QStringLiteral("edtKod"));
    edtKod->setReadOnly(true);
    edtKod->setFixedWidth(180);
    stripLayout->addWidget(edtKod, 0, Qt::AlignTop);

    edtIsim = new QPlainTextEdit(strip);
    edtIsim->setObjectName(QStringLiteral("edtIsim"));
    edtIsim->setReadOnly(true);
    edtIsim->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edtIsim->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics(edtIsim->font());
    // The height fits exactly three lines of the name: three line spacings plus the frame on both
    // sides plus the document margin on both sides. A longer name is cut off, because both scroll
    // bars are off.
    edtIsim->setFixedHeight(3 * metrics.lineSpacing() + 2 * edtIsim->frameWidth() +
                            2 * int(edtIsim->document()->documentMargin()));
    stripLayout->addWidget(edtIsim, 1);

    pageResim = new QTabWidget(pnlCerceve);
    pageResim->setObjectName(QStringLiteral("pageResim"));

    // The frame gets its own layout. Its spacing equals the frame's border, so the blue shows
    // between the strip and the tabs as thickly as it does around them.
    auto *content = new QVBoxLayout(pnlCerceve);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(TfrmResimFrame::kBorder);
    content->addWidget(strip);
    content->addWidget(pageResim, 1);

    connect(btnGeri, &QPushButton::clicked, this, &TfrmResim::btnGeriClick);
    connect(btnIleri, &QPushButton::clicked, this, &TfrmResim::btnIleriClick);

    // rect() already has the fixed size here, so this move centres the window on the primary
    // screen's available area; without a screen the window stays where Qt places it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmResim::~TfrmResim() = default;

int TfrmResim::open(Session &session, const QString &stokKodu, const QString &stokAdi,
                    ProductCursor *list, QWidget *parent) {
    // The window lives on the stack only for the modal run and is destroyed when open returns; the
    // cursor passed in is only borrowed for that time.
    TfrmResim window(session.dataModule().dbSirket, parent);
    window.sStok = stokKodu;
    window.sIsim = stokAdi;
    window.fquery = list;
    return session.modalRunner().exec(window);
}

void TfrmResim::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example when the window is restored; only
    // the program's own show fills the strip and loads, so the pictures are not read again each
    // time.
    if (!event->spontaneous())
        FormShow();
}

void TfrmResim::FormShow() {
    edtKod->setText(sStok);
    edtIsim->setPlainText(sIsim);
    loadPictures();
}

void TfrmResim::btnGeriClick() {
    step(-1);
}

void TfrmResim::btnIleriClick() {
    step(1);
}

// Clamping holds the first and last product in place instead of wrapping. Example: with 5 rows and
// the cursor on row 4, İleri gives clamp(5, 0, 4) = 4, and the same product's pictures load again.
void TfrmResim::step(int direction) {
    if (!fquery || fquery->count() == 0)
        return;
    removePages();
    fquery->setCurrent(std::clamp(fquery->current() + direction, 0, fquery->count() - 1));
    const int row = fquery->current();
    edtKod->setText(fquery->stockCode(row));
    edtIsim->setPlainText(fquery->stockName(row));
    loadPictures();
}

void TfrmResim::ImageClick(TfrmResimImage *image) {
    if (image)
        image->setFitToPage(!image->fitToPage());
}

// The decoder is fixed by the extension: BMP uses bmp, JPG uses jpeg, PNG uses png. Any other
// extension returns a null image without an error, and addPage then shows that page empty.
QImage TfrmResim::decodePicture(const QString &uzanti, const QByteArray &bilgi, int number) {
    QByteArray format;
    if (uzanti == QLatin1String("BMP"))
        format = "bmp";
    else if (uzanti == QLatin1String("JPG"))
        format = "jpeg";
    else if (uzanti == QLatin1String("PNG"))
        format = "png";
    else
        return {};
    // QBuffer needs a non-const QByteArray to point at for as long as the reader lives, hence the
    // local copy of the const input.
    QByteArray bytes = bilgi;
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    QImageReader reader(&stream, format);
    // The file name decides, not the content: a PNG saved as ".jpg" is a broken picture.
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    // This throw leaves loadPictures partway through, with the pages added so far still in place;
    // the number in the message counts pictures from 1 in row order.
    if (picture.isNull())
        throw AppError(QStringLiteral("Resim %1 okunamadı: içeriği geçerli bir %2 resmi değil.")
                           .arg(number)
                           .arg(uzanti));
    return picture;
}

// Pictures are read for the code shown in edtKod, not for sStok, so step can reuse this method.
// They are numbered 1, 2, … in row order, and that number names the tab, the page and image
// objects, and any decode error.
void TfrmResim::loadPictures() {
    removePages();
    db::RowSet rows = m_store.pictures(edtKod->text());
    int number = 0;
    for (rows.first(); !rows.atEnd(); rows.next()) {
        ++number;
        const QImage picture =
            decodePicture(rows.text(QStringLiteral("UZANTI")),
                          rows.value(QStringLiteral("BILGI")).toByteArray(), number);
        addPage(number, picture);
    }
    // Selects the first picture after loading; with no rows the tab widget stays empty.
    if (number > 0)
        pageResim->setCurrentIndex(0);
}

void TfrmResim::addPage(int number, const QImage &picture) {
    const QString n = QString::number(number);
    auto *page = new QWidget(pageResim);
    page->setObjectName(QStringLiteral("Page") + n);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroller = new QScrollArea(page);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setAlignment(Qt::AlignCenter);
    // The control is created without a parent; setWidget on the scroll area reparents it and takes
    // ownership.
    auto *control = new TfrmResimImage;
    control->setObjectName(QStringLiteral("Image") + n);
    control->setPicture(picture);
    scroller->setWidget(control);
    layout->addWidget(scroller);
    // The lambda captures its own control, so a click toggles only that picture; the connection
    // ends when the control is deleted along with its page.
    connect(control, &TfrmResimImage::clicked, this, [this, control] { ImageClick(control); });
    pageResim->addTab(page, QStringLiteral("Resim ") + n);
}

// Deleting a page widget also removes its tab, so index 0 holds the next remaining page until the
// count reaches zero.
void TfrmResim::removePages() {
    while (pageResim->count() > 0)
        delete pageResim->widget(0);
}

int TfrmResim::pageCount() const {
    return pageResim->count();
}

// Finds the picture control inside the page's scroll area by its type; widget() returns null for
// an index out of range, which gives null here.
TfrmResimImage *TfrmResim::image(int page) const {
    const QWidget *holder = pageResim->widget(page);
    return holder ? holder->findChild<TfrmResimImage *>() : nullptr;
}
