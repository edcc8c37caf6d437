#pragma once

#include "ui/WorkPage.h"

#include <QWidget>

class DataGrid;
class QSplitter;
class Session;
class WebView;

// "Kataloglar": the distributor's outside catalogues, each opened in the page's own browser.
class KatalogPage : public WorkPage {
    Q_OBJECT

public:
    explicit KatalogPage(Session &session, QWidget *parent = nullptr);

    // Reads the list of catalogues again.
    void actKatalogExecute();
    // The tool button "Kataloglar": asks for the page to be shown, then reads the list.
    void btnKatalogClick();
    // Opens the focused catalogue's address in the page's browser; nothing without a row.
    void view_kataloglarDblClick();

    DataGrid *view_kataloglar;
    WebView *WebBrowserKatalog;

signals:
    // The main window brings the page forward.
    void showRequested();

protected:
    // Each showing of the page reads the list again.
    void aboutToShow() override;

private:
    Session &m_session;
    QSplitter *m_splitter;
};
