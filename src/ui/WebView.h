#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

class QStackedLayout;
class QWebEngineView;

// An embedded browser. The browser engine starts only when the first address is asked for, so
// windows that hold a web view open as fast as any other.
class WebView : public QWidget {
    Q_OBJECT

public:
    explicit WebView(QWidget *parent = nullptr);
    ~WebView() override;

    // Loads an address; an empty or unreadable address loads nothing.
    void navigate(const QString &address);
    // Loads the current page again; nothing before the first address.
    void reload();

    // Every address asked for, in order.
    const QStringList &requestedAddresses() const { return m_requested; }
    QUrl currentUrl() const;
    // False until an address has been asked for: the engine has not started yet.
    bool engineStarted() const { return m_view != nullptr; }

    // Sets up what the browser engine needs from the process; call before the application
    // object is created.
    static void prepareProcess();
    // Each run starts with an empty browser cache: the first engine of the run clears it
    // before it loads anything, so a run that shows no web page never starts the engine.
    static void clearCacheOnFirstUse();
    static bool cacheClearPending();

signals:
    void loadFinished(bool ok);

private:
    void startEngine();

    QStackedLayout *m_layout;
    QWebEngineView *m_view = nullptr;
    QStringList m_requested;
};
