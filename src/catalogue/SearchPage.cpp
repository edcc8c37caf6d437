/*
 * The stock search page: a criteria panel, the result grid, and places for a legend and a product
 * panel. actBulExecute checks the connection and the criteria, then opens the result through
 * SearchStore with the procedure of the current view, logs the search and pushes it into
 * SearchHistory. actTemizleExecute resets every criterion and closes the result. openResult and
 * closeResult keep m_resultOpen and m_openingResult, so that currentProductChanged goes out once
 * per open rather than for each row change the grid reports while loading. Menu entries, window
 * shortcuts and grid clicks read the focused row through resultText and hand the work to the
 * Workbench, and entries whose request the Workbench does not serve stay hidden.
 */
#include "SearchPage.h"

#include "FilterLists.h"
#include "SearchGridColumns.h"
#include "TurkishUpperCaseValidator.h"
#include "core/Dialogs.h"
#include "core/TProperties.h"
#include "core/Utilities.h"
#include "session/RoleSwitches.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "ui/DataGrid.h"
#include "ui/DataGridView.h"
#include "ui/ErrorBoundary.h"
#include "ui/GridExport.h"
#include "ui/GridProductCursor.h"
#include "ui/LayoutTargets.h"
#include "ui/PageNames.h"
#include "ui/PageSettings.h"
#include "ui/Session.h"
#include "ui/Shell.h"
#include "ui/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QTime>
#include <QVBoxLayout>

namespace {

// Shown when vrtkontrol finds no criterion at all.
const QString kNoCriterion = QStringLiteral("En az bir kriter seçmelisiniz...");
const QString kOrigin = QStringLiteral("liste");
// The list view's procedure; setView switches m_listeProsedur to the catalogue one and back.
const QString kListProcedure = QStringLiteral("ap_Liste");
const QString kCatalogueProcedure = QStringLiteral("ap_ListeNew");
const QString kToCatalogue = QStringLiteral("Katalog Görünüm");
const QString kToList = QStringLiteral("Liste Görünüm");
constexpr int kQuickSearchWidth = 494;
constexpr int kQuickSearchFontPixels = 20;

// The stock-state filter: the value the search passes, the caption and the colour of its
// mark. The first item is blank and passes one space.
struct StockState {
    const char *value;
    const char *caption;
    QColor colour;
};

// A function-local static: built once, on first use.
const QList<StockState> &stockStates() {
    static const QList<StockState> states = {
        {" ", "", QColor()},
        {"S1", "Var", QColor(40, 170, 60)},
        {"S2", "Kritik", QColor(240, 170, 0)},
        {"S3", "Tedarik Sürecinde", QColor(60, 120, 220)},
        {"S4", "Sipariş İle", QColor(150, 80, 200)},
        {"S5", "Yok", QColor(220, 50, 50)},
        {"S6", "Arayınız", QColor(250, 120, 30)},
        {"S7", "Mal Kabul Aşamasında", QColor(0, 160, 160)},
    };
    return states;
}

// A 12×12 transparent pixmap. An invalid colour, as for the blank first item, leaves it empty, so
// every item's caption still starts at the same place.
QIcon stateIcon(const QColor &colour) {
    QPixmap mark(12, 12);
    mark.fill(Qt::transparent);
    if (colour.isValid()) {
        QPainter painter(&mark);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(colour.darker(140));
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    }
    return QIcon(mark);
}

// A fixed list shows the item whose text is given, or nothing when it has none.
void setListText(QComboBox *list, const QString &text) {
    // Empty text gives -1, meaning no selection. findText also returns -1 for a text the list
    // lacks, so an unknown text clears the list too.
    list->setCurrentIndex(
        text.isEmpty() ? -1 : list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QString part(const QString &caption, const QString &value) {
    // For example, part("Araç Marka", "X") gives "[Araç Marka]->{X} ", trailing space included.
    return u'[' + caption + QStringLiteral("]->{") + value + QStringLiteral("} ");
}

// Whole minutes of the active time, as a time of day counts them.
double activeMinutes(const ActivityClock &clock) {
    // The modulo wraps at one day: 90000 s becomes 3600 s, that is 01:00. More than 24 hours
    // counts from zero again.
    return Utilities::TimeToMinute(QTime(0, 0).addSecs(int(clock.seconds() % 86400)));
}

QLabel *criterionLabel(const char *name, const QString &caption, QWidget *parent) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A non-editable list: only its items can be chosen.
QComboBox *fixedList(const char *name, int width, QWidget *parent) {
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(false);
    list->setFixedWidth(width);
    list->setMaxVisibleItems(25);
    return list;
}

// The sender name ErrorBoundary reports for every handler of this page.
const QString kSender = QStringLiteral("SearchPage");

} // namespace

SearchPage::SearchPage(Session &session, Shell &shell, Workbench &workbench, QWidget *parent)
    : WorkPage(PageNames::StokListesi, parent), m_session(session), m_shell(shell),
      m_workbench(workbench) {
    setObjectName(QStringLiteral("searchPage"));
    // The panel and grid must exist before createMenu, which builds on the grid's context menu.
    // The constructor's end also needs them for FilterLists and the cursor.
    createPanel();
    createGrid();
    createMenu();

    pnlBanner = new QFrame(this);
    pnlBanner->setObjectName(QStringLiteral("pnlBanner"));
    // The banner and scrolling-text frames start hidden; both are registered as layout targets.
    pnlBanner->hide();
    pnlYuruyenYazi = new QFrame(this);
    pnlYuruyenYazi->setObjectName(QStringLiteral("pnlYuruyenYazi"));
    pnlYuruyenYazi->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(pnlArama);
    layout->addWidget(pnlBanner);
    layout->addWidget(pnlYuruyenYazi);
    // Fixed places filled later: setLegend puts the legend above the grid, setProductPanel puts
    // the panel below it.
    m_legendPlace = new QVBoxLayout;
    m_legendPlace->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_legendPlace);
    // Stretch factor 1: the grid takes all the height the other rows leave.
    layout->addWidget(grdArama, 1);
    m_productPanelPlace = new QVBoxLayout;
    m_productPanelPlace->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_productPanelPlace);

    // FilterLists gets six lists; cmbDurum is not among them, because its items are fixed here.
    m_filters = std::make_unique<FilterLists>(
        session, FilterLists::Lists{cmbMarka, cmbAracMarka, cmbModel, cmbAna, cmbAlt1, cmbAlt2});
    // The cursor over the result grid that the pictures window browses.
    m_cursor = std::make_unique<GridProductCursor>(grdArama);
}

SearchPage::~SearchPage() = default;

void SearchPage::createPanel() {
    pnlArama = new QFrame(this);
    pnlArama->setObjectName(QStringLiteral("pnlArama"));
    pnlArama->setFrameShape(QFrame::StyledPanel);

    lblHizliArama = criterionLabel("lblHizliArama", QStringLiteral("Hızlı Arama"), pnlArama);
    edtHizliArama = new QLineEdit(pnlArama);
    edtHizliArama->setObjectName(QStringLiteral("edtHizliArama"));
    edtHizliArama->setValidator(new TurkishUpperCaseValidator(edtHizliArama));
    edtHizliArama->setFixedWidth(kQuickSearchWidth);
    QFont large = edtHizliArama->font();
    large.setPixelSize(kQuickSearchFontPixels);
    large.setBold(true);
    edtHizliArama->setFont(large);

    btnBul = new QPushButton(QStringLiteral("Bul"), pnlArama);
    btnBul->setObjectName(QStringLiteral("btnBul"));
    // Bul is the default button. The others lose autoDefault, so taking the focus never makes them
    // the default.
    btnBul->setDefault(true);
    btnTemizle = new QPushButton(QStringLiteral("Temizle"), pnlArama);
    btnTemizle->setObjectName(QStringLiteral("btnTemizle"));
    btnOnceki = new QPushButton(QStringLiteral("<"), pnlArama);
    btnOnceki->setObjectName(QStringLiteral("btnOnceki"));
    btnOnceki->setToolTip(QStringLiteral("Önceki Aramalar"));
    btnOnceki->setFixedWidth(32);
    btnGorunum = new QPushButton(kToCatalogue, pnlArama);
    btnGorunum->setObjectName(QStringLiteral("btnGorunum"));
    // The tag property holds the current view as an int; setView keeps it in step.
    btnGorunum->setProperty("tag", int(View::List));
    // Only the distributors whose profile offers the catalogue view show it.
    btnGorunum->hide();
    for (QPushButton *button : {btnBul, btnTemizle, btnOnceki, btnGorunum})
        button->setAutoDefault(false);

    lblTedarikci = criterionLabel("lblTedarikci", QStringLiteral("Tedarikçi"), pnlArama);
    lblTedarikci->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));
    lblTedarikci->setCursor(Qt::PointingHandCursor);
    cmbMarka = fixedList("cmbMarka", 180, pnlArama);
    lblAracMarka = criterionLabel("lblAracMarka", QStringLiteral("Araç Marka"), pnlArama);
    cmbAracMarka = fixedList("cmbAracMarka", 150, pnlArama);
    lblModel = criterionLabel("lblModel", QStringLiteral("Araç Model"), pnlArama);
    cmbModel = fixedList("cmbModel", 150, pnlArama);
    lblDurum = criterionLabel("lblDurum", QStringLiteral("Stok Durumu"), pnlArama);
    cmbDurum = fixedList("cmbDurum", 170, pnlArama);
    // Each item carries a coloured mark, its caption, and the value the search passes as item
    // data.
    for (const StockState &state : stockStates())
        cmbDurum->addItem(stateIcon(state.colour), QString::fromUtf8(state.caption),
                          QString::fromLatin1(state.value));
    // -1 means nothing chosen, which differs from index 0, the blank item: vrtkontrol counts any
    // index from 0 up as a criterion.
    cmbDurum->setCurrentIndex(-1);
    lblAna = criterionLabel("lblAna", QStringLiteral("Ürün Ana Kategori"), pnlArama);
    cmbAna = fixedList("cmbAna", 200, pnlArama);
    lblAlt1 = criterionLabel("lblAlt1", QStringLiteral("Ürün Alt Kategori"), pnlArama);
    cmbAlt1 = fixedList("cmbAlt1", 200, pnlArama);
    lblAlt2 = criterionLabel("lblAlt2", QStringLiteral("Alt Ürün Grubu 2"), pnlArama);
    cmbAlt2 = fixedList("cmbAlt2", 160, pnlArama);
    lblOrjinalKodu = criterionLabel("lblOrjinalKodu", QStringLiteral("Orjinal Kodu"), pnlArama);
    edtOrjinalKodu = new QLineEdit(pnlArama);
    edtOrjinalKodu->setObjectName(QStringLiteral("edtOrjinalKodu"));
    edtOrjinalKodu->setFixedWidth(140);
    lblGrupKodu = criterionLabel("lblGrupKodu", QStringLiteral("Grup Kodu"), pnlArama);
    edtGrupKodu = new QLineEdit(pnlArama);
    edtGrupKodu->setObjectName(QStringLiteral("edtGrupKodu"));
    edtGrupKodu->setFixedWidth(140);
    chkKmp = new QCheckBox(QStringLiteral("Kampanya"), pnlArama);
    chkKmp->setObjectName(QStringLiteral("chkKmp"));
    chkYeni = new QCheckBox(QStringLiteral("Yeni Ürün"), pnlArama);
    chkYeni->setObjectName(QStringLiteral("chkYeni"));
    chkLDYedek = new QCheckBox(pnlArama);
    chkLDYedek->setObjectName(QStringLiteral("chkLDYedek"));
    // Hidden boxes the user never types into. edtMuadil carries an equivalence group for
    // equivalenceSearch; edtTamamlayici is also read as a criterion.
    edtMuadil = new QLineEdit(pnlArama);
    edtMuadil->setObjectName(QStringLiteral("edtMuadil"));
    edtMuadil->hide();
    edtTamamlayici = new QLineEdit(pnlArama);
    edtTamamlayici->setObjectName(QStringLiteral("edtTamamlayici"));
    // 1 << 20, that is 1048576 characters, far above QLineEdit's default maximum of 32767.
    edtTamamlayici->setMaxLength(1 << 20);
    edtTamamlayici->hide();

    // Stacks a caption over its control.
    const auto cell = [](QLabel *label, QWidget *control) {
        auto *column = new QVBoxLayout;
        column->setSpacing(1);
        column->addWidget(label);
        column->addWidget(control);
        return column;
    };
    auto *quick = new QHBoxLayout;
    quick->addWidget(lblHizliArama);
    quick->addWidget(edtHizliArama);
    quick->addWidget(btnBul);
    quick->addWidget(btnTemizle);
    quick->addWidget(btnOnceki);
    quick->addWidget(btnGorunum);
    quick->addStretch(1);
    auto *lists = new QHBoxLayout;
    lists->addLayout(cell(lblTedarikci, cmbMarka));
    lists->addLayout(cell(lblAracMarka, cmbAracMarka));
    lists->addLayout(cell(lblModel, cmbModel));
    lists->addLayout(cell(lblDurum, cmbDurum));
    lists->addLayout(cell(lblAna, cmbAna));
    lists->addLayout(cell(lblAlt1, cmbAlt1));
    lists->addLayout(cell(lblAlt2, cmbAlt2));
    lists->addLayout(cell(lblOrjinalKodu, edtOrjinalKodu));
    lists->addLayout(cell(lblGrupKodu, edtGrupKodu));
    auto *checks = new QVBoxLayout;
    checks->addWidget(chkKmp);
    checks->addWidget(chkYeni);
    checks->addWidget(chkLDYedek);
    lists->addLayout(checks);
    lists->addStretch(1);
    auto *panel = new QVBoxLayout(pnlArama);
    panel->setContentsMargins(6, 4, 6, 4);
    panel->addLayout(quick);
    panel->addLayout(lists);

    // The second sub-group list and the typed codes are for the distributors whose profile
    // asks for them; the extra check box likewise.
    cmbAlt2->hide();
    edtOrjinalKodu->hide();
    edtGrupKodu->hide();
    chkLDYedek->hide();
    followVisibility(lblAlt2, cmbAlt2);
    followVisibility(lblOrjinalKodu, edtOrjinalKodu);
    followVisibility(lblGrupKodu, edtGrupKodu);
    followVisibility(lblTedarikci, cmbMarka);
    followVisibility(lblAracMarka, cmbAracMarka);
    followVisibility(lblModel, cmbModel);
    followVisibility(lblDurum, cmbDurum);
    followVisibility(lblAna, cmbAna);
    followVisibility(lblAlt1, cmbAlt1);

    // Enter in any of these criteria runs the search; see eventFilter.
    m_enterSearches = {edtHizliArama, cmbMarka, cmbAracMarka, cmbModel,       cmbDurum,
                       cmbAna,        cmbAlt1,  cmbAlt2,      edtOrjinalKodu, edtGrupKodu,
                       chkKmp,        chkYeni,  chkLDYedek};
    for (QWidget *criterion : m_enterSearches)
        criterion->installEventFilter(this);
    // The filter lets a left click on the label open the brand list.
    lblTedarikci->installEventFilter(this);

    // guarded runs each button handler inside ErrorBoundary.
    connect(btnBul, &QPushButton::clicked, this, guarded(&SearchPage::actBulExecute));
    connect(btnTemizle, &QPushButton::clicked, this, guarded(&SearchPage::actTemizleExecute));
    connect(btnOnceki, &QPushButton::clicked, this, guarded(&SearchPage::btnOncekiClick));
    connect(btnGorunum, &QPushButton::clicked, this, guarded(&SearchPage::btnGorunumClick));
}

void SearchPage::followVisibility(QLabel *label, QWidget *control) {
    // Maps the control to its label. The label takes the control's visibility now and afterwards
    // follows ShowToParent and HideToParent in eventFilter. isHidden tests only the control's own
    // hidden flag, not whether its parent is on show.
    m_labelOf.insert(control, label);
    label->setVisible(!control->isHidden());
    control->installEventFilter(this);
}

void SearchPage::createGrid() {
    grdArama = new DataGrid(this);
    grdArama->setObjectName(QString::fromLatin1(SearchGridColumns::kGridName));
    grdArama->setSheetName(QStringLiteral("Stok Listesi"));
    grdArama->setColumns(SearchGridColumns::columns());
    grdArama->view()->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter on the view switches Bul's default role with the grid's focus.
    grdArama->view()->installEventFilter(this);
    // The double click carries arguments, so it is wrapped in ErrorBoundary here instead of
    // through guarded.
    connect(grdArama, &DataGrid::cellDoubleClicked, this, [this](int row, const QString &column) {
        ErrorBoundary::run(m_session, kSender, [&] { grdAramaViewCellDblClick(row, column); });
    });
    connect(grdArama, &DataGrid::returnPressed, this, guarded(&SearchPage::grdAramaViewKeyDown));
    // Row changes are ignored while a result opens or closes, and while none is open; openResult
    // sends its own single notice.
    connect(grdArama, &DataGrid::currentRowChanged, this, [this] {
        if (!m_openingResult && m_resultOpen)
            emit currentProductChanged(currentProduct());
    });
    connect(grdArama, &DataGrid::exportRequested, this, guarded(&SearchPage::exportClick));
}

QAction *SearchPage::addMenuAction(QMenu *menu, const char *objectName, const QString &caption,
                                   const QKeySequence &keys, bool visible,
                                   void (SearchPage::*handler)()) {
    // The page owns each action.
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(objectName));
    // The keys are the window's own shortcuts; here they are shown, and work while the menu
    // is open.
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    // The initial visibility; hideUnservedMenuEntries and applySettings may still hide or show it.
    action->setVisible(visible);
    connect(action, &QAction::triggered, this, guarded(handler));
    menu->addAction(action);
    return action;
}

void SearchPage::createMenu() {
    QMenu *menu = grdArama->contextMenu();
    mnExcelAktar = grdArama->exportAction();
    // The grid's export action is removed, then added again further down, so it sits in its place
    // in this menu.
    menu->removeAction(mnExcelAktar);
    mnTakipListesineEkle =
        addMenuAction(menu, "mnTakipListesineEkle", QStringLiteral("Takip Listesine Ekle"), {},
                      true, &SearchPage::addToWatchListClick);
    mnAlanAyarlari = addMenuAction(menu, "mnAlanAyarlari", QStringLiteral("Alan Ayarları"), {},
                                   true, &SearchPage::columnSettingsClick);
    mnResimGoster = addMenuAction(menu, "mnResimGoster", QStringLiteral("Resim Göster"),
                                  QKeySequence(Qt::CTRL | Qt::Key_R), true,
                                  &SearchPage::actResimGosterExecute);
    MuadilleriniGster1 = addMenuAction(
        menu, "MuadilleriniGster1", QStringLiteral("Muadillerini Göster"),
        QKeySequence(Qt::CTRL | Qt::Key_D), true, &SearchPage::MuadilleriniGster1Click);
    amamlaycrnleriGster1 =
        addMenuAction(menu, "amamlaycrnleriGster1", QStringLiteral("Tamamlayıcı Ürünleri Göster"),
                      {}, false, &SearchPage::amamlaycrnleriGster1Click);
    // The grid's own export entry, in its place in this menu; a profile shows it.
    menu->addAction(mnExcelAktar);
    // Hidden until applySettings finds the export role switch on.
    mnExcelAktar->setVisible(false);
    mnCariBazdaStokHareket = addMenuAction(
        menu, "mnCariBazdaStokHareket", QStringLiteral("Cari Bazda Stok Hareket"),
        QKeySequence(Qt::CTRL | Qt::Key_W), true, &SearchPage::customerMovementsClick);
    mnStokHareket =
        addMenuAction(menu, "mnStokHareket", QStringLiteral("Stok Hareket"),
                      QKeySequence(Qt::CTRL | Qt::Key_Q), false, &SearchPage::movementsClick);
    mmStokKoduKopyala = addMenuAction(
        menu, "mmStokKoduKopyala", QStringLiteral("Stok Kodu Kopyala"),
        QKeySequence(Qt::CTRL | Qt::Key_C), true, &SearchPage::mmStokKoduKopyalaClick);
    mnStokSiparisBakiye = addMenuAction(menu, "mnStokSiparisBakiye",
                                        QStringLiteral("Stok Bazında Sipariş Bakiyelerini Göster"),
                                        {}, false, &SearchPage::productOrderBalancesClick);
    mnCariSiparisBakiye = addMenuAction(menu, "mnCariSiparisBakiye",
                                        QStringLiteral("Cari Bazında Sipariş Bakiyelerini Göster"),
                                        {}, false, &SearchPage::customerOrderBalancesClick);
    // Applied once here and again after every settings change.
    hideUnservedMenuEntries();
}

void SearchPage::setLegend(QWidget *legend) {
    if (!legend)
        return;
    // Null is ignored; otherwise the page takes over the legend as its parent.
    legend->setParent(this);
    m_legendPlace->addWidget(legend);
}

void SearchPage::setProductPanel(QWidget *panel) {
    if (!panel)
        return;
    panel->setParent(this);
    // Only as tall as its fields: the result grid takes the rest of the page.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_productPanelPlace->addWidget(panel);
}

// The OEM grid gets the search grid's menu entries and its Enter handling. grdAramaViewKeyDown
// reads the search grid's current row, not the OEM grid's.
void SearchPage::attachOemGrid(DataGrid *grid) {
    m_oemGrid = grid;
    if (!grid)
        return;
    QMenu *menu = grid->contextMenu();
    menu->clear();
    // The same QAction objects go into both menus, so visibility and enabled state are shared
    // between them.
    menu->addActions(grdArama->contextMenu()->actions());
    connect(grid, &DataGrid::returnPressed, this, guarded(&SearchPage::grdAramaViewKeyDown));
}

void SearchPage::registerLayoutTargets(LayoutTargets &targets) {
    // The grid is registered under its object name, grdArama.
    targets.addGrid(QString::fromLatin1(SearchGridColumns::kGridName), grdArama);
    const QList<QWidget *> controls = {
        edtHizliArama, btnBul,    btnTemizle,     btnOnceki,      btnGorunum,  lblHizliArama,
        lblTedarikci,  cmbMarka,  cmbAracMarka,   cmbModel,       cmbDurum,    cmbAna,
        cmbAlt1,       cmbAlt2,   edtOrjinalKodu, edtGrupKodu,    chkKmp,      chkYeni,
        chkLDYedek,    pnlBanner, pnlYuruyenYazi, lblAracMarka,   lblModel,    lblDurum,
        lblAna,        lblAlt1,   lblAlt2,        lblOrjinalKodu, lblGrupKodu, pnlArama};
    for (QWidget *control : controls)
        targets.addControl(control->objectName(), control);
}

void SearchPage::loadFilterLists() {
    m_filters->loadAtWindowShow();
}

ProductCursor &SearchPage::resultCursor() const {
    return *m_cursor;
}

DataGridRow SearchPage::currentProduct() const {
    // An empty row while no result is open.
    if (!m_resultOpen)
        return {};
    return DataGridRow(&grdArama->rows(), grdArama->currentRow());
}

bool SearchPage::vrtkontrol() const {
    // Any non-empty text box, any list with text, a stock state chosen (the blank item included),
    // or any checked box counts as a criterion.
    for (const QLineEdit *box :
         {edtHizliArama, edtGrupKodu, edtOrjinalKodu, edtMuadil, edtTamamlayici})
        if (!box->text().isEmpty())
            return true;
    for (const QComboBox *list : {cmbAna, cmbAlt1, cmbAlt2, cmbMarka, cmbModel, cmbAracMarka})
        if (!list->currentText().isEmpty())
            return true;
    return cmbDurum->currentIndex() >= 0 || chkKmp->isChecked() || chkYeni->isChecked() ||
           chkLDYedek->isChecked();
}

QString SearchPage::statementText() const {
    return SearchStore::statementText(m_listeProsedur);
}

SearchStore::Criteria SearchPage::searchCriteria() const {
    SearchStore::Criteria criteria;
    // The main group matches its sub groups too, so it goes as a pattern.
    criteria.anaGrup = cmbAna->currentIndex() <= 0
                           ? QString()
                           : FilterLists::itemValue(cmbAna, cmbAna->currentIndex()) + u'%';
    criteria.altGrup1 = FilterLists::itemValue(cmbAlt1, cmbAlt1->currentIndex());
    // Typed codes replace both group-list values, whatever the lists show.
    if (m_typedGroupCodes) {
        criteria.anaGrup = edtOrjinalKodu->text();
        criteria.altGrup1 = edtGrupKodu->text();
    }
    const TProgramUser &user = m_session.user();
    criteria.metin = edtHizliArama->text();
    criteria.marka = cmbMarka->currentText();
    // The customer code comes from the logged-in user, not from the panel.
    criteria.cariKod = user.CariKodu;
    criteria.altGrup2 = FilterLists::itemValue(cmbAlt2, cmbAlt2->currentIndex());
    criteria.aracMarka = cmbAracMarka->currentText();
    criteria.aracModel = cmbModel->currentText();
    criteria.muadil = edtMuadil->text();
    criteria.tamamlayici = edtTamamlayici->text();
    // The blank stock-state item passes its single space as the value.
    criteria.stokDurum = FilterLists::itemValue(cmbDurum, cmbDurum->currentIndex());
    criteria.kmp = chkKmp->isChecked();
    criteria.yeni = chkYeni->isChecked();
    criteria.isPlasiyer = user.isRepresentative();
    return criteria;
}

QVariantMap SearchPage::searchParameters() const {
    return SearchStore::parameters(searchCriteria());
}

QString SearchPage::criteriaText() const {
    // For example, quick text ABC with Kampanya checked gives "[Hızlı Arama]->{ABC}
    // [Kampanya]->{x} ".
    QString text;
    const auto add = [&text](const QString &caption, const QString &value) {
        if (!value.isEmpty())
            text += part(caption, value);
    };
    add(QStringLiteral("Hızlı Arama"), edtHizliArama->text());
    add(QStringLiteral("Araç Marka"), cmbAracMarka->currentText());
    add(QStringLiteral("Araç Model"), cmbModel->currentText());
    // Index 0, the blank item, is left out of the text.
    if (cmbDurum->currentIndex() > 0)
        add(QStringLiteral("Stok Durumu"), cmbDurum->currentText());
    add(QStringLiteral("Tedarikçi"), cmbMarka->currentText());
    add(QStringLiteral("Ana Ürün Grubu"), cmbAna->currentText());
    add(QStringLiteral("Alt Ürün Grubu 1"), cmbAlt1->currentText());
    add(QStringLiteral("Alt Ürün Grubu 2"), cmbAlt2->currentText());
    if (chkKmp->isChecked())
        add(QStringLiteral("Kampanya"), QStringLiteral("x"));
    if (chkYeni->isChecked())
        add(QStringLiteral("Yeni"), QStringLiteral("x"));
    add(QStringLiteral("Muadil"), edtMuadil->text());
    add(QStringLiteral("Orjinal Kodu"), edtOrjinalKodu->text());
    add(QStringLiteral("Grup Kodu"), edtGrupKodu->text());
    return text;
}

QString SearchPage::notFoundMessage() const {
    QString message;
    // Only brand, campaign, new and quick text make a message. With only quick text ABC it reads "
    // ABC aramalı  ürün bulunamadı.. ". A search by, say, vehicle make alone gives an empty
    // message, and actBulExecute then shows none.
    if (!cmbMarka->currentText().isEmpty())
        message = cmbMarka->currentText() + QStringLiteral(" Markalı ");
    if (chkKmp->isChecked())
        message += QStringLiteral(" Kampanyalı ");
    if (chkYeni->isChecked())
        message += QStringLiteral(" Yeni ");
    if (!edtHizliArama->text().isEmpty())
        message += u' ' + edtHizliArama->text() + QStringLiteral(" aramalı ");
    if (!message.isEmpty())
        message += QStringLiteral(" ürün bulunamadı.. ");
    return message;
}

TArama SearchPage::currentCriteria() const {
    // The history keeps neither the main and sub-group lists nor the equivalence group.
    TArama search;
    search.Hizli = edtHizliArama->text();
    search.Kmp = chkKmp->isChecked();
    search.Yeni = chkYeni->isChecked();
    search.Tedarikci = cmbMarka->currentText();
    search.AracMarka = cmbAracMarka->currentText();
    search.AracModel = cmbModel->currentText();
    search.StokDurumu = cmbDurum->currentIndex();
    search.GrupKodu = edtGrupKodu->text();
    search.OrjinalKodu = edtOrjinalKodu->text();
    return search;
}

void SearchPage::actBulExecute() {
    // The button cannot be clicked again while the search runs.
    btnBul->setEnabled(false);
    // Whatever happens below, the button works again and the wait window goes.
    const auto finish = qScopeGuard([this] {
        btnBul->setEnabled(true);
        m_shell.hideWaitWindow();
    });
    // Read before showPage: the focus moves to the quick-search box only when the page was not
    // already on show.
    const bool wasShown = searchPageShown();
    m_shell.showPage(PageNames::StokListesi);
    if (!wasShown)
        edtHizliArama->setFocus();

    // With ZEVHost the connection check is skipped. A failed check returns without a message of
    // its own, and the guard still re-enables Bul.
    if (!m_session.properties().ZEVHost && !m_session.dataModule().BaglantiKontrol())
        return;
    if (!vrtkontrol()) {
        m_session.dialogs().uyari(kNoCriterion, Dialogs::Dikkat);
        return;
    }
    openResult();
    // No rows: a message when notFoundMessage has one, and the focus goes back to the box. With
    // rows, the focus goes to the grid.
    if (grdArama->rowCount() == 0) {
        const QString message = notFoundMessage();
        if (!message.isEmpty())
            m_session.dialogs().uyari(message, Dialogs::Dikkat);
        edtHizliArama->setFocus();
    } else {
        grdArama->view()->setFocus();
    }
    // Every search that ran is logged, empty results included.
    AramaLogla();
    // An equivalence search is not one the user typed: the history does not keep it.
    if (edtMuadil->text().isEmpty())
        AramaSakla();
    // The next "<" starts again from the most recent search.
    m_history.restart();
}

void SearchPage::openResult() {
    // The old result closes first, so listeners get resultClosed before the new one.
    closeResult();
    // The query runs before m_openingResult is set. If it throws, the result stays closed.
    const db::RowSet rows =
        SearchStore(m_session.dataModule().dbSirket).search(m_listeProsedur, searchCriteria());
    m_openingResult = true;
    const auto opened = qScopeGuard([this] { m_openingResult = false; });
    // Row changes the grid reports while loading are suppressed by m_openingResult.
    grdArama->setRows(rows);
    m_resultOpen = true;
    // A single notice once the rows are in and m_resultOpen is true.
    emit currentProductChanged(currentProduct());
}

void SearchPage::closeResult() {
    // m_resultOpen goes false first, so currentProduct is already empty for anything that reacts
    // to the clear.
    m_resultOpen = false;
    m_openingResult = true;
    const auto closed = qScopeGuard([this] { m_openingResult = false; });
    grdArama->clear();
    emit resultClosed();
}

void SearchPage::AramaLogla() {
    const TProgramUser &user = m_session.user();
    SearchStore::LogEntry entry;
    entry.kullId = user.actorCode();
    entry.terminalNo = user.TerninalNo;
    entry.kisit1 = criteriaText();
    entry.sonuc = grdArama->rowCount();
    // The session's active time, in minutes of a time of day; see activeMinutes.
    entry.aktifSure = activeMinutes(m_session.tmrAktif);
    SearchStore(m_session.dataModule().dbSirket).log(entry);
}

void SearchPage::AramaSakla() {
    m_history.AramaSakla(currentCriteria());
}

void SearchPage::AramaGeriYukle(const TArama &search) {
    // Only the fields TArama keeps are restored. The group lists and the equivalence group stay as
    // they are.
    edtHizliArama->setText(search.Hizli);
    chkKmp->setChecked(search.Kmp);
    chkYeni->setChecked(search.Yeni);
    setListText(cmbMarka, search.Tedarikci);
    // The make first: its change brings the models the model text is chosen from.
    setListText(cmbAracMarka, search.AracMarka);
    setListText(cmbModel, search.AracModel);
    // A stored -1 clears the state list.
    cmbDurum->setCurrentIndex(search.StokDurumu);
    edtGrupKodu->setText(search.GrupKodu);
    edtOrjinalKodu->setText(search.OrjinalKodu);
}

void SearchPage::actTemizleExecute() {
    for (QLineEdit *box : {edtHizliArama, edtMuadil, edtTamamlayici, edtGrupKodu, edtOrjinalKodu})
        box->clear();
    cmbMarka->setCurrentIndex(-1);
    cmbAracMarka->setCurrentIndex(-1);
    for (QCheckBox *box : {chkKmp, chkYeni, chkLDYedek})
        box->setChecked(false);
    for (QComboBox *list : {cmbModel, cmbAna, cmbDurum, cmbAlt2})
        list->setCurrentIndex(-1);
    // Model and sub-group items depend on the chosen make and main group, so they are removed, not
    // just deselected.
    cmbAlt1->clear();
    cmbModel->clear();
    closeResult();
    m_shell.showPage(PageNames::StokListesi);
    edtHizliArama->setFocus();
    m_history.restart();
}

void SearchPage::btnOncekiClick() {
    // Only fills in the criteria; the user runs the search with Bul.
    AramaGeriYukle(m_history.stepBack());
}

void SearchPage::btnGorunumClick() {
    // Without a criterion the view is not switched.
    if (!vrtkontrol()) {
        m_session.dialogs().uyari(kNoCriterion, Dialogs::Dikkat);
        return;
    }
    // The view flips, then the search runs again with the other procedure.
    setView(m_view == View::List ? View::Catalogue : View::List);
    actBulExecute();
}

void SearchPage::setView(View view) {
    m_view = view;
    const bool catalogue = view == View::Catalogue;
    // The picture column is rewritten in place by SearchGridColumns::showPicture or showIcon.
    grdArama->changeColumn(QString::fromLatin1(SearchGridColumns::kPicture),
                           catalogue ? &SearchGridColumns::showPicture
                                     : &SearchGridColumns::showIcon);
    btnGorunum->setText(catalogue ? kToList : kToCatalogue);
    btnGorunum->setProperty("tag", int(view));
    m_listeProsedur = catalogue ? kCatalogueProcedure : kListProcedure;
}

void SearchPage::ackHizliAramaExecute() {
    m_shell.showPage(PageNames::StokListesi);
    edtHizliArama->setFocus();
    // What the user types next replaces the last search text instead of joining it.
    edtHizliArama->selectAll();
}

void SearchPage::lblTedarikciClick() {
    // When the Workbench does not serve a brand list, the click does nothing.
    if (!m_workbench.serves(Workbench::Request::BrandList))
        return;
    // Once the brand list closes, a search runs if a brand is chosen. This also happens when
    // showBrandList throws, and the exception is then rethrown for ErrorBoundary.
    const auto searchForChosenBrand = [this] {
        if (!cmbMarka->currentText().isEmpty())
            actBulExecute();
    };
    try {
        m_workbench.showBrandList();
    } catch (...) {
        searchForChosenBrand();
        throw;
    }
    searchForChosenBrand();
}

void SearchPage::customerChanged() {
    // While the basket is on show, the basket reads itself for the new customer.
    if (m_shell.currentPageName() == PageNames::Sepet)
        return;
    // With criteria, the search runs again, since the customer code is one of them; without any,
    // the page is cleared.
    if (vrtkontrol())
        actBulExecute();
    else
        actTemizleExecute();
}

void SearchPage::applySettings(const PageSettings &settings) {
    // Grid colours apply even before the settings are loaded; an invalid colour keeps the grid's
    // own.
    DataGridStyle style = grdArama->gridStyle();
    const auto take = [](QColor &target, const QColor &colour) {
        if (colour.isValid())
            target = colour;
    };
    take(style.firstRow, settings.grid.firstRow);
    take(style.nextRow, settings.grid.nextRow);
    take(style.headerText, settings.grid.headerText);
    take(style.selection, settings.grid.selection);
    take(style.selectionText, settings.grid.selectionText);
    grdArama->setGridStyle(style);
    if (!settings.loaded)
        return;

    const QStringList states = SearchGridColumns::stockStatusColumns();
    const QStringList balances = SearchGridColumns::balanceColumns();
    // Depot i's caption goes to both its status column and its balance column, for at most three
    // depots.
    for (int depot = 0; depot < states.size() && depot < settings.stockStatusCaptions.size();
         ++depot) {
        grdArama->setColumnCaption(states.at(depot), settings.stockStatusCaptions.at(depot));
        grdArama->setColumnCaption(balances.at(depot), settings.stockStatusCaptions.at(depot));
    }
    const QStringList discounts = SearchGridColumns::discountColumns();
    for (int rate = 0; rate < discounts.size() && rate < settings.discountCaptions.size(); ++rate)
        grdArama->setColumnCaption(discounts.at(rate), settings.discountCaptions.at(rate));

    // Typed group codes take the place of the group lists.
    m_typedGroupCodes = settings.profile.typedGroupCodes;
    if (m_typedGroupCodes) {
        cmbAna->hide();
        cmbAlt1->hide();
    }
    const RoleSwitches &roles = settings.roles;
    // The role switch can only show the export entry; it never hides it here.
    if (roles.searchAndBasketExcelExport)
        mnExcelAktar->setVisible(true);
    const bool balancesServed = m_workbench.serves(Workbench::Request::OrderBalances);
    mnStokSiparisBakiye->setVisible(roles.stockBalanceMenus && balancesServed);
    mnCariSiparisBakiye->setVisible(roles.stockBalanceMenus && balancesServed);
    // Run again so that entries not served stay hidden whatever the settings just showed.
    hideUnservedMenuEntries();
}

std::function<void()> SearchPage::guarded(void (SearchPage::*operation)()) {
    // Each handler runs inside ErrorBoundary with this page's sender name.
    return ErrorBoundary::slot(m_session, kSender, [this, operation] { (this->*operation)(); });
}

void SearchPage::hideUnservedMenuEntries() {
    // Entries whose work is done by a part of the program that is not there stay out of
    // sight, whatever a profile or a column switch says.
    const auto keepServed = [this](QAction *action, Workbench::Request request) {
        if (!m_workbench.serves(request))
            action->setVisible(false);
    };
    keepServed(mnTakipListesineEkle, Workbench::Request::WatchList);
    keepServed(amamlaycrnleriGster1, Workbench::Request::Complements);
    keepServed(mnCariBazdaStokHareket, Workbench::Request::StockMovements);
    keepServed(mnStokHareket, Workbench::Request::StockMovements);
    keepServed(mnStokSiparisBakiye, Workbench::Request::OrderBalances);
    keepServed(mnCariSiparisBakiye, Workbench::Request::OrderBalances);
}

QList<WorkPage::WindowAction> SearchPage::windowActions() {
    // Names of the window's shortcut actions, each paired with the handler it runs.
    QList<WindowAction> actions{
        {QStringLiteral("actTemizle"),
         [this] {
             actTemizleExecute();
         }},
        {QStringLiteral("actHizliArama"),
         [this] {
             ackHizliAramaExecute();
         }},
        {QStringLiteral("actResimGoster"),
         [this] {
             actResimGosterExecute();
         }},
        {QStringLiteral("actMuadil"),
         [this] {
             equivalentsShortcut();
         }},
        {QStringLiteral("actStokKoduKopyala"),
         [this] {
             copyShortcut();
         }},
    };
    // The movement shortcuts exist only when the Workbench serves stock movements.
    if (m_workbench.serves(Workbench::Request::StockMovements)) {
        actions.append({QStringLiteral("actCariBazdaStokHareket"), [this] {
                            customerMovementsShortcut();
                        }});
        actions.append({QStringLiteral("actStokHareket"), [this] {
                            movementsShortcut();
                        }});
    }
    return actions;
}

void SearchPage::equivalenceSearch(const QString &groupId) {
    // Clears every criterion, puts the group into the hidden edtMuadil and searches. The scope
    // guard empties it afterwards, even if the search throws. Because edtMuadil is non-empty while
    // actBulExecute runs, the search is not pushed into the history.
    actTemizleExecute();
    edtMuadil->setText(groupId);
    const auto emptied = qScopeGuard([this] { edtMuadil->clear(); });
    actBulExecute();
}

void SearchPage::grdAramaViewCellDblClick(int row, const QString &columnName) {
    // Ignored without an open result, or for a row out of range.
    if (!m_resultOpen || row < 0 || row >= grdArama->rowCount())
        return;
    if (columnName == QLatin1String(SearchGridColumns::kPicture)) {
        openPicturesOf(row);
    } else if (columnName == QLatin1String("muadil")) {
        // A muadil count of 0 or less means no equivalents.
        if (resultText(row, QStringLiteral("muadil")).toInt() <= 0)
            return;
        const QString group = resultText(row, QStringLiteral("muadil_kod"));
        // Without the equivalents window the group is shown as a search of its members.
        if (m_session.properties().MuadilUygulama &&
            m_workbench.serves(Workbench::Request::Equivalents)) {
            // One flag per name of stockColumns, in its order; a column the grid lacks counts as
            // not shown.
            QList<bool> shown;
            for (const QString &column : SearchGridColumns::stockColumns())
                shown.append(grdArama->column(column) && grdArama->column(column)->visible);
            m_workbench.showEquivalents(group, shown);
        } else {
            equivalenceSearch(group);
        }
    } else if (columnName == QLatin1String("tamamlayici") &&
               m_workbench.serves(Workbench::Request::Complements)) {
        if (resultText(row, QStringLiteral("tamamlayici")).toInt() == 1)
            m_workbench.showComplements(resultText(row, QStringLiteral("stok_kodu")));
    } else {
        // Any other column opens the order line. This includes tamamlayici when complements are
        // not served.
        m_workbench.SiparisEkleAc(resultText(row, QStringLiteral("stok_kodu")), kOrigin);
    }
}

void SearchPage::grdAramaViewKeyDown() {
    // Always reads the search grid's current row, even when Enter came from the OEM grid.
    if (hasRows())
        m_workbench.SiparisEkleAc(resultText(grdArama->currentRow(), QStringLiteral("stok_kodu")),
                                  kOrigin);
}

void SearchPage::openPicturesOf(int row) {
    // Acts only when IMG reads "1". The row becomes current, so the pictures window starts from
    // it.
    if (resultText(row, QStringLiteral("IMG")).trimmed() != QLatin1String("1"))
        return;
    grdArama->setCurrentRow(row);
    m_workbench.showProductPictures(resultText(row, QStringLiteral("stok_kodu")),
                                    resultText(row, QStringLiteral("stok_adi")), m_cursor.get());
}

void SearchPage::addToWatchListClick() {
    if (hasRows())
        m_workbench.addToWatchList(
            resultText(grdArama->currentRow(), QStringLiteral("stok_kodu")));
}

void SearchPage::columnSettingsClick() {
    m_shell.showColumnSettings();
}

void SearchPage::actResimGosterExecute() {
    // Acts only while the search page is on show and a row is focused.
    if (searchPageShown() && hasRows())
        openPicturesOf(grdArama->currentRow());
}

void SearchPage::MuadilleriniGster1Click() {
    if (!hasRows())
        return;
    const int row = grdArama->currentRow();
    // Acts only when muadil reads exactly 1.
    if (resultText(row, QStringLiteral("muadil")).toInt() == 1)
        equivalenceSearch(resultText(row, QStringLiteral("muadil_kod")));
}

void SearchPage::amamlaycrnleriGster1Click() {
    if (!hasRows())
        return;
    const int row = grdArama->currentRow();
    if (resultText(row, QStringLiteral("tamamlayici")).toInt() == 1)
        m_workbench.showComplements(resultText(row, QStringLiteral("stok_kodu")));
}

void SearchPage::exportClick() {
    GridExport::SaveToExcel(*grdArama, m_session.dialogs());
}

void SearchPage::customerMovementsClick() {
    if (hasRows())
        m_workbench.showStockMovements(
            resultText(grdArama->currentRow(), QStringLiteral("stok_kodu")), true);
}

void SearchPage::movementsClick() {
    if (hasRows())
        m_workbench.showStockMovements(
            resultText(grdArama->currentRow(), QStringLiteral("stok_kodu")), false);
}

void SearchPage::mmStokKoduKopyalaClick() {
    DataGrid *grid = grdArama;
    // When the Workbench serves it and reports that it copied a basket stock code, nothing more is
    // done.
    if (m_workbench.serves(Workbench::Request::CopyBasketStockCode) &&
        m_workbench.copyBasketStockCode())
        return;
    // The OEM grid is used when the window's focus is inside it.
    if (m_oemGrid && m_oemGrid->isAncestorOf(window()->focusWidget()))
        grid = m_oemGrid;
    if (!grid || grid->currentRow() < 0)
        return;
    // Copies the display text of the current cell of the chosen grid, whatever column that is.
    QGuiApplication::clipboard()->setText(
        grid->displayText(grid->currentRow(), grid->currentColumnName()));
}

void SearchPage::productOrderBalancesClick() {
    if (hasRows())
        m_workbench.showOrderBalances(
            resultText(grdArama->currentRow(), QStringLiteral("stok_kodu")), false);
}

void SearchPage::customerOrderBalancesClick() {
    if (hasRows())
        m_workbench.showOrderBalances(
            resultText(grdArama->currentRow(), QStringLiteral("stok_kodu")), true);
}

void SearchPage::equivalentsShortcut() {
    triggerFromShortcut(MuadilleriniGster1);
}

void SearchPage::copyShortcut() {
    // On the basket page the copy runs directly; elsewhere it needs a result grid to have the
    // focus.
    if (m_shell.currentPageName() == PageNames::Sepet)
        mmStokKoduKopyalaClick();
    else
        triggerFromShortcut(mmStokKoduKopyala);
}

void SearchPage::customerMovementsShortcut() {
    triggerFromShortcut(mnCariBazdaStokHareket);
}

void SearchPage::movementsShortcut() {
    triggerFromShortcut(mnStokHareket);
}

void SearchPage::triggerFromShortcut(QAction *action) {
    // The shortcut of a hidden or disabled entry does nothing, and neither does one pressed
    // outside the result grids.
    if (action->isVisible() && action->isEnabled() && resultGridsHaveFocus())
        action->trigger();
}

bool SearchPage::searchPageShown() const {
    // True only while the shell shows the Arama page.
    return m_shell.currentPageName() == PageNames::Arama;
}

bool SearchPage::resultGridsHaveFocus() const {
    const QWidget *focused = window()->focusWidget();
    if (!focused)
        return false;
    // The OEM grid counts as a result grid too, when one is attached.
    return grdArama->isAncestorOf(focused) || (m_oemGrid && m_oemGrid->isAncestorOf(focused));
}

bool SearchPage::hasRows() const {
    // Needs an open result, at least one row and a focused row.
    return m_resultOpen && grdArama->rowCount() > 0 && grdArama->currentRow() >= 0;
}

QString SearchPage::resultText(int row, const QString &field) const {
    const db::RowSet &rows = grdArama->rows();
    const int position = rows.fieldIndex(field);
    // An out-of-range row or a missing field gives an empty string.
    if (row < 0 || row >= rows.rowCount() || position < 0)
        return {};
    return rows.rows().at(row).value(position).toString();
}

void SearchPage::aboutToShow() {
    // On showing, the page hands the keyboard to the quick-search box.
    edtHizliArama->setFocus();
}

bool SearchPage::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // Only controls registered by followVisibility have a label; any other widget looks up
        // null.
        if (QLabel *label = m_labelOf.value(watched))
            label->setVisible(event->type() == QEvent::ShowToParent);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter is consumed, so the criterion's own handling and the default button never see it.
        if (enter && m_enterSearches.contains(qobject_cast<QWidget *>(watched))) {
            actBulExecute();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        // A double click selects the whole quick-search text rather than one word.
        if (watched == edtHizliArama) {
            edtHizliArama->selectAll();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == lblTedarikci &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            lblTedarikciClick();
            return true;
        }
        break;
    case QEvent::FocusIn:
        // While the grid has the focus, Enter belongs to the grid's rows, not to "Bul".
        if (watched == grdArama->view())
            btnBul->setDefault(false);
        break;
    case QEvent::FocusOut:
        if (watched == grdArama->view())
            btnBul->setDefault(true);
        break;
    default:
        break;
    }
    // Everything not consumed above goes on to the base class.
    return QWidget::eventFilter(watched, event);
}
