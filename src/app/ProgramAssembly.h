#pragma once

#include "ordering/OrderSubmission.h"
#include "startup/LoginServices.h"
#include "ui/StockHints.h"

#include <memory>

class BasketPage;
class KatalogPage;
class PosPaymentPage;
class SearchPage;
class OemNumbersPage;
class ProgramWorkbench;
class Session;
class TFormArkaplan;
class TfrmListeMain;
class TfrmPreloader;

// Puts one run of the program together: the main window, the data module on the company
// database, the wait window and the dimming background, in that order, with the login and the
// first-show steps that belong to no single work area.
class ProgramAssembly {
public:
    struct Options {
        // Nobody can type a password: the run stays before the login, and the error window
        // leaves the decision to the log.
        bool unattended = false;
        LoginServices login;
    };

    ProgramAssembly(Session &session, Options options);
    ~ProgramAssembly();
    ProgramAssembly(const ProgramAssembly &) = delete;
    ProgramAssembly &operator=(const ProgramAssembly &) = delete;

    TfrmListeMain &mainWindow() const { return *m_mainWindow; }
    TfrmPreloader &waitWindow() const { return *m_preloader; }
    ProgramWorkbench &workbench() const { return *m_workbench; }
    KatalogPage *katalogPage() const { return m_katalogPage; }
    OemNumbersPage *oemPage() const { return m_oemPage; }
    BasketPage *basketPage() const { return m_basketPage; }
    SearchPage *searchPage() const { return m_searchPage; }
    PosPaymentPage *posPage() const { return m_posPage; }
    // "Sipariş Gönder" of the basket page.
    OrderSubmission::Outcome sendOrder();

private:
    void wireFirstShow();
    // The work areas' pages in the main window's places.
    void createPages();
    void createBasketPage();
    void createSearchPage();
    void createPosPages();
    // What the product grids' hints and colours read, as it stands when they are drawn.
    StockHints::Context hintContext() const;

    Session &m_session;
    Options m_options;
    std::unique_ptr<TfrmListeMain> m_mainWindow;
    std::unique_ptr<TfrmPreloader> m_preloader;
    std::unique_ptr<TFormArkaplan> m_background;
    std::unique_ptr<ProgramWorkbench> m_workbench;
    KatalogPage *m_katalogPage = nullptr; // owned by its page
    OemNumbersPage *m_oemPage = nullptr;
    BasketPage *m_basketPage = nullptr;
    SearchPage *m_searchPage = nullptr;
    PosPaymentPage *m_posPage = nullptr;
};
