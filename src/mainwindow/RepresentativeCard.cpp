#include "RepresentativeCard.h"

#include "MainWindowResources.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace {
constexpr int maximumAddressLength = 300;
constexpr int linkIconSide = 28;
} // namespace

RepresentativeCard::RepresentativeCard(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("grpTemsilci"));
    setFrameShape(QFrame::StyledPanel);
    setToolTip(QStringLiteral("Müşteri Temsilciniz"));

    auto *title = new QLabel(QStringLiteral("Müşteri Temsilciniz"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    lblTemsilciAdi = new QLabel(this);
    lblTemsilciAdi->setObjectName(QStringLiteral("lblTemsilciAdi"));
    lblTemsilciAdi->setFont(bold);
    lblTemsilciCep = new QLabel(this);
    lblTemsilciCep->setObjectName(QStringLiteral("lblTemsilciCep"));
    lblTemsilciEmail = new QLabel(this);
    lblTemsilciEmail->setObjectName(QStringLiteral("lblTemsilciEmail"));
    lblTemsilciEmail->setTextInteractionFlags(Qt::TextSelectableByMouse);

    imgMesaj = new QToolButton(this);
    imgMesaj->setObjectName(QStringLiteral("imgMesaj"));
    imgMesaj->setIcon(MainWindowResources::toolBarIcon(QStringLiteral("mesaj"), linkIconSide));
    imgMesaj->setIconSize(QSize(linkIconSide, linkIconSide));
    imgMesaj->setAutoRaise(true);
    imgMesaj->setFocusPolicy(Qt::NoFocus);
    imgMesaj->setCursor(Qt::PointingHandCursor);
    imgMesaj->setToolTip(QStringLiteral("Temsilcinize mesaj gönderin"));
    connect(imgMesaj, &QToolButton::clicked, this,
            [this] { emit messageRequested(lblTemsilciCep->text()); });

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(0);
    layout->addWidget(title, 0, 0);
    layout->addWidget(lblTemsilciAdi, 1, 0);
    layout->addWidget(lblTemsilciCep, 2, 0);
    layout->addWidget(lblTemsilciEmail, 3, 0);
    layout->addWidget(imgMesaj, 0, 1, 4, 1, Qt::AlignVCenter);
    hide();
}

void RepresentativeCard::showContact(const QString &name, const QString &mobile,
                                     const QString &email) {
    lblTemsilciAdi->setText(name);
    lblTemsilciCep->setText(mobile);
    lblTemsilciEmail->setText(email);
    show();
}

QString RepresentativeCard::messageAddress(const QString &serviceAddress, const QString &mobile) {
    QString digits = mobile;
    digits.remove(QLatin1Char(' '));
    QString base = serviceAddress;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return (base + QStringLiteral("/send?phone=9") + digits).left(maximumAddressLength);
}
