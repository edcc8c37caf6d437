/*
 * Builds a stack of top-level work pages, each either a placeholder or a holder of a tab widget
 * whose inner pages are placeholders, plus a browser page with a reload button. addPage and
 * createTeccatPage fill three records together: every page and inner page by object name, their
 * order, and the top-level page each sits on. A top-level page is its own top page, which is how
 * the other methods tell top pages from inner pages. setPageContent swaps a placeholder note for
 * real content, and isPlaceholder and isUnbuilt find what is still unfilled. pageShown and
 * placesChanged report a change of the visible page or of an inner tab.
 */
#include "WorkArea.h"

#include "ui/WebView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Object name of the note that marks an unfilled page; the note is found and deleted by this name.
const QString placeholderName = QStringLiteral("lblHazirlaniyor");

QLabel *placeholderNote(QWidget *parent) {
    auto *note = new QLabel(QStringLiteral("Bu bölüm hazırlanıyor."), parent);
    note->setObjectName(placeholderName);
    note->setAlignment(Qt::AlignCenter);
    QPalette grey = note->palette();
    grey.setColor(QPalette::WindowText, QColor(0x8a, 0x8a, 0x8a));
    note->setPalette(grey);
    QFont larger = note->font();
    larger.setPixelSize(14);
    note->setFont(larger);
    return note;
}

} // namespace

// The order of these calls fixes the stack indices, and "tabArama" at index 0 is the page shown
// first.
WorkArea::WorkArea(QWidget *parent) : QStackedWidget(parent) {
    setObjectName(QStringLiteral("pgcWorkArea"));

    addPage("tabArama",
            {{"Stok Listesi", "tabStokListesi"}, {"OEM Numaraları", "tabOemNumaralari"}});
    addPage("tabSepet");
    addPage("tabSiparis", {{"Onaylanmamış Siparişler", "tabOnaylanmamisSiparis"},
                           {"Onaylanmış Siparişler", "tabOnaylanmisSiparis"},
                           {"Takip Edilecek Stok Listesi", "tabTakipListesi"},
                           {"Sipariş Bakiyeleri", "tabSiparisBakiyeleri"}});
    addPage("tabStok", {{"Bugün Giren Ürünler", "tabBugunGiren"},
                        {"En Çok Satan Ürünler", "tabEnCokSatan"},
                        {"Marka Satış Analizi", "tabMarkaSatis"}});
    addPage("tabKampanya", {{"Dosyalar", "tabDosyalar"}});
    // A third field of true starts that inner page with its tab hidden, here "Kazanılan Puanlar".
    addPage("tabFinans", {{"Cari Hareket", "tabCariHareket"},
                          {"Beklemedeki Evrak Listesi", "tabEvrakListesi"},
                          {"BA / BS", "tabBaBs"},
                          {"Banka Hesapları", "tabBankaHesaplari"},
                          {"Kazanılan Puanlar", "tabKazanilanPuanlar", true}});
    createTeccatPage();
    addPage("tabKatalog");
    addPage("tabPlasiyer", {{"Plasiyer Sipariş Analiz", "tabPlsSiparisAnaliz"},
                            {"Plasiyer Bildirim Ekranı", "tabPlsBildirim"},
                            {"Tahsilat Listesi", "tabPlsTahsilat"},
                            {"Hareketsiz Stok", "tabPlsHareketsizStok"},
                            {"Fiyatı Değişen Ürünler", "tabPlsFiyatDegisen"},
                            {"Müşteri Sipariş Bakiyeleri", "tabPlsMusteriBakiye"},
                            {"Takip Listesi Kontrol", "tabPlsTakipKontrol"},
                            {"Sanal POS Raporu", "tabPlsSanalPos"},
                            {"Plasiyer Prim Hesabı", "tabPlsPrim"},
                            {"Bölge Yaşlandırma Listesi", "tabPlsBolgeYaslandirma"},
                            {"Marka Satış Analizi", "tabPlsMarkaSatis"},
                            {"Tahsilat ve İade Analizi", "tabPlsTahsilatIade"},
                            {"Arama Sorgulama", "tabPlsAramaSorgulama"},
                            {"Online Müşteri", "tabPlsOnlineMusteri"},
                            {"Bekleyen İrsaliyeler", "tabPlsBekleyenIrsaliye"}});
    addPage("tabSatisDestek", {{"Sipariş Onay", "tabSdSiparisOnay"},
                               {"Sipariş Bakiye İşlemleri", "tabSdBakiyeIslemleri"},
                               {"Sevke Hazır", "tabSdSevkeHazir"},
                               {"Sevk Edilemeyen", "tabSdSevkEdilemeyen"},
                               {"Tüm Plasiyer Prim Hesabı", "tabSdTumPrim"},
                               {"Kritik Stok Raporu", "tabSdKritikStok"},
                               {"Marka Satiş Analizi", "tabSdMarkaSatis"},
                               {"BA - BS", "tabSdBaBs"},
                               {"İşlemler", "tabSdIslemler"}});
    addPage("tabOemFiyat");
    addPage("tabOemWeb");
    addPage("tabSanalPOS", {{"Sanal Pos Duyuru", "tabPosDuyuru"},
                            {"Sanal Pos İşlem", "tabPos"},
                            {"Sanal Pos 2", "tabPos2", true},
                            {"Pos Makbuzları", "tabPosMakbuz"}});

    // Each change of the shown page reports the page's object name, then a change of places.
    connect(this, &QStackedWidget::currentChanged, this, [this](int index) {
        if (QWidget *shown = widget(index))
            emit pageShown(shown->objectName());
        emit placesChanged();
    });
    setCurrentIndex(0);
}

QWidget *WorkArea::createPlaceholderPage(const QString &objectName, QWidget *parent) {
    auto *page = new QWidget(parent);
    page->setObjectName(objectName);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(placeholderNote(page));
    return page;
}

// With no inner pages the page itself is a placeholder; otherwise it holds a tab widget of
// placeholder inner pages. Inner names are recorded before the top name, so the order lists inner
// pages ahead of their page.
QWidget *WorkArea::addPage(const char *objectName, std::initializer_list<InnerPage> inner) {
    const QString name = QLatin1String(objectName);
    QWidget *page = nullptr;
    if (inner.size() == 0) {
        page = createPlaceholderPage(name, this);
    } else {
        page = new QWidget(this);
        page->setObjectName(name);
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *tabs = new QTabWidget(page);
        // "tabArama" holds "pgcArama".
        tabs->setObjectName(QStringLiteral("pgc") + name.mid(3));
        tabs->setDocumentMode(true);
        layout->addWidget(tabs);
        // A change of inner tab also counts as a change of places.
        connect(tabs, &QTabWidget::currentChanged, this, &WorkArea::placesChanged);
        for (const InnerPage &innerPage : inner) {
            const QString innerName = QLatin1String(innerPage.objectName);
            QWidget *content = createPlaceholderPage(innerName, tabs);
            const int index = tabs->addTab(content, QString::fromUtf8(innerPage.caption));
            tabs->setTabVisible(index, !innerPage.hidden);
            // Each inner page points to the page that holds it.
            m_pages.insert(innerName, content);
            m_pageOrder.append(innerName);
            m_topPageOf.insert(innerName, page);
        }
    }
    addWidget(page);
    m_pages.insert(name, page);
    m_pageOrder.append(name);
    // A top-level page points to itself.
    m_topPageOf.insert(name, page);
    return page;
}

// The browser page is built complete, without a placeholder, and is recorded as its own top page
// like the others.
QWidget *WorkArea::createTeccatPage() {
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabTeccat"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *bar = new QHBoxLayout;
    btnSayfayiYenile = new QPushButton(QStringLiteral("Sayfayı Yenile"), page);
    btnSayfayiYenile->setObjectName(QStringLiteral("btnSayfayiYenile"));
    bar->addWidget(btnSayfayiYenile);
    bar->addStretch();
    layout->addLayout(bar);
    wbTeccat = new WebView(page);
    wbTeccat->setObjectName(QStringLiteral("wbTeccat"));
    layout->addWidget(wbTeccat, 1);
    connect(btnSayfayiYenile, &QPushButton::clicked, wbTeccat, &WebView::reload);
    addWidget(page);
    m_pages.insert(page->objectName(), page);
    m_pageOrder.append(page->objectName());
    m_topPageOf.insert(page->objectName(), page);
    return page;
}

QWidget *WorkArea::page(const QString &objectName) const {
    return m_pages.value(objectName);
}

bool WorkArea::setInnerPageVisible(const QString &objectName, bool visible) {
    QWidget *inner = page(objectName);
    // For an inner page this finds the tab widget of its page; a top-level or unknown name gives
    // index -1, so false.
    QTabWidget *tabs = inner ? innerPages(topPage(objectName)->objectName()) : nullptr;
    const int index = tabs ? tabs->indexOf(inner) : -1;
    if (index < 0)
        return false;
    tabs->setTabVisible(index, visible);
    return true;
}

bool WorkArea::isInnerPageVisible(const QString &objectName) const {
    QWidget *inner = page(objectName);
    QTabWidget *tabs = inner ? innerPages(topPage(objectName)->objectName()) : nullptr;
    const int index = tabs ? tabs->indexOf(inner) : -1;
    return index >= 0 && tabs->isTabVisible(index);
}

// nullptr for an unknown name.
QWidget *WorkArea::topPage(const QString &objectName) const {
    return m_topPageOf.value(objectName);
}

QTabWidget *WorkArea::innerPages(const QString &pageName) const {
    QWidget *shown = page(pageName);
    // Only a top-level page has inner pages, so an inner page's name gives nullptr.
    if (!shown || topPage(pageName) != shown)
        return nullptr;
    // Direct children only, so a tab widget inside content put on the page is not taken for the
    // inner pages.
    return shown->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

bool WorkArea::bringInnerPageForward(const QString &objectName) {
    QWidget *target = page(objectName);
    QWidget *outer = topPage(objectName);
    // False for an unknown name and for a top-level page, which has no tab to bring forward.
    if (!target || outer == target)
        return false;
    // Not null here: only addPage records inner pages, always inside a tab widget of their page.
    QTabWidget *tabs = innerPages(outer->objectName());
    const int index = tabs->indexOf(target);
    // A hidden inner page stays hidden until its work area shows it.
    if (!tabs->isTabVisible(index))
        return false;
    tabs->setCurrentIndex(index);
    return true;
}

bool WorkArea::showPage(const QString &objectName) {
    QWidget *target = page(objectName);
    if (!target)
        return false;
    // The result is ignored: for a hidden inner page the current tab stays, but its page is still
    // shown.
    bringInnerPageForward(objectName);
    setCurrentWidget(topPage(objectName));
    return true;
}

QString WorkArea::currentPageName() const {
    return currentWidget() ? currentWidget()->objectName() : QString();
}

// The holder is the widget whose layout takes content: a top-level page without inner pages, or an
// inner page.
QWidget *WorkArea::contentHolder(const QString &objectName) const {
    QWidget *target = page(objectName);
    // Pages with inner pages are filled inner page by inner page.
    if (!target || innerPages(objectName))
        return nullptr;
    if (objectName == QStringLiteral("tabTeccat"))
        return nullptr; // the browser page is complete
    return target;
}

bool WorkArea::setPageContent(const QString &objectName, QWidget *content) {
    QWidget *holder = contentHolder(objectName);
    if (!holder || !content)
        return false;
    // Deletes the placeholder note if it is still there; a later call finds none and adds the new
    // content below what is already there.
    delete holder->findChild<QWidget *>(placeholderName, Qt::FindDirectChildrenOnly);
    content->setParent(holder);
    holder->layout()->addWidget(content);
    return true;
}

// True only while the holder still has its note; pages holding inner pages and the browser page
// always give false.
bool WorkArea::isPlaceholder(const QString &objectName) const {
    QWidget *holder = contentHolder(objectName);
    return holder &&
           holder->findChild<QWidget *>(placeholderName, Qt::FindDirectChildrenOnly) != nullptr;
}

bool WorkArea::isUnbuilt(const QString &objectName) const {
    // A page with inner pages is unbuilt only while every inner page is still a placeholder; one
    // filled inner page makes it built.
    if (QTabWidget *tabs = innerPages(objectName)) {
        for (int index = 0; index < tabs->count(); ++index) {
            if (!isPlaceholder(tabs->widget(index)->objectName()))
                return false;
        }
        return true;
    }
    return isPlaceholder(objectName);
}

// On show only when its top-level page is current and, for an inner page, its tab is the current
// one.
bool WorkArea::isOnShow(const QString &objectName) const {
    QWidget *target = page(objectName);
    QWidget *outer = topPage(objectName);
    if (!target || currentWidget() != outer)
        return false;
    if (outer == target)
        return true;
    return innerPages(outer->objectName())->currentWidget() == target;
}

// Names in the order recorded, with each page's inner pages listed before it.
QStringList WorkArea::pageNames() const {
    return m_pageOrder;
}
