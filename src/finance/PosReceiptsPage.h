#pragma once

#include "ui/WorkPage.h"

#include <QWidget>

class DataGrid;
class Session;

// "Pos Makbuzları": the card-payment receipts of the current account, read each time the page
// is shown, the newest one focused.
class PosReceiptsPage : public WorkPage {
    Q_OBJECT

public:
    explicit PosReceiptsPage(Session &session, QWidget *parent = nullptr);

    void pageShow();
    // "Sanal Pos Makbuz" and a double click: the receipt of the focused row in the preview;
    // nothing on an empty list.
    void printReceipt();

    DataGrid *grdMakbuz;

protected:
    void aboutToShow() override;

private:
    Session &m_session;
};
