#pragma once

#include "ui/WorkPage.h"

#include <QWidget>

class QLabel;
class QPushButton;
class Session;
class WebView;

// "Sanal Pos İşlem": every showing records a direct payment request and opens the payment site
// for it, in the page's browser or in the system's browser when the settings say so. An order
// that has just opened the page for its own request marks it, and that showing is skipped.
class PosPaymentPage : public WorkPage {
    Q_OBJECT

public:
    explicit PosPaymentPage(Session &session, QWidget *parent = nullptr);

    // The show step, also run by "Sayfayı Yenile".
    void pageShow();
    // An order sends the user to pay for `address`: the next show step is skipped.
    void openForOrder(const QString &address);
    // After login: with the external browser the page's own browser and button give way to a
    // note.
    void applyExternalSetting();
    bool skipMark() const { return m_skip; }

    WebView *WebBrowserPos;
    QPushButton *btnYenile;
    QLabel *lblTarayici;

signals:
    // The main window brings the page forward.
    void showRequested();

protected:
    void aboutToShow() override;

private:
    void open(const QString &address);

    Session &m_session;
    bool m_skip = false;
};
