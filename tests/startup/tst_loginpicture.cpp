/*
 * Tests LoginPicture: builtIn gives a fixed picture 370 pixels wide, and load either returns it or
 * fetches a picture from a base address into Media/Giris.jpg under a given directory. init starts
 * a LocalHttpServer on a local port for every test, and jpeg makes small solid-colour pictures
 * whose sizes differ from the built-in one. That size difference shows which picture load
 * returned. Every failure path must return the built-in picture and leave an earlier kept file as
 * it was.
 */
#include "LocalHttpServer.h"
#include "startup/LoginPicture.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

namespace {

// Encodes a filled image as JPEG into a byte array through an in-memory QBuffer, so no file is
// needed.
QByteArray jpeg(const QSize &size, const QColor &colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

} // namespace

// The login picture: built in, or fetched from the distributor's site into Media/Giris.jpg, with
// every failure on the way falling back to the built-in one without a word.
class TestLoginPicture : public QObject {
    Q_OBJECT

private slots:
    void init();
    void builtInPicture();
    void notAskedForMeansNoRequest();
    void fetchedPictureIsKeptAndShown();
    void redirectedPicture();
    void failures_data();
    void failures();

private:
    // The path load writes to under the temporary directory.
    QString mediaFile() const { return m_dir->filePath("Media/Giris.jpg"); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LocalHttpServer> m_server;
};

void TestLoginPicture::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->listen());
}

void TestLoginPicture::builtInPicture() {
    const QPixmap picture = LoginPicture::builtIn();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.width(), 370);
    // The width is fixed at 370, while the height may be anywhere from 300 to 364.
    QVERIFY(picture.height() >= 300 && picture.height() <= 364);
    // address appends "/zev/giris.jpg" without merging slashes, so a base ending in "/" gives
    // "//".
    QCOMPARE(LoginPicture::address("https://www.velmora.com.tr/"),
             QString("https://www.velmora.com.tr//zev/giris.jpg"));
}

void TestLoginPicture::notAskedForMeansNoRequest() {
    m_server->setResponse(200, jpeg(QSize(12, 8), Qt::red));
    // With false, load must not even connect. The 2000 is the timeout in milliseconds.
    const QPixmap picture = LoginPicture::load(false, m_server->url("/"), m_dir->path(), 2000);
    QCOMPARE(picture.size(), LoginPicture::builtIn().size());
    QCOMPARE(m_server->connectionCount(), 0);
    QVERIFY(!QFile::exists(mediaFile()));
}

void TestLoginPicture::fetchedPictureIsKeptAndShown() {
    const QByteArray bytes = jpeg(QSize(12, 8), Qt::red);
    m_server->setResponse(200, bytes, {{"Content-Type", "image/jpeg"}});
    const QPixmap picture = LoginPicture::load(true, m_server->url("/"), m_dir->path(), 2000);
    QCOMPARE(picture.size(), QSize(12, 8));
    // The check, then the download.
    QCOMPARE(m_server->requests().size(), 2);
    for (const LocalHttpServer::Request &request : m_server->requests())
        QCOMPARE(request.path(), QByteArray("/zev/giris.jpg"));
    QFile kept(mediaFile());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
}

void TestLoginPicture::redirectedPicture() {
    const QByteArray bytes = jpeg(QSize(20, 10), Qt::blue);
    // Any path but the final one gets a 302 to it, so the 20 by 10 size proves load followed the
    // redirect.
    m_server->setHandler([&](const LocalHttpServer::Request &request) {
        LocalHttpServer::Response response;
        if (request.path() == "/resim/giris.jpg") {
            response.body = bytes;
        } else {
            response.status = 302;
            response.headers = {{"Location", m_server->url("/resim/giris.jpg").toLatin1()}};
        }
        return response;
    });
    const QPixmap picture = LoginPicture::load(true, m_server->url("/"), m_dir->path(), 2000);
    QCOMPARE(picture.size(), QSize(20, 10));
}

void TestLoginPicture::failures_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("mediaIsAFile");
    QTest::newRow("not found") << 404 << QByteArray("yok") << false << false;
    QTest::newRow("moved permanently") << 301 << QByteArray() << false << false;
    // A 200 whose body is not an image still falls back.
    QTest::newRow("a page instead of a picture")
        << 200 << QByteArray("<html>bakımdayız</html>") << false << false;
    QTest::newRow("no answer") << 200 << QByteArray() << true << false;
    // A plain file named Media blocks creating the directory, so the fetched picture cannot be
    // written.
    QTest::newRow("picture that cannot be kept")
        << 200 << jpeg(QSize(12, 8), Qt::red) << false << true;
}

void TestLoginPicture::failures() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, silent);
    QFETCH(bool, mediaIsAFile);

    // What was fetched before stays when a later fetch fails.
    const QByteArray earlier = jpeg(QSize(6, 6), Qt::green);
    if (mediaIsAFile) {
        QFile blocker(m_dir->filePath("Media"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir(m_dir->path()).mkpath("Media"));
        QFile file(mediaFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    m_server->setSilent(silent);
    m_server->setResponse(status, body);
    // The shorter 500 ms timeout keeps the no-answer row short.
    const QPixmap picture = LoginPicture::load(true, m_server->url("/"), m_dir->path(), 500);
    QCOMPARE(picture.size(), LoginPicture::builtIn().size());
    if (!mediaIsAFile) {
        QFile file(mediaFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    }
}

QTEST_MAIN(TestLoginPicture)
#include "tst_loginpicture.moc"
