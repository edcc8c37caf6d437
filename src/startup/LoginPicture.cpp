/*
 * Picks the login window's picture. When the web picture is wanted and the distributor's address
 * passes a probe, the picture is downloaded, saved under the program folder and read back from
 * that file. Any failure along the way falls back to the built-in resource. The download blocks
 * the caller in a local event loop that ignores user input.
 */
#include "LoginPicture.h"

#include "StartupResources.h"
#include "core/NetworkProbe.h"

#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

QString LoginPicture::address(const QString &companyWeb) {
    return companyWeb + QStringLiteral("/zev/giris.jpg");
}

QPixmap LoginPicture::builtIn() {
    // The ":/" path resolves only after the compiled-in resources are registered, which
    // ensureLoaded does once.
    StartupResources::ensureLoaded();
    return QPixmap(StartupResources::loginPicturePath(), "JPEG");
}

QPixmap LoginPicture::load(bool fromWeb, const QString &companyWeb, const QString &programFolder,
                           int timeoutMs) {
    if (fromWeb) {
        const QString url = address(companyWeb);
        // When the probe fails, no download is started and the built-in picture is used at once.
        if (NetworkProbe::urlCheck(url, timeoutMs)) {
            const QPixmap fetched = download(url, programFolder, timeoutMs);
            if (!fetched.isNull())
                return fetched;
        }
    }
    return builtIn();
}

QPixmap LoginPicture::download(const QString &address, const QString &programFolder,
                               int timeoutMs) {
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(address)};
    // AlwaysNetwork bypasses any cached copy, so a picture changed on the site is fetched anew.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The timer bounds the wait even when the transfer timeout does not fire; whichever comes
    // first quits the loop.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // A reply that has already finished will not emit finished again, so the loop is entered only
    // while it is still running.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    const QByteArray data = ok ? reply->readAll() : QByteArray();
    // Stops a transfer still running when the time-out quit the loop; its data has already been
    // dropped by then.
    reply->abort();
    reply->deleteLater();
    if (data.isEmpty())
        return {};

    // A page in place of the picture must not replace a good picture kept from before.
    QImage image;
    if (!image.loadFromData(data))
        return {};
    const QDir folder(programFolder);
    if (!folder.mkpath(QLatin1String(kMediaFolder)))
        return {};
    // QSaveFile writes to a temporary file and replaces Giris.jpg only on commit, so a failed
    // write leaves the earlier file as it was.
    QSaveFile file(folder.filePath(QLatin1String(kMediaFolder) + u'/' + QLatin1String(kFileName)));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return {};
    QPixmap shown;
    // The picture shown is read back from the saved file, not made from the downloaded bytes.
    if (!shown.load(file.fileName()))
        return {};
    return shown;
}
