/*
 * A frameless, fixed-size dialog that adds a product to the customer's basket or updates its
 * existing row. The constructor builds an upper panel with product data, prices, stock states and
 * extras, and a lower panel with discount, price, quantity, special price, note and the buttons.
 * fillFromRecord and FormShow fill it from the session's TStokBilgi, hiding rows according to
 * settings, the user and the search grid's visible columns. Accepting goes through done, which
 * runs FormCloseQuery: OrderLineRules checks, an optional round-up to whole cases, then a
 * BasketStore insert or update. The discount and price fields are kept in step with each other on
 * editing finished.
 */
#include "TfrmSiparisEkle.h"

#include "BasketStore.h"
#include "OrderLineRules.h"
#include "core/Dialogs.h"
#include "core/NumberFormat.h"
#include "core/TProperties.h"
#include "session/TDataListeModul.h"
#include "stock/StockStateCodes.h"
#include "ui/DataGrid.h"
#include "ui/LayoutTargets.h"
#include "ui/Session.h"
#include "ui/Workbench.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The starting size; FormShow keeps the width and may only grow the height.
constexpr QSize kWindowSize(470, 509);
// A fixed caption width lines up every field in the same column.
constexpr int kCaptionWidth = 130;
// The catalogue grid whose visible columns and captions decide which rows and depot columns appear
// here.
const QString kSearchGrid = QStringLiteral("grdArama");
const QString kMoneyFormat = QStringLiteral(",0.00 TL");
const QString kAddTitle = QStringLiteral("Sepete Ürün Ekleme");
const QString kAddButton = QStringLiteral("Sepete Ekle");
const QString kStokKoduCaption = QStringLiteral("Stok Kodu  :");

// Read-only fields take no focus, so Tab moves only between the editable fields.
QLineEdit *readOnlyField(QWidget *parent, const char *name) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

// A caption and its field on one line, so that both show and hide together.
QWidget *captionedRow(QWidget *parent, const QString &caption, QWidget *field,
                      QLabel **label = nullptr) {
    // The field is reparented into the row; the optional label pointer hands the caption back to
    // the caller.
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *text = new QLabel(caption, row);
    text->setFixedWidth(kCaptionWidth);
    layout->addWidget(text);
    field->setParent(row);
    layout->addWidget(field, 1);
    if (label)
        *label = text;
    return row;
}

QDoubleSpinBox *moneyBox(QWidget *parent, const char *name, const QString &suffix) {
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // With the Turkish locale the box shows a decimal comma and grouped thousands. The default
    // range is 0 to 999999999.99.
    box->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    box->setGroupSeparatorShown(true);
    box->setDecimals(2);
    box->setRange(0, 999999999.99);
    box->setSuffix(suffix);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}

// Stock-state boxes only show a code; the user never picks one.
QComboBox *stateBox(QWidget *parent, const char *name) {
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFocusPolicy(Qt::NoFocus);
    // Clicks pass through, so the list can never open.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

void selectValue(QComboBox *box, const QVariant &value) {
    // findData gives -1 for a value not in the box, which leaves the box with no selection.
    box->setCurrentIndex(box->findData(value));
}

// Red with white text, whatever has the focus.
void paintAlert(QWidget *widget) {
    QPalette palette = widget->palette();
    // Setting base, button and window roles lets the same call colour line edits, combo boxes and
    // spin boxes.
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, Qt::red);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(role, Qt::white);
    widget->setPalette(palette);
    // Without auto-fill the Window colour would not be painted behind the widget.
    widget->setAutoFillBackground(true);
}

} // namespace

TfrmSiparisEkle::TfrmSiparisEkle(Session &session, Workbench &workbench,
                                 const LayoutTargets *layout, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_session(session),
      m_workbench(workbench), m_layout(layout) {
    setObjectName(QStringLiteral("TfrmSiparisEkle"));
    setWindowTitle(QStringLiteral("Sipariş Ekle"));
    setFixedSize(kWindowSize);

    auto *layoutMain = new QVBoxLayout(this);
    auto *upper = new QFrame(this);
    upper->setObjectName(QStringLiteral("pnlUst"));
    upper->setFrameShape(QFrame::StyledPanel);
    auto *lower = new QFrame(this);
    lower->setObjectName(QStringLiteral("pnlAlt"));
    lower->setFrameShape(QFrame::StyledPanel);
    buildUpperPanel(upper);
    buildLowerPanel(lower);
    layoutMain->addWidget(upper, 1);
    layoutMain->addWidget(lower);

    // editingFinished fires on Enter or when focus leaves, so each field updates the other only
    // after editing ends.
    connect(numCepIsk, &QDoubleSpinBox::editingFinished, this, &TfrmSiparisEkle::numCepIskExit);
    connect(numFiyat, &QDoubleSpinBox::editingFinished, this, &TfrmSiparisEkle::numFiyatExit);
    connect(pnlResim, &QPushButton::clicked, this, &TfrmSiparisEkle::pnlResimClick);
    // accept goes through the overridden done, so the row is stored or refused before the dialog
    // closes.
    connect(btnSepeteEkle, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSiparisEkle::buildUpperPanel(QFrame *panel) {
    auto *layout = new QVBoxLayout(panel);
    lblSepet = new QLabel(kAddTitle, panel);
    lblSepet->setObjectName(QStringLiteral("lblSepet"));
    QFont titleFont = lblSepet->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(15);
    lblSepet->setFont(titleFont);
    layout->addWidget(lblSepet);

    edtStokKodu = readOnlyField(panel, "edtStokKodu");
    // lblStokKodu is kept so that FormShow can append the discount ceiling to it.
    layout->addWidget(captionedRow(panel, kStokKoduCaption, edtStokKodu, &lblStokKodu));
    lblStokKodu->setObjectName(QStringLiteral("lblStokKodu"));
    edtStokAdi = new QPlainTextEdit(panel);
    edtStokAdi->setObjectName(QStringLiteral("edtStokAdi"));
    edtStokAdi->setReadOnly(true);
    edtStokAdi->setFocusPolicy(Qt::NoFocus);
    edtStokAdi->setFixedHeight(44);
    layout->addWidget(captionedRow(panel, QStringLiteral("Stok Adı  :"), edtStokAdi));

    numListeFiat = readOnlyField(panel, "numListeFiat");
    m_rowListeFiat = captionedRow(panel, QStringLiteral("Liste Fiyatı  :"), numListeFiat);
    numNetFiat = readOnlyField(panel, "numNetFiat");
    m_rowNetFiat = captionedRow(panel, QStringLiteral("Net Fiyatı  :"), numNetFiat);
    numKDVliNetFiyat = readOnlyField(panel, "numKDVliNetFiyat");
    m_rowKdvliNetFiyat =
        captionedRow(panel, QStringLiteral("KDV'li Net Fiyatı  :"), numKDVliNetFiyat);
    numMinSiparis = readOnlyField(panel, "numMinSiparis");
    // The minimum-order row is not stored because it is always shown.
    for (QWidget *row : {m_rowListeFiat, m_rowNetFiat, m_rowKdvliNetFiyat,
                         captionedRow(panel, QStringLiteral("Min.Sip. Adedi  :"), numMinSiparis)})
        layout->addWidget(row);

    // Three depots and the factory, each a caption above its box.
    auto *states = new QWidget(panel);
    auto *grid = new QGridLayout(states);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *stateCaption = new QLabel(QStringLiteral("Stok Durumu  :"), states);
    stateCaption->setFixedWidth(kCaptionWidth);
    grid->addWidget(stateCaption, 1, 0);
    pnlDepo = new QLabel(QStringLiteral("Depo"), states);
    pnlDepo1 = new QLabel(QStringLiteral("Depo 1"), states);
    pnlDepo2 = new QLabel(QStringLiteral("Depo 2"), states);
    PnlFabrika = new QLabel(QStringLiteral("Fabrika"), states);
    cmbDurum = stateBox(states, "cmbDurum");
    cmbDurum1 = stateBox(states, "cmbDurum1");
    cmbDurum2 = stateBox(states, "cmbDurum2");
    cmbDurumFabrika = stateBox(states, "cmbDurumFabrika");
    // The three depot boxes list the same codes in the order of codes(); the factory box holds
    // "Var" with 1 and "Yok" with 0.
    for (QComboBox *box : {cmbDurum, cmbDurum1, cmbDurum2}) {
        for (const StockStateCodes::Code &code : StockStateCodes::codes())
            box->addItem(StockStateCodes::icon(code.code), code.caption, code.code);
    }
    cmbDurumFabrika->addItem(QStringLiteral("Var"), 1);
    cmbDurumFabrika->addItem(QStringLiteral("Yok"), 0);
    const QList<QPair<QLabel *, QComboBox *>> columns{{pnlDepo, cmbDurum},
                                                      {pnlDepo1, cmbDurum1},
                                                      {pnlDepo2, cmbDurum2},
                                                      {PnlFabrika, cmbDurumFabrika}};
    for (int column = 0; column < columns.size(); ++column) {
        // The names are indexed in the same order as columns.
        const char *names[] = {"pnlDepo", "pnlDepo1", "pnlDepo2", "PnlFabrika"};
        columns.at(column).first->setObjectName(QLatin1String(names[column]));
        grid->addWidget(columns.at(column).first, 0, column + 1);
        grid->addWidget(columns.at(column).second, 1, column + 1);
    }
    layout->addWidget(states);

    auto *extras = new QHBoxLayout;
    pnlKoli = new QFrame(panel);
    pnlKoli->setObjectName(QStringLiteral("pnlKoli"));
    auto *koliLayout = new QHBoxLayout(pnlKoli);
    koliLayout->setContentsMargins(0, 0, 0, 0);
    koliLayout->addWidget(new QLabel(QStringLiteral("Koli Adedi:"), pnlKoli));
    numKoli = readOnlyField(pnlKoli, "numKoli");
    koliLayout->addWidget(numKoli);
    extras->addWidget(pnlKoli);
    // Nothing in this window gives the points a value; the fields stay empty.
    numPuan = readOnlyField(panel, "numPuan");
    m_rowPuan = captionedRow(panel, QStringLiteral("Puan"), numPuan);
    numPuanDegeri = readOnlyField(panel, "numPuanDegeri");
    m_rowPuanDegeri = captionedRow(panel, QStringLiteral("Puan Degeri"), numPuanDegeri);
    pnlResim = new QPushButton(StockStateCodes::pictureIcon(), QStringLiteral("Resim"), panel);
    pnlResim->setObjectName(QStringLiteral("pnlResim"));
    pnlResim->setAutoDefault(false);
    pnlResim->setFocusPolicy(Qt::NoFocus);
    extras->addWidget(pnlResim);
    layout->addLayout(extras);
    layout->addWidget(m_rowPuan);
    layout->addWidget(m_rowPuanDegeri);
    layout->addStretch();
}

void TfrmSiparisEkle::buildLowerPanel(QFrame *panel) {
    auto *layout = new QVBoxLayout(panel);
    numCepIsk = moneyBox(panel, "numCepIsk", QString());
    // Replaces moneyBox's range, so the discount runs from -999.99 up to 100.
    numCepIsk->setRange(-999.99, 100);
    m_rowCepIsk = captionedRow(panel, QStringLiteral("Cep İskonto  :"), numCepIsk);
    numFiyat = moneyBox(panel, "numFiyat", QStringLiteral(" TL"));
    m_rowFiyat = captionedRow(panel, QStringLiteral("Fiyat"), numFiyat);
    numMiktar = new QSpinBox(panel);
    numMiktar->setObjectName(QStringLiteral("numMiktar"));
    numMiktar->setRange(0, 9999999);
    numMiktar->setButtonSymbols(QAbstractSpinBox::NoButtons);
    auto *quantityRow = captionedRow(panel, QStringLiteral("Miktar  :"), numMiktar);
    numOzelFiyat = moneyBox(panel, "numOzelFiyat", QStringLiteral(" TL"));
    m_rowOzelFiyat = captionedRow(panel, QStringLiteral("Özel Fiyat"), numOzelFiyat);
    edtNot = new QLineEdit(panel);
    edtNot->setObjectName(QStringLiteral("edtNot"));
    // The note is cut at 35 characters.
    edtNot->setMaxLength(35);
    m_rowNot = captionedRow(panel, QStringLiteral("Not  :"), edtNot);
    for (QWidget *row : {m_rowCepIsk, m_rowFiyat, quantityRow, m_rowOzelFiyat, m_rowNot})
        layout->addWidget(row);
    // These rows stay hidden until FormShow decides that the extra discount applies.
    m_rowCepIsk->hide();
    m_rowFiyat->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnSepeteEkle = new QPushButton(kAddButton, panel);
    btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
    btnSepeteEkle->setDefault(true);
    btnIptal = new QPushButton(QStringLiteral("İptal"), panel);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    btnIptal->setAutoDefault(false);
    buttons->addWidget(btnSepeteEkle);
    buttons->addWidget(btnIptal);
    layout->addLayout(buttons);
}

// False when there are no layout targets and when the column is hidden.
bool TfrmSiparisEkle::catalogueShows(const char *column) const {
    return m_layout && m_layout->isColumnVisible(kSearchGrid, QLatin1String(column));
}

// Empty when the layout, the grid or the column is missing.
QString TfrmSiparisEkle::catalogueCaption(const char *column) const {
    const DataGrid *grid = m_layout ? m_layout->grid(kSearchGrid) : nullptr;
    const GridColumn *found = grid ? grid->column(QLatin1String(column)) : nullptr;
    return found ? found->caption : QString();
}

// The state boxes are selected by their data value, so a code that no box lists leaves that box
// empty.
void TfrmSiparisEkle::fillFromRecord() {
    const TStokBilgi &bilgi = m_session.stokBilgi();
    edtStokKodu->setText(bilgi.StokKodu);
    numListeFiat->setText(NumberFormat::formatFloat(kMoneyFormat, bilgi.ListeFiat));
    numNetFiat->setText(NumberFormat::formatFloat(kMoneyFormat, bilgi.NetFiat));
    numKDVliNetFiyat->setText(NumberFormat::formatFloat(kMoneyFormat, bilgi.KdvliNetFiyat));
    selectValue(cmbDurum, bilgi.StokDurum);
    selectValue(cmbDurum1, bilgi.StokDurum1);
    selectValue(cmbDurum2, bilgi.StokDurum2);
    selectValue(cmbDurumFabrika, bilgi.FabrikaDurum);
}

void TfrmSiparisEkle::applyCatalogueLayout() {
    m_rowListeFiat->setVisible(catalogueShows("LISTE_FIAT"));
    m_rowNetFiat->setVisible(catalogueShows("netmaliyet"));
    m_rowKdvliNetFiyat->setVisible(catalogueShows("KDVNETMALIYET"));
    // A second or third depot column shows when either its state or its balance column is visible
    // in the catalogue.
    const bool second = catalogueShows("stok_durum1") || catalogueShows("stok_bakiye1");
    const bool third = catalogueShows("stok_durum2") || catalogueShows("stok_bakiye2");
    pnlDepo1->setVisible(second);
    cmbDurum1->setVisible(second);
    pnlDepo2->setVisible(third);
    cmbDurum2->setVisible(third);
    // Without the grid, the default captions such as "Depo" stay.
    if (m_layout && m_layout->grid(kSearchGrid)) {
        pnlDepo->setText(catalogueCaption("stok_durum"));
        pnlDepo1->setText(catalogueCaption("stok_durum1"));
        pnlDepo2->setText(catalogueCaption("stok_durum2"));
    }
    // Reads the factory box's current selection, so fillFromRecord must run first; the column
    // shows only for value 1 with TSTOKDURUM visible.
    const bool factory =
        cmbDurumFabrika->currentData().toInt() == 1 && catalogueShows("TSTOKDURUM");
    if (factory)
        PnlFabrika->setText(catalogueCaption("TSTOKDURUM"));
    PnlFabrika->setVisible(factory);
    cmbDurumFabrika->setVisible(factory);
}

void TfrmSiparisEkle::FormShow() {
    const TProperties &properties = m_session.properties();
    const TProgramUser &user = m_session.user();
    TStokBilgi &bilgi = m_session.stokBilgi();

    // The visibility choices come first, so the sizeHint used below accounts for every row shown.
    applyCatalogueLayout();
    m_rowPuan->setVisible(properties.PuanUygulamasi);
    m_rowPuanDegeri->setVisible(properties.PuanDeger);
    // Representatives always get the note row; other users get it only when KalemNot is set.
    m_rowNot->setVisible(user.isRepresentative() || properties.KalemNot);
    m_rowOzelFiyat->setVisible(user.IsOzelFiyat);

    // The fields below are read from the record only after SepetKotrol has run for the current
    // customer.
    bilgi.SepetKotrol(m_session.dataModule().dbSirket, user.CariKodu, m_session.dialogs());

    numCepIsk->setValue(bilgi.CepIsk);
    edtStokAdi->setPlainText(bilgi.StokAdi);
    edtNot->setText(bilgi.SatirNot);
    numOzelFiyat->setValue(bilgi.OzelFiyat);
    numMinSiparis->setText(QString::number(bilgi.MinSiparis));
    fKoliAdedi = bilgi.KoliAdedi;
    fBirim = bilgi.Birim;
    // The quantity starts at the minimum order when MinSiparisGelsin is set, otherwise at 0; an
    // existing row replaces it below.
    numMiktar->setValue(properties.MinSiparisGelsin ? bilgi.MinSiparis : 0);
    numKoli->setText(QString::number(bilgi.KoliAdedi));
    // The case panel shows only when a case holds more than one unit.
    pnlKoli->setVisible(bilgi.KoliAdedi > 1);
    pnlResim->setVisible(bilgi.Image == 1);

    // An out-of-stock first depot is painted red.
    if (cmbDurum->currentData().toString() == QStringLiteral("5YOK"))
        paintAlert(cmbDurum);
    // A record that is not new is already in the basket, so the dialog turns into an update with a
    // red quantity field.
    showAsChange(!bilgi.Yeni);
    if (!bilgi.Yeni)
        numMiktar->setValue(int(std::lround(bilgi.SiparisMiktar)));

    // The extra discount needs a positive ceiling, a representative and the user's CepIsk flag all
    // at once.
    const bool extraDiscount = bilgi.IskontoKisit > 0 && user.isRepresentative() && user.CepIsk;
    m_rowCepIsk->setVisible(extraDiscount);
    m_rowFiyat->setVisible(extraDiscount);
    if (extraDiscount)
        lblStokKodu->setText(QStringLiteral("Stok Kodu  : (") +
                             QString::number(bilgi.IskontoKisit) + u')');
    // The price shown is derived from the discount and the net price, the same way numCepIskExit
    // derives it.
    numFiyat->setValue(OrderLineRules::priceForDiscount(numCepIsk->value(), bilgi.NetFiat));

    // The rows shown for this product and user decide the height: the extra-discount rows
    // must not squeeze the stock states above them.
    setFixedSize(kWindowSize.width(), std::max(kWindowSize.height(), sizeHint().height()));
    // Centred on the primary screen's available area; with no screen the position is left as it
    // is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Focus and selection let the first keystroke replace the quantity.
    focusQuantity();
}

void TfrmSiparisEkle::showAsChange(bool change) {
    // Switching back to add mode also restores the quantity's default palette.
    lblSepet->setText(change ? QStringLiteral("Siparişi Güncelle") : kAddTitle);
    btnSepeteEkle->setText(change ? QStringLiteral("Sepeti Güncelle") : kAddButton);
    if (change)
        paintAlert(numMiktar);
    else
        numMiktar->setPalette(QPalette());
}

void TfrmSiparisEkle::focusQuantity() {
    numMiktar->setFocus();
    numMiktar->selectAll();
}

void TfrmSiparisEkle::numCepIskExit() {
    // Recomputes the price from the current discount and the record's net price.
    numFiyat->setValue(
        OrderLineRules::priceForDiscount(numCepIsk->value(), m_session.stokBilgi().NetFiat));
}

// Works the other way, from a typed price to a discount.
void TfrmSiparisEkle::numFiyatExit() {
    const double netPrice = m_session.stokBilgi().NetFiat;
    const double shown = OrderLineRules::priceForDiscount(numCepIsk->value(), netPrice);
    // Passing through the field changes nothing: only a price the user typed gives a new
    // discount, so that rounding never moves a discount on its own.
    if (std::abs(numFiyat->value() - shown) < 0.005)
        return;
    const std::optional<double> discount =
        OrderLineRules::discountForPrice(numFiyat->value(), netPrice);
    // No discount comes back when it cannot be derived; the field then returns to the price that
    // matches the current discount.
    if (!discount) {
        m_session.dialogs().uyari(
            QStringLiteral("Net fiyatı sıfır olan üründe fiyattan iskonto hesaplanamaz."),
            Dialogs::Dikkat);
        numFiyat->setValue(shown);
        return;
    }
    numCepIsk->setValue(*discount);
}

void TfrmSiparisEkle::pnlResimClick() {
    // Opens the pictures by stock code and name.
    m_workbench.showProductPictures(edtStokKodu->text(), edtStokAdi->toPlainText(), nullptr);
}

// Returns true only when the row was stored. The button is disabled so a second press cannot store
// twice, and the scope guard re-enables it on every return path.
bool TfrmSiparisEkle::FormCloseQuery() {
    btnSepeteEkle->setEnabled(false);
    const auto enableAgain = qScopeGuard([this] { btnSepeteEkle->setEnabled(true); });

    TStokBilgi &bilgi = m_session.stokBilgi();
    const TProgramUser &user = m_session.user();
    Dialogs &dialogs = m_session.dialogs();
    const double quantity = numMiktar->value();
    // The case question is decided from the typed quantity, before any rounding.
    const bool askCase = OrderLineRules::asksCaseQuestion(quantity, fKoliAdedi);

    OrderLineRules::Entry entry;
    entry.quantity = quantity;
    entry.minimum = bilgi.MinSiparis;
    entry.extraDiscount = numCepIsk->value();
    entry.discountCeiling = bilgi.IskontoKisit;
    entry.ceilingApplies = user.CepIskKisit;
    // The first refusal ends the check. A zero quantity only refocuses the field; every other
    // refusal also shows a warning.
    switch (OrderLineRules::check(entry)) {
    case OrderLineRules::Refusal::None:
        break;
    case OrderLineRules::Refusal::ZeroQuantity:
        focusQuantity();
        return false;
    case OrderLineRules::Refusal::NoMinimum:
        dialogs.uyari(QStringLiteral("Bu ürünün minimum sipariş adedi tanımlı değil, sipariş "
                                     "geçilemez. Bilgi almak için Telefonla arayınız."),
                      Dialogs::Dikkat);
        return false;
    case OrderLineRules::Refusal::NotMultiple:
        focusQuantity();
        dialogs.uyari(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"),
                      Dialogs::Dikkat);
        return false;
    case OrderLineRules::Refusal::DiscountCeiling:
        dialogs.uyari(QStringLiteral("En Fazla Yapabileceğiniz iskonto ") +
                          QString::number(bilgi.IskontoKisit) + QStringLiteral(" dır."),
                      Dialogs::Dikkat);
        return false;
    }

    double stored = quantity;
    // The question is asked only when askCase holds; answering no stores the typed quantity as it
    // is.
    if (askCase &&
        dialogs.sorgu(QStringLiteral("Ürünün Kolisi ") + QString::number(fKoliAdedi) + u' ' +
                      fBirim + QStringLiteral(" Koliye tamamlamak istermisiniz..")))
        stored = OrderLineRules::toWholeCases(quantity, fKoliAdedi);

    BasketStore::Row row;
    row.stokKodu = edtStokKodu->text();
    row.miktar = stored;
    row.cepIsk = numCepIsk->value();
    row.spNot = edtNot->text();
    row.ozelFiyat = numOzelFiyat->value();
    const BasketStore store(m_session.dataModule().dbSirket, user);
    // New rows are inserted and count as stored without any further check.
    if (bilgi.Yeni) {
        store.insertRow(row);
        return true;
    }
    // An update succeeds only when at least one row with this record number changed.
    if (store.updateRow(row, bilgi.KayitNumarasi) > 0)
        return true;
    // The row went while the window was open (ordered or deleted on another terminal): the
    // entry is not lost silently; the next press adds it as a new row.
    bilgi.Yeni = true;
    showAsChange(false);
    dialogs.uyari(QStringLiteral("Bu ürünün sepetteki satırı bu arada silinmiş. Ürünü yeniden "
                                 "eklemek için Sepete Ekle'ye basınız."),
                  Dialogs::Dikkat);
    return false;
}

// Only an accept runs FormCloseQuery and stays open on false; reject and other results close at
// once.
void TfrmSiparisEkle::done(int result) {
    if (result == QDialog::Accepted && !FormCloseQuery())
        return;
    QDialog::done(result);
}

void TfrmSiparisEkle::mousePressEvent(QMouseEvent *event) {
    // The offset between the cursor and the frame's top-left corner is taken on a left press.
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QDialog::mousePressEvent(event);
}

void TfrmSiparisEkle::mouseMoveEvent(QMouseEvent *event) {
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}
