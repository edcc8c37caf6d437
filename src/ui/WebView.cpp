/*
 * Creates the browser engine lazily: navigate starts a QWebEngineView on the first valid address
 * and adds it to the stacked layout. A file-level flag, set by clearCacheOnFirstUse, makes the
 * first engine of the process clear the HTTP cache. The flag is then reset, so later views keep
 * the cache.
 */
#include "WebView.h"

#include <QCoreApplication>
#include <QStackedLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <unistd.h>

WebView::WebView(QWidget *parent) : QWidget(parent), m_layout(new QStackedLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
}

WebView::~WebView() = default;

void WebView::prepareProcess() {
    // The engine's sandbox refuses to run as root (kiosk installs, virtual displays).
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt WebEngine needs context sharing set before the application object exists, which is why
    // this call belongs in prepareProcess.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

namespace {
bool cacheClearArmed = false;
} // namespace

void WebView::clearCacheOnFirstUse() {
    cacheClearArmed = true;
}

bool WebView::cacheClearPending() {
    return cacheClearArmed;
}

void WebView::startEngine() {
    m_view = new QWebEngineView(this);
    if (cacheClearArmed) {
        cacheClearArmed = false;
        m_view->page()->profile()->clearHttpCache();
    }
    m_view->setObjectName(QStringLiteral("webEngine"));
    connect(m_view, &QWebEngineView::loadFinished, this, &WebView::loadFinished);
    m_layout->addWidget(m_view);
}

void WebView::navigate(const QString &address) {
    // The trimmed text is read as a user would type it, so a bare host name gets a scheme. An
    // empty or invalid result returns before anything is recorded or the engine starts.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    if (!url.isValid() || address.trimmed().isEmpty())
        return;
    // The address is recorded as given, without trimming.
    m_requested.append(address);
    if (!m_view)
        startEngine();
    m_view->load(url);
}

void WebView::reload() {
    if (m_view)
        m_view->reload();
}

QUrl WebView::currentUrl() const {
    return m_view ? m_view->url() : QUrl();
}
