#pragma once

#include "FirstShowSequence.h"
#include "ui/ErrorHandler.h"

#include <QMainWindow>
#include <functional>

class Session;
class QTimer;

// The main window: frame, timers, the start-up steps after the first show and the close
// sequence. The work areas live in their own classes and are placed into it.
class TfrmListeMain : public QMainWindow {
    Q_OBJECT

public:
    // What other parts of the program contribute to the close sequence and the error handler.
    struct Hooks {
        std::function<bool()> sepetDoluMu; // the basket holds rows
        std::function<void()> openBasket;
        std::function<void()> stopKeepAlive; // tmrKontrol of the data module
        std::function<void()> disconnectServiceLink;
        std::function<void()> closeCompanyConnection;
        std::function<void()> storeWindowProperties;
        std::function<void()> closeWaitWindow;
        std::function<void()> connectionCheck; // after a lost connection
        // Shows the error window for an error and returns true when the user chose to end the
        // program; without it the main window shows its own.
        std::function<bool(const ErrorInfo &)> showErrorWindow;
    };

    TfrmListeMain(Session &session, Hooks hooks, QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    FirstShowSequence &firstShow() { return m_firstShow; }

    // The close request: true when the window may close.
    bool FormCloseQuery();
    // Stops timers and links and frees the long-lived objects, in order.
    void ProgramClose();
    // Closes without asking: the logged-in flag is cleared first.
    void forceClose();
    // The program-wide handler for errors that no operation caught.
    void ApplicationException(const ErrorInfo &error);

    QString logFilePath() const;
    // The error window with this error; true when the user chose "Çıkış".
    bool showErrorWindow(const ErrorInfo &error);
    const ErrorHandler &errorHandler() const { return m_errorHandler; }
    QList<QTimer *> timers() const;

    QTimer *tmrSiparisOnay;
    QTimer *TimerPos;
    QTimer *tmrYuruyenYazi;
    QTimer *tmrBanner;
    QTimer *tmrFooter;
    QTimer *tmrReklam2;
    QTimer *tmrReklam;
    QTimer *tmrTakipListesi;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QTimer *createTimer(const char *name, int intervalMs);
    void FormShow();

    Session &m_session;
    Hooks m_hooks;
    FirstShowSequence m_firstShow;
    ErrorHandler m_errorHandler;
    bool m_shown = false;
    bool m_closed = false;
};
