/*
 * Builds a framed row with a title, the representative's name, mobile and e-mail labels and a
 * message button, hidden until showContact fills the labels and shows it. Clicking the button
 * emits messageRequested with the mobile number as its label shows it at that moment.
 * messageAddress, static and independent of the widget, turns a service address and a mobile
 * number into the message link.
 */
#include "RepresentativeCard.h"

#include "MainWindowResources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {
constexpr int maximumAddressLength = 300;
constexpr int linkIconSide = 20;
} // namespace

RepresentativeCard::RepresentativeCard(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("grpTemsilci"));
    setStyleSheet(QStringLiteral("QFrame#grpTemsilci { background: #F4F8FC; border: 1px solid "
                                 "#B9C8DA; border-radius: 3px; }"));

    auto *title = new QLabel(QStringLiteral("Müşteri Temsilciniz:"), this);
    lblTemsilciAdi = new QLabel(this);
    lblTemsilciAdi->setObjectName(QStringLiteral("lblTemsilciAdi"));
    QFont bold = lblTemsilciAdi->font();
    bold.setBold(true);
    lblTemsilciAdi->setFont(bold);
    lblTemsilciCep = new QLabel(this);
    lblTemsilciCep->setObjectName(QStringLiteral("lblTemsilciCep"));
    lblTemsilciEmail = new QLabel(this);
    lblTemsilciEmail->setObjectName(QStringLiteral("lblTemsilciEmail"));
    // Only the e-mail can be selected with the mouse, so it can be copied.
    lblTemsilciEmail->setTextInteractionFlags(Qt::TextSelectableByMouse);

    imgMesaj = new QToolButton(this);
    imgMesaj->setObjectName(QStringLiteral("imgMesaj"));
    imgMesaj->setIcon(MainWindowResources::toolBarIcon(QStringLiteral("mesaj"), linkIconSide));
    imgMesaj->setIconSize(QSize(linkIconSide, linkIconSide));
    imgMesaj->setAutoRaise(true);
    imgMesaj->setFocusPolicy(Qt::NoFocus);
    imgMesaj->setCursor(Qt::PointingHandCursor);
    imgMesaj->setToolTip(QStringLiteral("Temsilcinize mesaj gönderin"));
    // The number is read from the label at click time, so it is whatever showContact last set.
    connect(imgMesaj, &QToolButton::clicked, this,
            [this] { emit messageRequested(lblTemsilciCep->text()); });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 2, 0);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(lblTemsilciAdi);
    layout->addWidget(lblTemsilciCep);
    layout->addWidget(lblTemsilciEmail);
    layout->addWidget(imgMesaj);
    // Stays hidden until showContact is called.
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
    // Only spaces are removed; any other separator stays in the number.
    digits.remove(QLatin1Char(' '));
    QString base = serviceAddress;
    // Every trailing slash is stripped, so an address ending in one or two slashes still gets
    // exactly one before "send".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // The limit is applied to the whole address, so a long service address can cut off the end of
    // the number.
    return (base + QStringLiteral("/send?phone=9") + digits).left(maximumAddressLength);
}
