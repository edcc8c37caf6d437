#pragma once

#include "ordering/OrderSubmission.h"
#include "startup/LoginServices.h"

#include <memory>

class BasketPage;
class CatalogueArea;
class FinanceArea;
class KatalogPage;
class OemNumbersPage;
class OrderingArea;
class PosPaymentPage;
class SearchPage;
class Session;
class StartupArea;
class TFormArkaplan;
class TfrmListeMain;
class TfrmPreloader;
class Workbench;

// Puts one run of the program together: the main window, the data module on the company
// database, the wait window and the dimming background, in that order; then the work areas,
// each of which puts its pages into the main window and registers what it serves.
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
    Workbench &workbench() const { return *m_workbench; }

    // The areas' pages, for looking at them.
    KatalogPage *katalogPage() const;
    OemNumbersPage *oemPage() const;
    BasketPage *basketPage() const;
    SearchPage *searchPage() const;
    PosPaymentPage *posPage() const;
    // "Sipariş Gönder" of the basket page.
    OrderSubmission::Outcome sendOrder();

private:
    void wireFirstShow();

    Session &m_session;
    Options m_options;
    std::unique_ptr<Workbench> m_workbench;
    std::unique_ptr<TfrmListeMain> m_mainWindow;
    std::unique_ptr<TfrmPreloader> m_preloader;
    std::unique_ptr<TFormArkaplan> m_background;
    std::unique_ptr<StartupArea> m_startup;
    std::unique_ptr<CatalogueArea> m_catalogue;
    std::unique_ptr<OrderingArea> m_ordering;
    std::unique_ptr<FinanceArea> m_finance;
};
