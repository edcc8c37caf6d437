#pragma once

#include "SearchHistory.h"
#include "SearchStore.h"
#include "ui/DataGridRow.h"
#include "ui/WorkPage.h"

#include <QHash>
#include <QKeySequence>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <memory>

class DataGrid;
class FilterLists;
class LayoutTargets;
class ProductCursor;
class GridProductCursor;
class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class Session;
class Shell;
class Workbench;
struct PageSettings;

// The catalogue search page "Stok Listesi": the search panel with its criteria, the result
// grid and its actions, the search log and the last four searches. Everything that belongs to
// another work area goes through the Workbench, what belongs to the main window through Shell.
class SearchPage : public WorkPage {
    Q_OBJECT

public:
    enum class View { List = 0, Catalogue = 1 };

    SearchPage(Session &session, Shell &shell, Workbench &workbench, QWidget *parent = nullptr);
    ~SearchPage() override;

    // Places that other parts of the catalogue fill: the legend strip above the results and
    // the product-information panel under them. The page takes ownership.
    void setLegend(QWidget *legend);
    void setProductPanel(QWidget *panel);
    // The OEM-number grid beside the results shares the result grid's menu, and Enter in it
    // opens the order line of the focused result row.
    void attachOemGrid(DataGrid *grid);

    // The grid and the controls that the column switches and company profiles adjust.
    void registerLayoutTargets(LayoutTargets &targets) override;
    // F3, Ctrl+F, Ctrl+R and the result grid's shortcuts.
    QList<WindowAction> windowActions() override;

    // The brands, vehicle makes and main groups, loaded once when the main window first shows.
    void loadFilterLists();
    FilterLists &filters() const { return *m_filters; }

    // The result list as the picture window browses it.
    ProductCursor &resultCursor() const;
    // The focused result row; invalid when the result is closed or empty.
    DataGridRow currentProduct() const;
    bool isResultOpen() const { return m_resultOpen; }

    // --- Rules, readable without showing the page.
    // At least one criterion is set (hidden controls count too).
    bool vrtkontrol() const;
    // The search statement of the current view.
    QString statementText() const;
    // The criteria of the panel as the search statement takes them.
    SearchStore::Criteria searchCriteria() const;
    // The fourteen parameters of the search statement, by name.
    QVariantMap searchParameters() const;
    // The criteria as the search log records them.
    QString criteriaText() const;
    // The message for a search that found nothing; empty when none is due.
    QString notFoundMessage() const;
    View view() const { return m_view; }
    const QString &ListeProsedur() const { return m_listeProsedur; }
    const SearchHistory &history() const { return m_history; }
    // The criteria the history would keep now.
    TArama currentCriteria() const;
    // Whether the group lists give way to the typed group codes.
    bool typedGroupCodes() const { return m_typedGroupCodes; }

public slots:
    // "Bul": runs the search, shows the rows, logs the search and keeps its criteria.
    void actBulExecute();
    // "Temizle" (F3): clears every criterion and the result.
    void actTemizleExecute();
    // "<": the criteria of the previous search, without searching.
    void btnOncekiClick();
    // Switches between the list and the catalogue view and searches again.
    void btnGorunumClick();
    // Ctrl+F: the search page with the focus in the quick-search box.
    void ackHizliAramaExecute();
    // The brand label: the brand list, then a search when a brand was chosen.
    void lblTedarikciClick();
    // The acting customer changed: the basket reloads, or the search runs again for the new
    // customer, or the page is cleared.
    void customerChanged() override;
    void applySettings(const PageSettings &settings) override;

    // Puts a history entry back into the panel.
    void AramaGeriYukle(const TArama &search);
    // Searches the members of an equivalence group; the history is left as it was.
    void equivalenceSearch(const QString &groupId);

    void grdAramaViewCellDblClick(int row, const QString &columnName);
    // Enter in the result grid (or in the OEM-number grid).
    void grdAramaViewKeyDown();

    // The result grid's menu.
    void addToWatchListClick();
    void columnSettingsClick();
    // "Resim Göster" (Ctrl+R anywhere in the window).
    void actResimGosterExecute();
    void MuadilleriniGster1Click();
    void amamlaycrnleriGster1Click();
    void exportClick();
    void customerMovementsClick();
    void movementsClick();
    void mmStokKoduKopyalaClick();
    void productOrderBalancesClick();
    void customerOrderBalancesClick();

    // The window's Ctrl+D, Ctrl+C, Ctrl+W and Ctrl+Q: they act while the result grid or the
    // OEM-number grid has the focus and their menu entry is shown; Ctrl+C also while the
    // basket page is active.
    void equivalentsShortcut();
    void copyShortcut();
    void customerMovementsShortcut();
    void movementsShortcut();

signals:
    // The result opened or its focused row changed; an invalid row when the result is empty.
    void currentProductChanged(const DataGridRow &row);
    // The result closed (cleared, or about to be read again): nothing is focused any more.
    void resultClosed();

public:
    // The search panel.
    QFrame *pnlArama;
    QLabel *lblHizliArama;
    QLineEdit *edtHizliArama;
    QPushButton *btnBul;
    QPushButton *btnTemizle;
    QPushButton *btnOnceki;
    QPushButton *btnGorunum;
    QLabel *lblTedarikci;
    QComboBox *cmbMarka;
    QLabel *lblAna;
    QComboBox *cmbAna;
    QLabel *lblAlt1;
    QComboBox *cmbAlt1;
    QLabel *lblAlt2;
    QComboBox *cmbAlt2;
    QLabel *lblAracMarka;
    QComboBox *cmbAracMarka;
    QLabel *lblModel;
    QComboBox *cmbModel;
    QLabel *lblDurum;
    QComboBox *cmbDurum;
    QCheckBox *chkKmp;
    QCheckBox *chkYeni;
    QLineEdit *edtMuadil;      // never shown: an equivalence-group id set by the program
    QLineEdit *edtTamamlayici; // never shown: quoted stock codes set by the program
    QLabel *lblOrjinalKodu;
    QLineEdit *edtOrjinalKodu;
    QLabel *lblGrupKodu;
    QLineEdit *edtGrupKodu;
    QCheckBox *chkLDYedek;

    // Banners and the news ticker above the results; empty and hidden until filled.
    QFrame *pnlBanner;
    QFrame *pnlYuruyenYazi;

    DataGrid *grdArama;
    QAction *mnTakipListesineEkle;
    QAction *mnAlanAyarlari;
    QAction *mnResimGoster;
    QAction *MuadilleriniGster1;
    QAction *amamlaycrnleriGster1;
    QAction *mnExcelAktar;
    QAction *mnCariBazdaStokHareket;
    QAction *mnStokHareket;
    QAction *mmStokKoduKopyala;
    QAction *mnStokSiparisBakiye;
    QAction *mnCariSiparisBakiye;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void aboutToShow() override;

private:
    void createPanel();
    void createGrid();
    void createMenu();
    QAction *addMenuAction(QMenu *menu, const char *objectName, const QString &caption,
                           const QKeySequence &keys, bool visible, void (SearchPage::*handler)());
    void followVisibility(QLabel *label, QWidget *control);
    void hideUnservedMenuEntries();
    // A slot that runs an operation of the page and hands its errors to the program's handler.
    std::function<void()> guarded(void (SearchPage::*operation)());

    void AramaSakla();
    void AramaLogla();
    void openResult();
    void closeResult();
    void setView(View view);
    bool searchPageShown() const;
    bool resultGridsHaveFocus() const;
    bool hasRows() const;
    // A field of a result row as text; empty for a row or field that is not there.
    QString resultText(int row, const QString &field) const;
    void openPicturesOf(int row);
    void triggerFromShortcut(QAction *action);

    Session &m_session;
    Shell &m_shell;
    Workbench &m_workbench;
    std::unique_ptr<FilterLists> m_filters;
    std::unique_ptr<GridProductCursor> m_cursor;
    SearchHistory m_history;
    View m_view = View::List;
    QString m_listeProsedur = QStringLiteral("ap_Liste");
    bool m_typedGroupCodes = false;
    bool m_resultOpen = false;
    bool m_openingResult = false;
    DataGrid *m_oemGrid = nullptr;
    QBoxLayout *m_legendPlace = nullptr;
    QBoxLayout *m_productPanelPlace = nullptr;
    QHash<QObject *, QLabel *> m_labelOf;
    QList<QWidget *> m_enterSearches;
};
