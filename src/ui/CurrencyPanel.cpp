/*
 * A framed row holding a bold caption and two labels for the euro and dollar rates. The panel
 * starts hidden; applySettings fills the labels from the settings and shows or hides the panel by
 * their flag.
 */
#include "CurrencyPanel.h"

#include "PageSettings.h"

#include <QHBoxLayout>
#include <QLabel>

CurrencyPanel::CurrencyPanel(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pnlDoviz"));
    setFrameShape(QFrame::StyledPanel);
    auto *caption = new QLabel(QStringLiteral("Döviz Kurları"), this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    lblEuro = new QLabel(this);
    lblEuro->setObjectName(QStringLiteral("lblEuro"));
    lblDolar = new QLabel(this);
    lblDolar->setObjectName(QStringLiteral("lblDolar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(10);
    layout->addWidget(caption);
    layout->addWidget(lblEuro);
    layout->addWidget(lblDolar);
    hide();
}

void CurrencyPanel::applySettings(const PageSettings &settings) {
    // The rate texts are shown exactly as the settings hold them, behind the currency sign, with
    // no number formatting.
    lblEuro->setText(QStringLiteral("€ ") + settings.euroRate);
    lblDolar->setText(QStringLiteral("$ ") + settings.dollarRate);
    setVisible(settings.currencyPanel);
}
