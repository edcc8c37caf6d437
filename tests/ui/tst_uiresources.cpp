/*
 * Checks the UiResources helpers and Utilities::TimeToMinute through data-driven slots, where
 * QtTest runs each slot once for every row its matching _data function adds. PNG loading must read
 * a whole image whatever the stream's current position, and give a null image for wrong bytes, no
 * bytes or an unopened device. Resources are found by a name and type pair and come back as raw
 * bytes, and a pair that matches nothing throws AppError. Minute conversion drops seconds and maps
 * an invalid time to zero.
 */
#include "core/AppError.h"
#include "core/Utilities.h"
#include "ui/UiResources.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QtTest>

// Pictures from data streams and compiled-in resources, and the minutes of a time.
class TestUiResources : public QObject {
    Q_OBJECT

private slots:
    void pngFromAStreamReadFromItsStart();
    void pngFromABadStreamIsEmpty_data();
    void pngFromABadStreamIsEmpty();
    void resourceBytes();
    void missingResourceIsAnError_data();
    void missingResourceIsAnError();
    void timeToMinute_data();
    void timeToMinute();
};

// The image is written into one buffer and read back through a second buffer over the same bytes
// that starts at the end. The size matches only if PNGLoadImage rewinds the stream before
// decoding.
void TestUiResources::pngFromAStreamReadFromItsStart() {
    QImage original(12, 7, QImage::Format_RGB32);
    original.fill(Qt::red);
    QByteArray bytes;
    QBuffer writer(&bytes);
    writer.open(QIODevice::WriteOnly);
    QVERIFY(original.save(&writer, "PNG"));
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    stream.seek(bytes.size()); // left at its end by an earlier reader
    const QImage image = UiResources::PNGLoadImage(stream);
    QCOMPARE(image.size(), QSize(12, 7));
}

// Each row must give a null image instead of throwing: bytes with the wrong signature, no bytes at
// all, and a buffer that was never opened.
void TestUiResources::pngFromABadStreamIsEmpty_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("open");
    QTest::newRow("not a picture") << QByteArray("GIF89a....") << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("closed stream") << QByteArray("x") << false;
}

void TestUiResources::pngFromABadStreamIsEmpty() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, open);
    QBuffer stream(&bytes);
    if (open)
        stream.open(QIODevice::ReadOnly);
    QVERIFY(UiResources::PNGLoadImage(stream).isNull());
}

void TestUiResources::resourceBytes() {
    // The "ui" type holds SVG text, so the bytes begin with the opening tag.
    const QByteArray bytes = UiResources::GetResourceAsPointer("icons/uyari.svg", "ui");
    QVERIFY(bytes.startsWith("<svg"));
    // The alert sound is a wave resource of its own.
    const QByteArray sound = UiResources::GetResourceAsPointer("ses_wav", "wave");
    QVERIFY(sound.startsWith("RIFF"));
    // Bytes 8 to 11 of a RIFF header name the form type, so this checks that the resource holds a
    // whole wave file.
    QCOMPARE(sound.mid(8, 4), QByteArray("WAVE"));
}

// Each row gets one half of the pair wrong, so a name that exists under another type still has to
// fail.
void TestUiResources::missingResourceIsAnError_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("no such name") << "icons/yok.svg"
                                  << "ui";
    QTest::newRow("no such type") << "icons/uyari.svg"
                                  << "wave";
}

void TestUiResources::missingResourceIsAnError() {
    QFETCH(QString, name);
    QFETCH(QString, type);
    QVERIFY_THROWS_EXCEPTION(AppError, UiResources::GetResourceAsPointer(name, type));
}

// Worked rows: 1:30:59 gives 1*60+30 = 90 with the seconds ignored, 23:59 gives 1439, and a
// default QTime gives 0.
void TestUiResources::timeToMinute_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("minutes");
    QTest::newRow("midnight") << QTime(0, 0) << 0;
    QTest::newRow("seconds dropped") << QTime(1, 30, 59) << 90;
    QTest::newRow("last minute") << QTime(23, 59) << 1439;
    QTest::newRow("no time") << QTime() << 0;
}

void TestUiResources::timeToMinute() {
    QFETCH(QTime, time);
    QFETCH(int, minutes);
    QCOMPARE(Utilities::TimeToMinute(time), minutes);
}

QTEST_MAIN(TestUiResources)
#include "tst_uiresources.moc"
