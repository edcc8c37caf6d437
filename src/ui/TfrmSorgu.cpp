/*
 * Asks a yes/no question in a dialog of fixed size 326×220, laid out by absolute geometry. The
 * question picture sits in a 72 px strip on the left and the message to its right, with the two
 * buttons centred in a bottom panel. Evet accepts and Hayır rejects. Sor builds one, sets the
 * message, runs it through ModalRunner and returns true only for Accepted.
 */
#include "TfrmSorgu.h"

#include "ModalRunner.h"
#include "UiResources.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr QSize clientSize(326, 220);
constexpr int stripWidth = 72;
constexpr int bottomHeight = 42;
constexpr QSize pictureSize(48, 48);
constexpr QSize buttonSize(75, 25);
constexpr int buttonGap = 8;
} // namespace

TfrmSorgu::TfrmSorgu(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    // Loaded first because the picture and the bottom panel below come from UiResources.
    UiResources::ensureLoaded();
    setObjectName(QStringLiteral("frmSorgu"));
    setWindowTitle(QStringLiteral("Onay"));
    setFixedSize(clientSize);

    // 220 - 42 = 178 px for the picture and message area.
    const int topHeight = clientSize.height() - bottomHeight;

    imgSoru = new QLabel(this);
    imgSoru->setObjectName(QStringLiteral("imgSoru"));
    imgSoru->setAlignment(Qt::AlignCenter);
    // The picture is requested at the screen's pixel ratio, so it is not scaled up blurrily.
    imgSoru->setPixmap(
        UiResources::picture(QStringLiteral("soru"), pictureSize, devicePixelRatioF()));
    imgSoru->setGeometry(0, 0, stripWidth, topHeight);

    lblMesaj = new QLabel(this);
    lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    lblMesaj->setGeometry(stripWidth, 0, clientSize.width() - stripWidth, topHeight);
    lblMesaj->setWordWrap(true);
    lblMesaj->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Plain text keeps markup-like characters in the message from being read as rich text.
    lblMesaj->setTextFormat(Qt::PlainText);
    lblMesaj->setContentsMargins(4, 4, 8, 4);
    QFont messageFont = lblMesaj->font();
    messageFont.setPixelSize(15);
    lblMesaj->setFont(messageFont);

    QWidget *pnlAlt =
        UiResources::bottomPanel(this, QRect(0, topHeight, clientSize.width(), bottomHeight));

    // (326 - 150 - 8) / 2 = 84, so Evet starts at x=84 and Hayır at 84 + 75 + 8 = 167. The top is
    // (42 - 25) / 2 = 8 after integer division.
    const int buttonsLeft = (clientSize.width() - 2 * buttonSize.width() - buttonGap) / 2;
    const int buttonsTop = (bottomHeight - buttonSize.height()) / 2;
    btnEvet = new QPushButton(QStringLiteral("Evet"), pnlAlt);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnEvet->setGeometry(QRect(QPoint(buttonsLeft, buttonsTop), buttonSize));
    btnEvet->setDefault(true);
    connect(btnEvet, &QPushButton::clicked, this, &QDialog::accept);

    btnHayir = new QPushButton(QStringLiteral("Hayır"), pnlAlt);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));
    btnHayir->setGeometry(
        QRect(QPoint(buttonsLeft + buttonSize.width() + buttonGap, buttonsTop), buttonSize));
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject);

    // Enter answers "Evet": it is the default button and holds the focus when the window opens.
    btnEvet->setFocus();
}

void TfrmSorgu::setMessage(const QString &text) {
    lblMesaj->setText(text);
}

QString TfrmSorgu::message() const {
    return lblMesaj->text();
}

bool TfrmSorgu::Sor(ModalRunner &runner, QWidget *parent, const QString &text) {
    TfrmSorgu form(parent);
    form.setMessage(text);
    // Anything other than Accepted, such as closing the window with the title-bar button, gives
    // false.
    return runner.exec(form) == QDialog::Accepted;
}
