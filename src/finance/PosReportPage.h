#pragma once

#include "ui/WorkPage.h"

#include <QWidget>

class DataGrid;
class QDateEdit;
class QPushButton;
class Session;

// "Sanal POS Raporu": the card payments of the representative's customers between two days.
class PosReportPage : public WorkPage {
    Q_OBJECT

public:
    explicit PosReportPage(Session &session, QWidget *parent = nullptr);

    // "Getir": reads the payments of the chosen days; nothing while nobody is logged in.
    void btnGetirClick();

    QDateEdit *edtBaslangic;
    QDateEdit *edtBitis;
    QPushButton *btnGetir;
    DataGrid *grdSanalPos;

private:
    Session &m_session;
};
