/*
 * Builds the legend strip for the stock grid: a currency panel, one icon-and-caption entry per
 * stock state and per equivalents or complement picture, and a coloured "Kampanyalı ürünler"
 * label. Captions and hints come from StockStates. Entries that carry a hint send their tooltip
 * event through this strip's eventFilter to one shared HintBalloon. applySettings forwards
 * settings to the currency panel, picks which equivalents entries are visible and tints the
 * campaign label.
 */
#include "LegendStrip.h"

#include "ui/CurrencyPanel.h"
#include "ui/HintBalloon.h"
#include "ui/PageSettings.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>

namespace {

// Icon side in logical pixels, scaled by the device pixel ratio when the pixmap is made.
constexpr int kIconSide = 16;
// The balloon's tip sits under the pointer, as over the grids.
const QPoint kHintOffset(0, 18);

} // namespace

LegendStrip::LegendStrip(QWidget *parent) : QFrame(parent), m_balloon(new HintBalloon(this)) {
    setObjectName(QStringLiteral("pnlStokDurumInfo"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(12);

    pnlDoviz = new CurrencyPanel(this);
    layout->addWidget(pnlDoviz);

    using Picture = StockStates::Picture;
    // Each caption is looked up by its status code, passing StockStates::defaultCallCaption()
    // along.
    const auto status = [](const char *code) {
        return StockStates::statusCaption(QLatin1String(code), StockStates::defaultCallCaption());
    };
    addEntry(QStringLiteral("pnlStokVar"), Picture::InStock, status("1VAR"));
    addEntry(QStringLiteral("pnlStokYok"), Picture::OutOfStock, status("5YOK"));
    addEntry(QStringLiteral("pnlKritikMiktar"), Picture::Critical, status("2KRT"));
    // The PleaseCall entry hands its caption label back through the out parameter, so callCaption
    // can read its text later.
    addEntry(QStringLiteral("pnlArayiniz"), Picture::PleaseCall, status("3ARA"), {},
             &lblStokDurumInfoArayiniz);
    lblStokDurumInfoArayiniz->setObjectName(QStringLiteral("lblStokDurumInfoArayiniz"));
    addEntry(QStringLiteral("pnlTedarikSurecinde"), Picture::OnTheWay, status("3YOL"));
    addEntry(QStringLiteral("pnlSiparisIle"), Picture::OnOrder, status("4SU"));

    const QString equivalents = StockStates::equivalentsHint();
    pnlMuadilVar =
        addEntry(QStringLiteral("pnlMuadilVar"), Picture::Equivalents, equivalents, equivalents);
    // Until applySettings runs, the single equivalents entry is hidden and the two by-stock
    // entries are shown.
    pnlMuadilVar->hide();
    pnlMuadilVarStokta =
        addEntry(QStringLiteral("pnlMuadilVarStokta"), Picture::EquivalentsInStock, equivalents,
                 StockStates::legendEquivalentsInStockHint());
    pnlMuadilVarStoktaDegil =
        addEntry(QStringLiteral("pnlMuadilVarStoktaDegil"), Picture::EquivalentsOutOfStock,
                 equivalents, StockStates::legendEquivalentsOutOfStockHint());
    addEntry(QStringLiteral("pnlTamamlayici"), Picture::Complement, StockStates::complementHint());

    lblKampanyali = new QLabel(QStringLiteral("Kampanyalı ürünler"), this);
    lblKampanyali->setObjectName(QStringLiteral("lblKampanyali"));
    lblKampanyali->setContentsMargins(6, 1, 6, 1);
    lblKampanyali->setAutoFillBackground(true);
    layout->addWidget(lblKampanyali);
    layout->addStretch(1);
}

// The entry is added to the strip's own horizontal layout, after whatever was added before it. An
// entry with an empty hint gets no tooltip and no event filter, so it never shows the balloon;
// pnlStokVar is one such entry.
QWidget *LegendStrip::addEntry(const QString &name, StockStates::Picture picture,
                               const QString &caption, const QString &hint,
                               QLabel **captionLabel) {
    auto *entry = new QWidget(this);
    entry->setObjectName(name);
    auto *icon = new QLabel(entry);
    icon->setPixmap(
        StockStates::icon(picture).pixmap(QSize(kIconSide, kIconSide), devicePixelRatioF()));
    auto *text = new QLabel(caption, entry);
    auto *row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    row->addWidget(icon);
    row->addWidget(text);
    if (!hint.isEmpty()) {
        // The labels leave the hint event to their entry, which shows it in the balloon.
        entry->setToolTip(hint);
        entry->installEventFilter(this);
    }
    layout()->addWidget(entry);
    if (captionLabel)
        *captionLabel = text;
    return entry;
}

void LegendStrip::applySettings(const PageSettings &settings) {
    pnlDoviz->applySettings(settings);
    // After each call, exactly one set is visible: the two by-stock entries when
    // equivalentsByStock is true, otherwise the single entry.
    pnlMuadilVar->setVisible(!settings.equivalentsByStock);
    pnlMuadilVarStokta->setVisible(settings.equivalentsByStock);
    pnlMuadilVarStoktaDegil->setVisible(settings.equivalentsByStock);
    // An invalid colour leaves the current background unchanged, so settings with no campaign
    // colour keep the previous tint.
    if (settings.grid.campaignRow.isValid()) {
        QPalette palette = lblKampanyali->palette();
        palette.setColor(QPalette::Window, settings.grid.campaignRow);
        lblKampanyali->setPalette(palette);
    }
}

QString LegendStrip::callCaption() const {
    return lblStokDurumInfoArayiniz->text();
}

// Only entries with a hint have this filter installed. Returning true for ToolTip stops Qt's own
// tooltip, so only the balloon appears, 18 pixels below the pointer. Leave closes the balloon and
// then passes the event on.
bool LegendStrip::eventFilter(QObject *watched, QEvent *event) {
    auto *entry = qobject_cast<QWidget *>(watched);
    if (entry && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        m_balloon->showHint(entry->toolTip(), help->globalPos() + kHintOffset);
        return true;
    }
    if (entry && event->type() == QEvent::Leave)
        m_balloon->dismiss();
    return QFrame::eventFilter(watched, event);
}
