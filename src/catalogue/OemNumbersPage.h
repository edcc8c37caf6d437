#pragma once

#include "ui/WorkPage.h"

#include <QWidget>

class DataGrid;
class ProductCursor;
class QLabel;
class Session;

// "OEM Numaraları": the OEM numbers of the focused search result, read each time the page is
// shown.
class OemNumbersPage : public WorkPage {
    Q_OBJECT

public:
    explicit OemNumbersPage(Session &session, QWidget *parent = nullptr);

    // The search result (not owned; may be null).
    void setResultList(ProductCursor *list);

    // Runs whenever the page is shown. With a focused result row: its code and name in the
    // caption bars and its OEM numbers in the grid. Otherwise the caption bars are emptied
    // and the grid keeps what it showed.
    void tabOemNumaralariShow();

    QLabel *lblOemStokKodu;
    QLabel *lblOemStokAdi;
    // Its pop-up menu is the search page's to fill.
    DataGrid *grdOem;

signals:
    // Enter in the grid while the result has a focused row: the order-line entry of that row.
    void orderEntryRequested(const QString &stokKodu);

protected:
    void aboutToShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The result's focused row; -1 when there is none.
    int resultRow() const;

    Session &m_session;
    ProductCursor *m_list = nullptr;
};
