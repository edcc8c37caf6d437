#pragma once

#include "ui/WorkPage.h"

#include <QWidget>

class QPushButton;
class Session;
class WebView;

// "Sanal Pos 2": the payment site of the second payment system, opened for the current
// customer each time the page is shown or refreshed.
class PosSecondSystemPage : public WorkPage {
    Q_OBJECT

public:
    explicit PosSecondSystemPage(Session &session, QWidget *parent = nullptr);

    void pageShow();

    WebView *WebBrowserPos2;
    QPushButton *btnYenile2;

protected:
    void aboutToShow() override;

private:
    Session &m_session;
};
