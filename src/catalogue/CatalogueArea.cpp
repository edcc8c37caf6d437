/*
 * Builds the catalogue's pages, hands each one to the shell and wires the pages to one another and
 * to the workbench. The OEM page is created before the search page, because the search page takes
 * the OEM grid and the OEM page reads the search result's cursor. Other areas reach the search and
 * the pictures only through the callbacks registered here, and those callbacks capture this
 * object.
 */
#include "CatalogueArea.h"

#include "KatalogPage.h"
#include "OemNumbersPage.h"
#include "ProductInfoPanel.h"
#include "SearchPage.h"
#include "TfrmResim.h"
#include "stock/LegendStrip.h"
#include "stock/StockGridDressing.h"
#include "stock/StockHints.h"
#include "ui/DataGrid.h"
#include "ui/PageNames.h"
#include "ui/Session.h"
#include "ui/Shell.h"
#include "ui/Workbench.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

CatalogueArea::CatalogueArea(Session &session, Shell &shell, Workbench &workbench)
    : m_session(session), m_shell(shell), m_workbench(workbench) {
    m_katalogPage = new KatalogPage(session);
    shell.addPage(m_katalogPage);
    // Using the page as the connection's context ends the connection when the page is destroyed.
    QObject::connect(m_katalogPage, &KatalogPage::showRequested, m_katalogPage,
                     [this] { m_shell.showPage(PageNames::Katalog); });

    m_oemPage = new OemNumbersPage(session);
    shell.addPage(m_oemPage);
    QObject::connect(
        m_oemPage, &OemNumbersPage::orderEntryRequested, m_oemPage,
        [this](const QString &code) { m_workbench.SiparisEkleAc(code, QStringLiteral("liste")); });

    installSearchPage();

    workbench.serveProductPictures(
        [this](const QString &stokKodu, const QString &stokAdi, ProductCursor *list) {
            TfrmResim::open(m_session, stokKodu, stokAdi, list, m_shell.dialogParent());
        });
    // Shows the stock list page, then clears the search before setting the text and brand and
    // running the find, so earlier entries are cleared before the new ones are set.
    workbench.serveSearch([this](const QString &text, const QString &brand) {
        m_shell.showPage(PageNames::StokListesi);
        m_searchPage->actTemizleExecute();
        m_searchPage->edtHizliArama->setText(text);
        m_searchPage->cmbMarka->setCurrentText(brand);
        m_searchPage->actBulExecute();
    });
    workbench.serveClearSearch([this] { m_searchPage->actTemizleExecute(); });
}

void CatalogueArea::installSearchPage() {
    m_searchPage = new SearchPage(m_session, m_shell, m_workbench);
    m_shell.addPage(m_searchPage);
    m_legend = new LegendStrip;
    m_searchPage->setLegend(m_legend);
    m_panel = new ProductInfoPanel(m_session);
    m_searchPage->setProductPanel(m_panel);
    m_panel->setResultGrid(m_searchPage->grdArama);
    QObject::connect(m_searchPage, &SearchPage::currentProductChanged, m_panel,
                     [this] { m_panel->qryListeAfterOpen(); });
    QObject::connect(m_searchPage, &SearchPage::resultClosed, m_panel,
                     &ProductInfoPanel::qryListeAfterClose);
    // The OEM page must already exist at this point; its grid and the result cursor are shared
    // between the two pages.
    m_searchPage->attachOemGrid(m_oemPage->grdOem);
    m_oemPage->setResultList(&m_searchPage->resultCursor());

    // What the product grids' hints and colours read, as it stands when they are drawn.
    StockHints::Context context{
        m_session.dataModule().dbSirket,
        m_session.user(),
        m_session.properties(),
        m_shell.pageSettings(),
        m_session.dialogs(),
        [this](std::exception_ptr error) {
            m_session.handleError(error, QStringLiteral("SearchPage"));
        },
        [this] { return m_legend->callCaption(); },
    };
    StockGridDressing::dressSearchGrid(*m_searchPage->grdArama, context);
    m_panel->registerLayoutTargets(m_shell.layoutTargets());

    // The legend and the product panel live on the search page and follow its settings.
    QObject::connect(m_searchPage, &WorkPage::settingsApplied, m_legend,
                     [this](const PageSettings &settings) { m_legend->applySettings(settings); });
    QObject::connect(m_searchPage, &WorkPage::settingsApplied, m_panel,
                     [this](const PageSettings &settings) { m_panel->applySettings(settings); });
    QObject::connect(m_shell.windowAction(QStringLiteral("actUrunBilgileri")), &QAction::triggered,
                     m_panel, [this] { m_panel->toggleVisible(); });
}

void CatalogueArea::loadFilterLists() {
    // Before login nothing is read, and the lists stay as they are.
    if (m_session.loggedIn)
        m_searchPage->loadFilterLists();
}
