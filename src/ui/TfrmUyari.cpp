/*
 * Builds the warning window in code: a fixed-size tool window whose client area sits inside a
 * 2-pixel border, with a picture strip on the left, the message beside it, a copy button in the
 * top-right corner and a white bottom panel with a centred "Tamam". All three pictures are created
 * hidden in the same strip. setMessage shows at most one of them by kind, and visiblePicture reads
 * back which one is showing. Goster builds the window on the stack, fills it and runs it through
 * ModalRunner, so the window is destroyed when the call returns.
 */
#include "TfrmUyari.h"

#include "ModalRunner.h"
#include "UiResources.h"
#include "core/Dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {
// All geometry below is derived from these values: the top area is clientSize height minus
// bottomHeight, 257 − 42 = 215 pixels, and the picture strip and the message share it.
constexpr QSize clientSize(360, 257);
constexpr int border = 2;
constexpr int stripWidth = 72;
constexpr int bottomHeight = 42;
constexpr QSize pictureSize(48, 48);
constexpr QSize buttonSize(75, 25);
constexpr int copyButtonSide = 22;

// Creates one picture label, hidden, rendered at pictureSize times the parent's device pixel
// ratio; when the SVG cannot be read, renderSvg returns a null pixmap and the label stays empty.
QLabel *makePicture(QWidget *parent, const QString &objectName, const QString &pictureName,
                    const QRect &geometry) {
    auto *picture = new QLabel(parent);
    picture->setObjectName(objectName);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(
        UiResources::picture(pictureName, pictureSize, parent->devicePixelRatioF()));
    picture->setGeometry(geometry);
    picture->hide();
    return picture;
}
} // namespace

// A tool window kept above the others, with a title bar that shows only the hints listed here, so
// none of the default title-bar buttons appear.
TfrmUyari::TfrmUyari(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint) {
    UiResources::ensureLoaded();
    setObjectName(QStringLiteral("frmUyari"));
    setWindowTitle(QString());
    // The border lies around the client area, as a window frame would.
    setFixedSize(clientSize.grownBy(QMargins(border, border, border, border)));

    clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    // Offsetting by border leaves a 2-pixel frame on each side, so the window is 364 × 261.
    clientArea->setGeometry(QRect(QPoint(border, border), clientSize));

    const int topHeight = clientSize.height() - bottomHeight;
    const QRect strip(0, 0, stripWidth, topHeight);
    // All three pictures share the rect (0, 0, 72, 215) and lie on top of each other; only their
    // visibility tells them apart.
    imgOlumlu =
        makePicture(clientArea, QStringLiteral("imgOlumlu"), QStringLiteral("olumlu"), strip);
    imgDikkat =
        makePicture(clientArea, QStringLiteral("imgDikkat"), QStringLiteral("dikkat"), strip);
    imgUyari = makePicture(clientArea, QStringLiteral("imgUyari"), QStringLiteral("uyari"), strip);

    lblMesaj = new QLabel(clientArea);
    lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    // The message fills the rest of the top area: x from 72, width 360 − 72 = 288, height 215.
    lblMesaj->setGeometry(stripWidth, 0, clientSize.width() - stripWidth, topHeight);
    lblMesaj->setWordWrap(true);
    lblMesaj->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Plain text, so a message that contains markup characters is shown as written rather than
    // interpreted.
    lblMesaj->setTextFormat(Qt::PlainText);
    // Keeps the text clear of the copy button in the corner.
    lblMesaj->setContentsMargins(4, 4, copyButtonSide + 4, 4);
    QFont messageFont = lblMesaj->font();
    messageFont.setPixelSize(13);
    lblMesaj->setFont(messageFont);

    btnKopyala = new QToolButton(clientArea);
    btnKopyala->setObjectName(QStringLiteral("btnKopyala"));
    btnKopyala->setToolTip(QStringLiteral("Mesajı panoya kopyala"));
    btnKopyala->setAutoRaise(true);
    // Never the focus, so Enter keeps answering "Tamam".
    btnKopyala->setFocusPolicy(Qt::NoFocus);
    btnKopyala->setIcon(QIcon(
        UiResources::picture(QStringLiteral("kopyala"), QSize(16, 16), devicePixelRatioF())));
    // Top-right corner with a 2-pixel gap: x = 360 − 22 − 2 = 336, y = 2, 22 pixels square. The
    // button overlaps the label, whose right margin of 26 keeps the text out from under it.
    btnKopyala->setGeometry(clientSize.width() - copyButtonSide - 2, 2, copyButtonSide,
                            copyButtonSide);
    connect(btnKopyala, &QToolButton::clicked, this, &TfrmUyari::btnKopyalaClick);

    QWidget *pnlAlt = UiResources::bottomPanel(
        clientArea, QRect(0, topHeight, clientSize.width(), bottomHeight));

    btnTamam = new QPushButton(QStringLiteral("Tamam"), pnlAlt);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    // Centred in the panel: x = (360 − 75) / 2 = 142 with integer division, and y = (42 − 25) / 2
    // = 8.
    btnTamam->setGeometry((clientSize.width() - buttonSize.width()) / 2,
                          (bottomHeight - buttonSize.height()) / 2, buttonSize.width(),
                          buttonSize.height());
    // As the default button, it answers Enter. Its click is the window's only path to accept.
    btnTamam->setDefault(true);
    btnTamam->setFocus();
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
}

// Every call sets the visibility of all three pictures, so a new kind replaces the earlier
// picture. A kind other than the three leaves them all hidden.
void TfrmUyari::setMessage(const QString &text, int kind) {
    lblMesaj->setText(text);
    imgOlumlu->setVisible(kind == Dialogs::Olumlu);
    imgDikkat->setVisible(kind == Dialogs::Dikkat);
    imgUyari->setVisible(kind == Dialogs::Uyari);
}

// isHidden is used rather than isVisible, so the answer holds before the window is shown;
// isVisible is false for every child of a window that is not on screen.
QString TfrmUyari::visiblePicture() const {
    for (const QLabel *picture : {imgOlumlu, imgDikkat, imgUyari}) {
        if (!picture->isHidden())
            return picture->objectName();
    }
    return {};
}

QString TfrmUyari::message() const {
    return lblMesaj->text();
}

// The clipboard pointer is checked before use. Only the label's text is copied, without the kind
// of the message.
void TfrmUyari::btnKopyalaClick() {
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(lblMesaj->text());
}

// The form lives on the stack, and exec through the runner blocks until it closes. Its result is
// ignored because "Tamam" is the only answer.
void TfrmUyari::Goster(ModalRunner &runner, QWidget *parent, const QString &text, int kind) {
    TfrmUyari form(parent);
    form.setMessage(text, kind);
    runner.exec(form);
}
