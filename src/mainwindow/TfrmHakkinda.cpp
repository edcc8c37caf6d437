/*
 * Builds the fixed-size about dialog: a logo, a caption, the selectable version line and a single
 * button, stacked in one vertical layout. All set-up happens in the constructor, and the only
 * behaviour is accepting the dialog when the button is clicked.
 */
#include "TfrmHakkinda.h"

#include "MainWindowResources.h"
#include "ShellAppearance.h"
#include "core/Utilities.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr QSize logoSize(284, 64);
} // namespace

TfrmHakkinda::TfrmHakkinda(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmHakkinda"));
    setWindowTitle(QStringLiteral("Hakkında"));
    setFont(ShellAppearance::frameFont());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 14);
    layout->setSpacing(8);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setAlignment(Qt::AlignCenter);
    // The device pixel ratio is passed along with the 284×64 size, so the picture can be made for
    // the screen's real pixel density.
    imgLogo->setPixmap(
        MainWindowResources::picture(QStringLiteral("logo"), logoSize, devicePixelRatioF()));
    layout->addWidget(imgLogo);

    lblAciklama = new QLabel(QStringLiteral("Bayi ve Plasiyer Sipariş Programı"), this);
    lblAciklama->setObjectName(QStringLiteral("lblAciklama"));
    lblAciklama->setAlignment(Qt::AlignCenter);
    QFont larger = lblAciklama->font();
    larger.setPixelSize(13);
    lblAciklama->setFont(larger);
    layout->addWidget(lblAciklama);

    lblSurum = new QLabel(QStringLiteral("Sürüm ") + Utilities::programVersionText(), this);
    lblSurum->setObjectName(QStringLiteral("lblSurum"));
    lblSurum->setAlignment(Qt::AlignCenter);
    // The version can be selected with the mouse, so it can be copied, for example into a support
    // message.
    lblSurum->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette grey = lblSurum->palette();
    grey.setColor(QPalette::WindowText, QColor(0x55, 0x5b, 0x66));
    lblSurum->setPalette(grey);
    layout->addWidget(lblSurum);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addSpacing(4);
    layout->addWidget(line);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    btnTamam->setMinimumWidth(80);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(btnTamam, 0, Qt::AlignHCenter);

    // This call must stay last, because the size hint is complete only once every widget is in the
    // layout. Fixing the size also stops the user from resizing the dialog.
    setFixedSize(sizeHint());
}
