/*
 * Shows the order basket in a grid with a tick column, a totals panel, an order note, a shipping
 * location choice and buttons to send or delete. actSepetOpen is the one reading path: it fetches
 * rows and server totals from a BasketStore for the user's basket or all of it, refills the grid,
 * puts the focus back on the same INCKEYNO and shows the totals. Every change (a tick, tick-all,
 * row or basket delete, quantity edit) goes to the store first and is followed by a fresh read, so
 * the grid and totals always come from the server. Handlers run inside ErrorBoundary, and
 * applySettings fills captions and shipping locations once settings are loaded.
 */
#include "BasketPage.h"

#include "BasketProductCursor.h"
#include "BoundLookup.h"
#include "core/AppError.h"
#include "core/Dialogs.h"
#include "core/NumberFormat.h"
#include "core/TProperties.h"
#include "session/OverdueWarning.h"
#include "session/TDataListeModul.h"
#include "stock/StockGridDressing.h"
#include "stock/StockStateCodes.h"
#include "ui/DataGrid.h"
#include "ui/DataGridView.h"
#include "ui/ErrorBoundary.h"
#include "ui/GridExport.h"
#include "ui/LayoutTargets.h"
#include "ui/ModalRunner.h"
#include "ui/PageNames.h"
#include "ui/Session.h"
#include "ui/Shell.h"
#include "ui/TRehber.h"
#include "ui/Workbench.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The name under which ErrorBoundary reports a failure of any handler of this page.
const QString kSender = QStringLiteral("BasketPage");
const QString kMoney = QStringLiteral(",0.00;-,0.00");
const QString kThreeDecimals = QStringLiteral(",0.000;-,0.000");
const QString kRate = QStringLiteral("0.00");
const QString kQuantity = QStringLiteral("#,##0.");
// The row key column: ticks, deletes and refocusing after a read all go by it.
const QString kKey = QStringLiteral("INCKEYNO");
const QString kStokKodu = QStringLiteral("stok_kodu");
// The origin passed to the order line entry when a quantity is changed from the basket.
const QString kSepetOrigin = QStringLiteral("sepet");
// Caption shown while the tick-all box is ticked; chkSepetOnayClick swaps it with the one below on
// each accepted toggle.
const QString kTickAllCaption = QStringLiteral("Tümünü Seç");
const QString kUntickAllCaption = QStringLiteral("Tümünü Boşalt");

// The depot columns whose captions follow the settings, in depot order.
const char *const kStockStatusColumns[] = {"stok_durum", "stok_durum1", "stok_durum2"};
// Paired by index with kStockStatusColumns: applySettings gives the status and balance column of
// the same depot one caption.
const char *const kBalanceColumns[] = {"STOK_BAKIYE", "STOK_BAKIYE1", "STOK_BAKIYE2"};

// Uses the application's own message for an AppError and otherwise the standard what() text read
// as UTF-8.
QString messageOf(const std::exception &error) {
    if (const auto *own = dynamic_cast<const AppError *>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}

// Returns a copy that starts out hidden; settings can still show it later, as cep_isk and
// OZELFIYAT are in applySettings.
GridColumn hidden(GridColumn column) {
    column.visible = false;
    return column;
}

// A balance above 0 is green; anything else (none, negative, nothing) red.
QLineEdit *totalField(QWidget *parent, const char *name) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

} // namespace

// Builds the basket choice and tick-all box on top, then the grid, then the bottom panel;
// createGrid must run before grdSepet is added to the layout.
BasketPage::BasketPage(Session &session, Shell &shell, Workbench &workbench, QWidget *parent)
    : WorkPage(PageNames::Sepet, parent), m_session(session), m_shell(shell),
      m_workbench(workbench), m_orderLineEntry(session, workbench, this) {
    setObjectName(QStringLiteral("BasketPage"));
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    rdoSepet = new QGroupBox(this);
    rdoSepet->setObjectName(QStringLiteral("rdoSepet"));
    auto *choiceLayout = new QHBoxLayout(rdoSepet);
    rdoKullaniciSepeti = new QRadioButton(QStringLiteral("Kullanıcı Sepeti"), rdoSepet);
    rdoTumSepet = new QRadioButton(QStringLiteral("Tüm Sepet"), rdoSepet);
    choiceLayout->addWidget(rdoKullaniciSepeti);
    choiceLayout->addWidget(rdoTumSepet);
    m_sepetChoice = new QButtonGroup(this);
    // Ids 0 and 1 only tell the buttons apart; which basket is read comes from rdoTumSepet's own
    // checked state in tumSepet().
    m_sepetChoice->addButton(rdoKullaniciSepeti, 0);
    m_sepetChoice->addButton(rdoTumSepet, 1);
    rdoTumSepet->setChecked(true);
    // idClicked comes only from a user click, not from setChecked, which is why SepetDoluMu calls
    // actSepetOpen itself after switching.
    connect(m_sepetChoice, &QButtonGroup::idClicked, this, guarded(&BasketPage::actSepetOpen));
    top->addWidget(rdoSepet);
    chkSepetOnay = new QCheckBox(kTickAllCaption, this);
    chkSepetOnay->setObjectName(QStringLiteral("chkSepetOnay"));
    // Starts ticked, in step with the tick-all caption given above.
    chkSepetOnay->setChecked(true);
    // toggled also fires on setChecked, so chkSepetOnayClick puts the box back under a signal
    // blocker to avoid coming round again.
    connect(chkSepetOnay, &QCheckBox::toggled, this, [this](bool checked) {
        ErrorBoundary::run(m_session, kSender, [&] { chkSepetOnayClick(checked); });
    });
    top->addWidget(chkSepetOnay);
    top->addStretch();
    layout->addLayout(top);

    createGrid();
    layout->addWidget(grdSepet, 1);
    layout->addWidget(createBottomPanel());
}

BasketPage::~BasketPage() = default;

// Defines every column, the row colouring, the error report, the context menu and the copy key for
// the basket grid.
void BasketPage::createGrid() {
    grdSepet = new DataGrid(this);
    grdSepet->setObjectName(QStringLiteral("grdSepet"));
    grdSepet->setSheetName(QStringLiteral("Sepet"));

    GridColumn onay = GridColumn::check(QStringLiteral("sp_onay"), QStringLiteral("Onay"),
                                        QStringLiteral("sp_onay"), 45);
    // Posts a single tick straight to the store for the row's key; the grid is not refilled here,
    // only a read is queued.
    onay.checkPoster = [this](const DataGridRow &row, bool checked) {
        store().setTicked(row.value(kKey).toLongLong(), checked);
        // The totals are the server's: read again once the grid has taken the change.
        scheduleRead();
        return true;
    };

    GridColumn stokKodu = GridColumn::text(kStokKodu, QStringLiteral("Stok Kodu"), kStokKodu, 110);
    // A count summary under the stock code gives the number of basket lines.
    stokKodu.summary.kind = GridColumn::Summary::Kind::Count;

    GridColumn miktar = GridColumn::number(QStringLiteral("miktar"), QStringLiteral("Miktar"),
                                           QStringLiteral("miktar"), kQuantity, 60);
    // The quantity footer shows the sum of all lines with the same number format and a caption in
    // front.
    miktar.summary.kind = GridColumn::Summary::Kind::Sum;
    miktar.summary.displayFormat = kQuantity;
    miktar.summary.text = QStringLiteral("T.Miktar ");

    // Representatives hear of the open orders; dealers get the meaning of the code.
    const GridColumn::HintProvider stockHint = [this](const DataGridRow &row,
                                                      const GridColumn &column) {
        const GridColumn::CodeIcon *code = column.codeIcon(row.value(column.field));
        return code ? code->hint : QString();
    };
    QList<GridColumn> stockStatus;
    // All three depots start with the same caption; applySettings replaces them with per-depot
    // captions once settings are loaded.
    for (const char *name : kStockStatusColumns) {
        GridColumn column =
            GridColumn::icon(QLatin1String(name), QStringLiteral("Stok Durumu"),
                             QLatin1String(name), StockStateCodes::basketCodes(), 70);
        column.hint = stockHint;
        stockStatus.append(column);
    }
    // Only the first depot's stock state is visible at first.
    stockStatus[1] = hidden(stockStatus[1]);
    stockStatus[2] = hidden(stockStatus[2]);

    GridColumn factory =
        GridColumn::icon(QStringLiteral("TSTOKDURUM"), QStringLiteral("Fabrika Stok"),
                         QStringLiteral("TSTOKDURUM"), StockStateCodes::factoryCodes(), 70);

    QList<GridColumn> balances;
    for (const char *name : kBalanceColumns) {
        GridColumn column = GridColumn::number(QLatin1String(name), QStringLiteral("Bakiye"),
                                               QLatin1String(name), kQuantity, 60);
        // Each balance cell is styled from its own value by StockGridDressing::balanceStyle.
        column.cellStyle = [](const DataGridRow &, const QVariant &value) {
            return StockGridDressing::balanceStyle(value);
        };
        balances.append(column);
    }
    balances[1] = hidden(balances[1]);
    balances[2] = hidden(balances[2]);

    // Seven captions for ORAN1 to ORAN7 by index; applySettings overwrites them from the settings
    // when they are loaded.
    const QStringList rateCaptions{QStringLiteral("İsk1 %"),
                                   QStringLiteral("İsk2 %"),
                                   QStringLiteral("İsk3 %"),
                                   QStringLiteral("İsk1 %"),
                                   QStringLiteral("Kmp %"),
                                   QStringLiteral("KMP %"),
                                   QString()};
    QList<GridColumn> rates;
    for (int i = 0; i < rateCaptions.size(); ++i) {
        const QString name = QStringLiteral("ORAN%1").arg(i + 1);
        GridColumn column = GridColumn::number(name, rateCaptions.at(i), name, kRate, 50);
        // Visible only from the fourth rate on, except the sixth: i=3 gives ORAN4 shown, i=5 gives
        // ORAN6 hidden, and ORAN1 to ORAN3 start hidden.
        column.visible = i >= 3 && i != 5;
        rates.append(column);
    }

    QList<GridColumn> columns{
        onay,
        stokKodu,
        GridColumn::text(QStringLiteral("STOK_ADI"), QStringLiteral("Ürün Adı"),
                         QStringLiteral("STOK_ADI"), 240),
        GridColumn::icon(QStringLiteral("IMG"), QString(), QStringLiteral("IMG"),
                         StockStateCodes::pictureCodes(), 26),
        GridColumn::text(QStringLiteral("sp_not"), QStringLiteral("Not"), QStringLiteral("sp_not"),
                         120),
        GridColumn::text(QStringLiteral("sepet_kayit"), QStringLiteral("Sepete atan"),
                         QStringLiteral("sepet_kayit"), 130),
        GridColumn::text(QStringLiteral("uretici_kodu"), QStringLiteral("ORJİNAL KODU"),
                         QStringLiteral("uretici_kodu"), 110),
        GridColumn::dateTime(QStringLiteral("kayit_zamani"), QStringLiteral("Tarih Saat"),
                             QStringLiteral("kayit_zamani"), QStringLiteral("dd.mm.yyyy hh:nn"),
                             115),
        GridColumn::text(QStringLiteral("marka"), QStringLiteral("Tedarikçi"),
                         QStringLiteral("marka"), 100),
        // How many equivalents the product has; nothing is shown for none.
        GridColumn::number(QStringLiteral("muadil"), QStringLiteral("M"), QStringLiteral("muadil"),
                           QStringLiteral("0;-0;\"\""), 30),
        miktar,
    };
    // Everything after the quantity follows in this order: depot states, factory state, the three
    // balances, unit, list price, the seven rates, then prices and totals.
    columns << stockStatus << factory << balances[0] << balances[1] << balances[2]
            << GridColumn::text(QStringLiteral("olcu_br1"), QStringLiteral("Birim"),
                                QStringLiteral("olcu_br1"), 50)
            << GridColumn::number(QStringLiteral("Liste_fiat"), QStringLiteral("Liste Fiyatı"),
                                  QStringLiteral("Liste_fiat"), kMoney, 90)
            << rates
            << hidden(GridColumn::number(QStringLiteral("cep_isk"), QStringLiteral("CEP %"),
                                         QStringLiteral("cep_isk"), kRate, 50))
            << hidden(GridColumn::number(QStringLiteral("OZELFIYAT"), QStringLiteral("Özel Fiyat"),
                                         QStringLiteral("OZELFIYAT"), kMoney, 90))
            << GridColumn::number(QStringLiteral("NETMALIYET"), QStringLiteral("Net Fiyat"),
                                  QStringLiteral("NETMALIYET"), kThreeDecimals, 90)
            << GridColumn::number(QStringLiteral("KDVNETMALIYET"),
                                  QStringLiteral("KDV'li Net Fiyat"),
                                  QStringLiteral("KDVNETMALIYET"), kThreeDecimals, 100)
            << GridColumn::number(QStringLiteral("NETTOPLAM"), QStringLiteral("Net Toplam"),
                                  QStringLiteral("NETTOPLAM"), kMoney, 100)
            << GridColumn::number(QStringLiteral("KDVLINETTOPLAM"),
                                  QStringLiteral("KDV'li Net Toplam"),
                                  QStringLiteral("KDVLINETTOPLAM"), kMoney, 110)
            << hidden(GridColumn::number(QStringLiteral("KAMPANYA"), QStringLiteral("KAMPANYA"),
                                         QStringLiteral("KAMPANYA"), QStringLiteral("0"), 40));
    grdSepet->setColumns(columns);

    // Rows whose hidden KAMPANYA value is above 0 get the campaign colour taken from
    // applySettings; others keep the grid's row colours.
    grdSepet->setRowStyleProvider([this](const DataGridRow &row) {
        DataGridCellStyle style;
        try {
            // A value that throws while read leaves the row unstyled rather than stopping the
            // drawing.
            if (row.value(QStringLiteral("KAMPANYA")).toDouble() > 0)
                style.background = m_campaignColour;
        } catch (const std::exception &error) {
            // Told once per reading, after the drawing, not from inside it.
            if (!m_styleFailureTold) {
                // actSepetOpen clears this flag after each successful read, so each reading can
                // warn once at most.
                m_styleFailureTold = true;
                const QString text = QStringLiteral("Hata : ") + messageOf(error);
                // The message is copied into the lambda because the exception is gone by the time
                // the queued call runs.
                QMetaObject::invokeMethod(
                    this, [this, text] { m_session.dialogs().uyari(text, Dialogs::Dikkat); },
                    Qt::QueuedConnection);
            }
        }
        return style;
    });
    // Errors the grid reports itself are shown as a warning with the same prefix as the page's
    // own.
    grdSepet->setErrorHandler([this](const QString &message) {
        m_session.dialogs().uyari(QStringLiteral("Hata : ") + message, Dialogs::Dikkat);
    });

    mnSatirSil = new QAction(QStringLiteral("Satır Sil"), this);
    mnSatirSil->setObjectName(QStringLiteral("mnSatirSil"));
    mnMiktarDegistir = new QAction(QStringLiteral("Miktar Değiştir"), this);
    mnMiktarDegistir->setObjectName(QStringLiteral("mnMiktarDegistir"));
    mnStokKoduKopyala = new QAction(QStringLiteral("Stok Kodu Kopyala"), this);
    mnStokKoduKopyala->setObjectName(QStringLiteral("mnStokKoduKopyala"));
    // Shown in the menu; the key itself is taken by the grid (eventFilter), ahead of the
    // main window's own Ctrl+C.
    mnStokKoduKopyala->setShortcut(QKeySequence::Copy);
    // Keeps the action's Ctrl+C from acting across the window; the copy from the keyboard runs
    // through eventFilter instead.
    mnStokKoduKopyala->setShortcutContext(Qt::WidgetShortcut);
    mnStokKoduKopyala->setShortcutVisibleInContextMenu(true);
    QMenu *menu = grdSepet->contextMenu();
    // The three basket actions and a separator go ahead of the grid's export entry in its context
    // menu.
    menu->insertActions(grdSepet->exportAction(),
                        {mnSatirSil, mnMiktarDegistir, mnStokKoduKopyala});
    menu->insertSeparator(grdSepet->exportAction());
    // Export stays hidden until applySettings finds the user may use it.
    grdSepet->exportAction()->setVisible(false);
    connect(mnSatirSil, &QAction::triggered, this, guarded(&BasketPage::mnSatirSilClick));
    connect(mnMiktarDegistir, &QAction::triggered, this,
            guarded(&BasketPage::mnMiktarDegistirClick));
    connect(mnStokKoduKopyala, &QAction::triggered, this,
            guarded(&BasketPage::mnStokKoduKopyalaClick));
    connect(grdSepet, &DataGrid::exportRequested, this, guarded(&BasketPage::mnExcelAktarClick));
    // Double clicks run inside ErrorBoundary like the other handlers.
    connect(grdSepet, &DataGrid::cellDoubleClicked, this, [this](int row, const QString &column) {
        ErrorBoundary::run(m_session, kSender, [&] { grdSepetViewCellDblClick(row, column); });
    });
    // Lets eventFilter take Ctrl+C on the grid's view.
    grdSepet->view()->installEventFilter(this);
}

// Lays out totals, note, shipping choice and the send and delete buttons side by side.
QWidget *BasketPage::createBottomPanel() {
    auto *panel = new QWidget(this);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    grpAltToplamlar = new QGroupBox(QStringLiteral("Alt Toplamlar"), panel);
    grpAltToplamlar->setObjectName(QStringLiteral("grpAltToplamlar"));
    auto *totals = new QFormLayout(grpAltToplamlar);
    numBrutTutar = totalField(grpAltToplamlar, "numBrutTutar");
    numIskonto = totalField(grpAltToplamlar, "numIskonto");
    numAraToplam = totalField(grpAltToplamlar, "numAraToplam");
    numKDV = totalField(grpAltToplamlar, "numKDV");
    numGenelToplam = totalField(grpAltToplamlar, "numGenelToplam");
    numSatirIskTutar = totalField(grpAltToplamlar, "numSatirIskTutar");
    // Filled by showTotals with the line discount total but never added to the form, so it stays
    // out of sight.
    numSatirIskTutar->hide();
    QFont bold = numGenelToplam->font();
    bold.setBold(true);
    numGenelToplam->setFont(bold);
    totals->addRow(QStringLiteral("Brüt Tutar"), numBrutTutar);
    totals->addRow(QStringLiteral("İskonto"), numIskonto);
    totals->addRow(QStringLiteral("Ara Toplam"), numAraToplam);
    totals->addRow(QStringLiteral("KDV"), numKDV);
    totals->addRow(QStringLiteral("Genel Toplam"), numGenelToplam);
    layout->addWidget(grpAltToplamlar);

    auto *notes = new QGroupBox(QStringLiteral("Notlar"), panel);
    auto *notesLayout = new QVBoxLayout(notes);
    edtNot = new QLineEdit(notes);
    edtNot->setObjectName(QStringLiteral("edtNot"));
    // The note the order is sent with is cut at 280 characters.
    edtNot->setMaxLength(280);
    notesLayout->addWidget(edtNot);
    notesLayout->addStretch();
    layout->addWidget(notes, 1);

    rdoSevkiyatYeri = new QGroupBox(QStringLiteral("Sevkiyat Yeri"), panel);
    rdoSevkiyatYeri->setObjectName(QStringLiteral("rdoSevkiyatYeri"));
    // Kept only as the group's layout; fillShippingLocations reaches it with a static_cast, so it
    // has to stay a QGridLayout.
    new QGridLayout(rdoSevkiyatYeri);
    m_shippingChoice = new QButtonGroup(this);
    // Hidden until applySettings shows it when the settings allow a shipping location choice.
    rdoSevkiyatYeri->hide();
    layout->addWidget(rdoSevkiyatYeri);

    auto *buttons = new QVBoxLayout;
    btnSiparisGonder = new QPushButton(QStringLiteral("Sipariş Gönder"), panel);
    btnSiparisGonder->setObjectName(QStringLiteral("btnSiparisGonder"));
    btnTumSepetiSil = new QPushButton(QStringLiteral("Tüm Sepeti Sil"), panel);
    btnTumSepetiSil->setObjectName(QStringLiteral("btnTumSepetiSil"));
    buttons->addWidget(btnSiparisGonder);
    buttons->addWidget(btnTumSepetiSil);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Sending is left to whoever receives actHemenSiparisRequested; this click is not run through
    // guarded.
    connect(btnSiparisGonder, &QPushButton::clicked, this, &BasketPage::actHemenSiparisRequested);
    connect(btnTumSepetiSil, &QPushButton::clicked, this,
            guarded(&BasketPage::btnTumSepetiSilClick));
    // Fills the fields from the totals held at construction, so they are not blank before the
    // first read.
    showTotals();
    return panel;
}

// Grid colours, the campaign colour and column visibility are applied on every call; captions and
// shipping locations only once settings are loaded.
void BasketPage::applySettings(const PageSettings &settings) {
    DataGridStyle style = grdSepet->gridStyle();
    style.firstRow = settings.grid.firstRow;
    style.nextRow = settings.grid.nextRow;
    style.headerText = settings.grid.headerText;
    style.selection = settings.grid.selection;
    style.selectionText = settings.grid.selectionText;
    grdSepet->setGridStyle(style);
    m_campaignColour = settings.grid.campaignRow;
    grdSepet->setColumnVisible(QStringLiteral("cep_isk"), settings.cepColumn);
    grdSepet->setColumnVisible(QStringLiteral("OZELFIYAT"), settings.roles.basketOzelFiyat);
    // Users of type 2 always get export; others only when their profile allows it.
    const bool salesSupport = m_session.hasUserObjects() && m_session.user().KullaniciTipi == 2;
    grdSepet->exportAction()->setVisible(salesSupport || settings.profile.basketExport);
    if (!settings.loaded)
        return;
    // Depot d names both its state and balance column; a caption list shorter than three gives the
    // missing depots an empty caption.
    for (int depot = 0; depot < 3; ++depot) {
        const QString caption = settings.stockStatusCaptions.value(depot);
        grdSepet->setColumnCaption(QLatin1String(kStockStatusColumns[depot]), caption);
        grdSepet->setColumnCaption(QLatin1String(kBalanceColumns[depot]), caption);
    }
    // ORAN1 to ORAN7 take the discount captions by index, empty where the list runs short.
    for (int rate = 0; rate < 7; ++rate)
        grdSepet->setColumnCaption(QStringLiteral("ORAN%1").arg(rate + 1),
                                   settings.discountCaptions.value(rate));
    // Filled only on the first loaded settings, so later calls add no second set of buttons.
    if (!m_shippingFilled) {
        m_shippingFilled = true;
        fillShippingLocations(settings.shippingLocations);
    }
    rdoSevkiyatYeri->setVisible(settings.shippingLocationChoice);
}

// Button id i is the index into m_shippingLocations; buttons go two per row, so the fourth
// location (i=3) lands in row 1, column 1. The first one starts checked.
void BasketPage::fillShippingLocations(const QList<PageSettings::ShippingLocation> &locations) {
    m_shippingLocations = locations;
    auto *grid = static_cast<QGridLayout *>(rdoSevkiyatYeri->layout());
    for (int i = 0; i < locations.size(); ++i) {
        auto *button = new QRadioButton(locations.at(i).caption, rdoSevkiyatYeri);
        m_shippingChoice->addButton(button, i);
        grid->addWidget(button, i / 2, i % 2);
    }
    if (!locations.isEmpty())
        m_shippingChoice->button(0)->setChecked(true);
}

// Points into m_shippingLocations, or nullptr when nothing is checked or there are no locations at
// all.
const PageSettings::ShippingLocation *BasketPage::sevkiyatYeri() const {
    const int chosen = m_shippingChoice->checkedId();
    if (chosen < 0 || chosen >= m_shippingLocations.size())
        return nullptr;
    return &m_shippingLocations.at(chosen);
}

// Registers the page's grid and controls under their object names and hands the same targets to
// the order line entry.
void BasketPage::registerLayoutTargets(LayoutTargets &targets) {
    targets.addGrid(QStringLiteral("grdSepet"), grdSepet);
    targets.addControl(QStringLiteral("chkSepetOnay"), chkSepetOnay);
    targets.addControl(QStringLiteral("rdoSepet"), rdoSepet);
    targets.addControl(QStringLiteral("rdoSevkiyatYeri"), rdoSevkiyatYeri);
    targets.addControl(QStringLiteral("btnSiparisGonder"), btnSiparisGonder);
    targets.addControl(QStringLiteral("btnTumSepetiSil"), btnTumSepetiSil);
    m_orderLineEntry.setLayoutTargets(&targets);
}

// Most actions need both the user objects and the data module; without them they return doing
// nothing.
bool BasketPage::ready() const {
    return m_session.hasUserObjects() && m_session.hasDataModule();
}

// A new store over the company database and current user is built on each call, so it follows a
// change of either.
BasketStore BasketPage::store() const {
    return BasketStore(m_session.dataModule().dbSirket, m_session.user());
}

bool BasketPage::tumSepet() const {
    return rdoTumSepet->isChecked();
}

// False before a successful read and after a failed one, even if the grid still had rows.
bool BasketPage::hasRows() const {
    return m_open && grdSepet->rowCount() > 0;
}

QString BasketPage::siparisNotu() const {
    return edtNot->text();
}

void BasketPage::clearSiparisNotu() {
    edtNot->clear();
}

// -1 when no row is current, which focusKey and mnSatirSilClick take as no key.
qlonglong BasketPage::focusedKey() const {
    const int row = grdSepet->currentRow();
    if (row < 0)
        return -1;
    return DataGridRow(&grdSepet->rows(), row).value(kKey).toLongLong();
}

// Linear search for the key; if the row is gone, the current row stays where the grid put it.
void BasketPage::focusKey(qlonglong key) {
    if (key < 0)
        return;
    const db::RowSet &rows = grdSepet->rows();
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (DataGridRow(&rows, row).value(kKey).toLongLong() == key) {
            grdSepet->setCurrentRow(row);
            return;
        }
    }
}

QString BasketPage::focusedField(const QString &field) const {
    const int row = grdSepet->currentRow();
    return row < 0 ? QString() : DataGridRow(&grdSepet->rows(), row).value(field).toString();
}

// Clearing the flag first means a read that is already queued finds nothing to do once this direct
// read has run.
void BasketPage::actSepetOpen() {
    m_readScheduled = false;
    if (!ready())
        return;
    // The key is taken before the grid is refilled, so the same line can be found again
    // afterwards.
    const qlonglong key = focusedKey();
    BasketStore::Contents contents;
    try {
        // A failed read empties the page and the error goes on to the caller's ErrorBoundary.
        contents = store().read(tumSepet());
    } catch (...) {
        // The basket stays closed: no rows or totals of an earlier reading are left to act on.
        m_open = false;
        grdSepet->clear();
        m_totals = {};
        showTotals();
        throw;
    }
    m_open = true;
    m_styleFailureTold = false;
    try {
        grdSepet->setRows(contents.rows);
        // An empty basket has no totals from the server for these three fields, so they are set to
        // 0.
        if (contents.rows.isEmpty()) {
            m_totals.brutTutar = 0;
            m_totals.toplamIsk = 0;
            m_totals.kdv = 0;
        } else {
            // With rows, the focus goes back to the earlier line and the server's totals are taken
            // as they are.
            focusKey(key);
            m_totals = contents.totals;
        }
        showTotals();
    } catch (const std::exception &error) {
        m_session.dialogs().uyari(QStringLiteral("Hata : ") + messageOf(error), Dialogs::Dikkat);
    }
    emit basketRead();
}

// Sub total and grand total come from the totals' own methods, not from the grid.
void BasketPage::showTotals() {
    const auto money = [](double value) {
        return NumberFormat::formatFloat(kMoney, value);
    };
    numBrutTutar->setText(money(m_totals.brutTutar));
    numIskonto->setText(money(m_totals.toplamIsk));
    numSatirIskTutar->setText(money(m_totals.satirIsk));
    numAraToplam->setText(money(m_totals.araToplam()));
    numKDV->setText(money(m_totals.kdv));
    numGenelToplam->setText(money(m_totals.genelToplam()));
}

// Several ticks before the event loop comes round give one read: ticking three lines quickly posts
// only the first call.
void BasketPage::scheduleRead() {
    if (m_readScheduled)
        return;
    m_readScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is checked again because a direct actSepetOpen in between has already done
            // the read.
            if (m_readScheduled)
                actSepetOpen();
        },
        Qt::QueuedConnection);
}

// Reads the chosen basket, switches to the whole basket and reads again if the user's own was
// chosen, then answers whether any lines were read; any failure counts as empty.
bool BasketPage::SepetDoluMu() {
    try {
        actSepetOpen();
        if (!rdoTumSepet->isChecked()) {
            rdoTumSepet->setChecked(true);
            actSepetOpen();
        }
        return hasRows();
    } catch (...) {
        return false;
    }
}

// With nothing to tick the toggle is undone; otherwise every line of the shown basket is ticked or
// unticked and the basket is read again.
void BasketPage::chkSepetOnayClick(bool checked) {
    if (!ready() || !hasRows()) {
        // Nothing to tick: the box stays as it was, in step with its caption.
        const QSignalBlocker blocker(chkSepetOnay);
        chkSepetOnay->setChecked(!checked);
        return;
    }
    store().tickAll(checked, tumSepet());
    chkSepetOnay->setText(checked ? kTickAllCaption : kUntickAllCaption);
    actSepetOpen();
}

// Runs a change to the store and reads again whether it worked or not, so the grid never shows a
// state the change may have altered; the change's own error is rethrown.
void BasketPage::rereadAfter(const std::function<void()> &change) {
    try {
        change();
    } catch (...) {
        // The failure of the change is the one to tell; a reading that fails as well (a lost
        // connection) adds nothing to it.
        try {
            actSepetOpen();
        } catch (...) {
        }
        throw;
    }
    actSepetOpen();
}

// Asks first, then deletes the current line by its key; a missing current row does nothing.
void BasketPage::mnSatirSilClick() {
    if (!ready() || !hasRows())
        return;
    const qlonglong key = focusedKey();
    if (key < 0)
        return;
    if (!m_session.dialogs().sorgu(QStringLiteral("Satır silinecek eminmisiniz...")))
        return;
    rereadAfter([this, key] { store().deleteRow(key); });
}

void BasketPage::btnTumSepetiSilClick() {
    if (!ready() || !hasRows())
        return;
    if (!m_session.dialogs().sorgu(QStringLiteral("Sepet silinecektir,Eminmisiniz?")))
        return;
    // The scope is captured so the lambda deletes the same basket the user was looking at.
    const bool tumu = tumSepet();
    rereadAfter([this, tumu] { store().deleteBasket(tumu); });
}

// Opens the order line entry on the current line's stock code and reads the basket again
// afterwards.
void BasketPage::mnMiktarDegistirClick() {
    if (!ready() || !hasRows())
        return;
    const QString code = focusedField(kStokKodu);
    if (code.isEmpty())
        return;
    m_orderLineEntry.SiparisEkleAc(code, kSepetOrigin);
    actSepetOpen();
}

// Copies the shown text of the current cell, whatever its column; nothing without a current cell
// or column.
void BasketPage::mnStokKoduKopyalaClick() {
    const int row = grdSepet->currentRow();
    const QString column = grdSepet->currentColumnName();
    if (row < 0 || column.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(grdSepet->displayText(row, column));
}

void BasketPage::mnExcelAktarClick() {
    GridExport::SaveToExcel(*grdSepet, m_session.dialogs());
}

// Seven flags in this fixed order (three states, factory state, three balances) tell the
// equivalents window which stock columns to show.
QList<bool> BasketPage::stockColumnsVisible() const {
    QList<bool> visible;
    for (const char *name : {"stok_durum", "stok_durum1", "stok_durum2", "TSTOKDURUM",
                             "STOK_BAKIYE", "STOK_BAKIYE1", "STOK_BAKIYE2"}) {
        const GridColumn *column = grdSepet->column(QLatin1String(name));
        visible.append(column && column->visible);
    }
    return visible;
}

// A muadil cell opens the equivalents only when the program serves them and the count is above 0;
// an IMG cell whose value is "1" opens the pictures; any other cell opens the quantity change for
// that line.
void BasketPage::grdSepetViewCellDblClick(int row, const QString &columnName) {
    if (row < 0 || row >= grdSepet->rowCount())
        return;
    const DataGridRow clicked(&grdSepet->rows(), row);
    // Without the equivalents window in the program, the cell acts like the others.
    if (columnName.compare(QStringLiteral("muadil"), Qt::CaseInsensitive) == 0 &&
        m_workbench.serves(Workbench::Request::Equivalents)) {
        if (clicked.value(QStringLiteral("muadil")).toDouble() > 0) {
            m_workbench.showEquivalents(clicked.value(QStringLiteral("muadil_kod")).toString(),
                                        stockColumnsVisible());
            actSepetOpen();
        }
        return;
    }
    if (columnName.compare(QStringLiteral("IMG"), Qt::CaseInsensitive) == 0) {
        if (clicked.value(QStringLiteral("IMG")).toString() == QStringLiteral("1")) {
            grdSepet->setCurrentRow(row);
            // The cursor lets the picture window move through the grid's lines, so the clicked row
            // is made current first.
            BasketProductCursor cursor(*grdSepet);
            m_workbench.showProductPictures(clicked.value(kStokKodu).toString(),
                                            clicked.value(QStringLiteral("stok_adi")).toString(),
                                            &cursor);
        }
        return;
    }
    grdSepet->setCurrentRow(row);
    mnMiktarDegistirClick();
}

// Reads again on a customer change only while the page is on show and a user is logged in.
void BasketPage::customerChanged() {
    if (onShow() && ready() && m_session.loggedIn)
        actSepetOpen();
}

void BasketPage::loadCustomer(const QString &cariKod) {
    m_shell.loadCustomer(cariKod);
}

// Representatives pick from the customers their restriction allows, get the account's lock
// warnings and the overdue check; others only with CokluCari, among accounts sharing their
// non-empty AYNICARI.
void BasketPage::ackCariSecimExecute() {
    if (!ready())
        return;
    m_workbench.clearSearch();
    TDataListeModul &module = m_session.dataModule();
    // A failed connection check stops before any list is opened.
    if (!module.BaglantiKontrol())
        return;
    const TProgramUser &user = m_session.user();
    if (user.isRepresentative()) {
        const QString code = TRehber::RehberCreate(module.dbSirket, m_session.modalRunner(),
                                                   TRehberListType::rbCari, false,
                                                   user.PlasiyerCariKisit, window());
        if (!code.isEmpty())
            loadCustomer(code);
        if (user.Durumu == QStringLiteral("B"))
            m_session.dialogs().uyari(QStringLiteral("Müşteri Fatura işlemlerine kilitli"),
                                      Dialogs::Dikkat);
        else if (user.Durumu == QStringLiteral("C"))
            m_session.dialogs().uyari(QStringLiteral("Müşteri Tüm işlemlere Kilitli"),
                                      Dialogs::Dikkat);
        db::OverdueWarning::check(module.dbSirket, m_session.properties(), user,
                                  m_session.dialogs());
        return;
    }
    if (!m_session.properties().CokluCari)
        return;
    BoundLookup lookup(module.dbSirket, TRehberListType::rbMusteri, window());
    lookup.addBoundRestriction(QStringLiteral("AND AYNICARI <> '' AND AYNICARI =:AYNICARI"),
                               {{QStringLiteral("AYNICARI"), user.AyniCari}});
    const QString code = BoundLookup::runModal(lookup, m_session.modalRunner());
    if (!code.isEmpty())
        loadCustomer(code);
}

// Opens the representative's own open baskets and loads the chosen customer.
void BasketPage::ackSepetSecimExecute() {
    if (!ready() || !m_session.user().isRepresentative())
        return;
    BoundLookup lookup(m_session.dataModule().dbSirket, TRehberListType::rbPlsAcikSepet, window());
    lookup.addBoundRestriction(QStringLiteral("and plasiyer_kodu=:PLASIYER"),
                               {{QStringLiteral("PLASIYER"), m_session.user().KullaniciKodu}});
    const QString code = BoundLookup::runModal(lookup, m_session.modalRunner());
    if (!code.isEmpty())
        loadCustomer(code);
}

// Only users of type 2 see every representative's open baskets.
void BasketPage::ackTumSepetSecimExecute() {
    if (!ready() || m_session.user().KullaniciTipi != 2)
        return;
    BoundLookup lookup(m_session.dataModule().dbSirket, TRehberListType::rbTumAcikSepet, window());
    const QString code = BoundLookup::runModal(lookup, m_session.modalRunner());
    if (!code.isEmpty())
        loadCustomer(code);
}

// Each line of the user's restriction is added as a server side restriction on the customers' open
// baskets.
void BasketPage::ackMusteriSepetSecimExecute() {
    if (!ready() || !m_session.user().isRepresentative())
        return;
    BoundLookup lookup(m_session.dataModule().dbSirket, TRehberListType::rbMusteriAcikSepet,
                       window());
    for (const QString &line : m_session.user().PlasiyerCariKisit)
        lookup.addServerRestriction(line);
    const QString code = BoundLookup::runModal(lookup, m_session.modalRunner());
    if (!code.isEmpty())
        loadCustomer(code);
}

// Wraps a member handler so its exceptions are reported under kSender rather than leaving the
// slot.
std::function<void()> BasketPage::guarded(void (BasketPage::*operation)()) {
    return ErrorBoundary::slot(m_session, kSender, [this, operation] { (this->*operation)(); });
}

// Every showing of the page reads the basket afresh once a user is logged in.
void BasketPage::aboutToShow() {
    if (ready() && m_session.loggedIn)
        actSepetOpen();
}

// Each entry gives an action name, what it runs and when it is enabled.
QList<WorkPage::WindowAction> BasketPage::windowActions() {
    const auto representative = [this] {
        return m_session.hasUserObjects() && m_session.user().isRepresentative();
    };
    return {
        // A dealer changes only among the accounts of its group, where the settings allow.
        {QStringLiteral("actMusteriDegistir"), [this] { ackCariSecimExecute(); },
         [this, representative] {
             return representative() ||
                    (m_session.hasSettings() && m_session.properties().CokluCari);
         }},
        {QStringLiteral("actPlasiyerAcikSepet"), [this] { ackSepetSecimExecute(); },
         representative},
        {QStringLiteral("actTumPlasiyerAcikSepet"), [this] { ackTumSepetSecimExecute(); },
         [this] {
             return m_session.hasUserObjects() && m_session.user().KullaniciTipi == 2;
         }},
        {QStringLiteral("actMusteriAcikSepet"), [this] { ackMusteriSepetSecimExecute(); },
         representative},
    };
}

// Copies only while the page is on show; false lets the caller handle the key elsewhere.
bool BasketPage::copyFocusedStockCode() {
    if (!onShow())
        return false;
    mnStokKoduKopyalaClick();
    return true;
}

// Accepting the ShortcutOverride for Ctrl+C makes the key arrive at the view as a KeyPress instead
// of firing a window shortcut; the KeyPress then runs the copy.
bool BasketPage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == grdSepet->view()) {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
            mnStokKoduKopyalaClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
