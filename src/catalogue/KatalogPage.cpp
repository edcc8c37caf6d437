/*
 * Shows the catalogue list beside an embedded browser and opens a catalogue's address when its row
 * is double-clicked. The list is read on each showing while a user is logged in, or directly when
 * the button is pressed with the page already on show.
 */
#include "KatalogPage.h"

#include "KatalogStore.h"
#include "ui/DataGrid.h"
#include "ui/PageNames.h"
#include "ui/Session.h"
#include "ui/WebView.h"

#include <QHBoxLayout>
#include <QSplitter>

KatalogPage::KatalogPage(Session &session, QWidget *parent)
    : WorkPage(PageNames::Katalog, parent), m_session(session) {
    setObjectName(QStringLiteral("pnlKataloglar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(m_splitter);

    view_kataloglar = new DataGrid(m_splitter);
    view_kataloglar->setObjectName(QStringLiteral("view_kataloglar"));
    // The address column is hidden but stays in the rows, where the double-click reads it.
    GridColumn address = GridColumn::text(QStringLiteral("katalogadres"), QStringLiteral("Adres"),
                                          QStringLiteral("katalogadres"));
    address.visible = false;
    view_kataloglar->setColumns(
        {GridColumn::text(QStringLiteral("katalogisim"), QStringLiteral("Katalog Adresleri"),
                          QStringLiteral("katalogisim"), 200),
         address});
    WebBrowserKatalog = new WebView(m_splitter);
    WebBrowserKatalog->setObjectName(QStringLiteral("WebBrowserKatalog"));
    m_splitter->addWidget(view_kataloglar);
    m_splitter->addWidget(WebBrowserKatalog);
    // Only the browser grows when the splitter widens; the list starts at 230 pixels and the
    // browser at 800.
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({230, 800});

    connect(view_kataloglar, &DataGrid::cellDoubleClicked, this,
            &KatalogPage::view_kataloglarDblClick);
}

void KatalogPage::actKatalogExecute() {
    const KatalogStore store(m_session.dataModule().dbSirket);
    view_kataloglar->setRows(store.catalogues());
}

void KatalogPage::btnKatalogClick() {
    // Coming on show reads the list; a page already on show reads it here.
    if (onShow())
        actKatalogExecute();
    else
        emit showRequested();
}

void KatalogPage::aboutToShow() {
    if (m_session.loggedIn)
        actKatalogExecute();
}

void KatalogPage::view_kataloglarDblClick() {
    const int row = view_kataloglar->currentRow();
    if (row < 0)
        return;
    db::RowSet rows = view_kataloglar->rows();
    // The grid's rows are positioned on the focused row before the address is read from them.
    rows.seek(row);
    WebBrowserKatalog->navigate(rows.text(QStringLiteral("katalogadres")));
}
