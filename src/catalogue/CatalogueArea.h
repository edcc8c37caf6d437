#pragma once

class KatalogPage;
class LegendStrip;
class OemNumbersPage;
class ProductInfoPanel;
class SearchPage;
class Session;
class Shell;
class Workbench;

// Installs the catalogue: the search page with its legend and product panel, the OEM numbers
// and the catalogue list; serves the pictures, the search and its clearing to the other areas.
class CatalogueArea {
public:
    CatalogueArea(Session &session, Shell &shell, Workbench &workbench);
    CatalogueArea(const CatalogueArea &) = delete;
    CatalogueArea &operator=(const CatalogueArea &) = delete;

    // The brands, vehicle makes and main groups, loaded once when the main window first shows.
    void loadFilterLists();

    // The pages belong to the main window; these are for looking at them.
    SearchPage &searchPage() const { return *m_searchPage; }
    KatalogPage &katalogPage() const { return *m_katalogPage; }
    OemNumbersPage &oemPage() const { return *m_oemPage; }
    ProductInfoPanel &productPanel() const { return *m_panel; }

private:
    void installSearchPage();

    Session &m_session;
    Shell &m_shell;
    Workbench &m_workbench;
    KatalogPage *m_katalogPage = nullptr;
    OemNumbersPage *m_oemPage = nullptr;
    SearchPage *m_searchPage = nullptr;
    LegendStrip *m_legend = nullptr;
    ProductInfoPanel *m_panel = nullptr;
};
