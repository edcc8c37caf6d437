#include "core/AmountInWords.h"

#include <QtTest>

class TestAmountInWords : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
};

void TestAmountInWords::text_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("words");

    QTest::newRow("lira and kurus")
        << 1234.56 << 0 << QStringLiteral("BİNİKİYÜZOTUZDÖRT.TL / ELLİALTI.KR ");
    QTest::newRow("no kurus") << 100.0 << 0 << QStringLiteral("YÜZ.TL / .KR ");
    QTest::newRow("lira only") << 2000000.05 << 1 << QStringLiteral("İKİMİLYON.TL ");
    QTest::newRow("kurus only") << 2000000.05 << 2 << QStringLiteral("BEŞ.KR ");
    QTest::newRow("one thousand without one") << 1000.0 << 1 << QStringLiteral("BİN.TL ");
    QTest::newRow("thousand one hundred") << 1100.0 << 1 << QStringLiteral("BİNYÜZ.TL ");
    QTest::newRow("twenty-one thousand") << 21000.0 << 1 << QStringLiteral("YİRMİBİRBİN.TL ");
    QTest::newRow("hundred and one thousand") << 101000.0 << 1 << QStringLiteral("YÜZBİRBİN.TL ");
    QTest::newRow("decimals beyond two are cut")
        << 10.999 << 0 << QStringLiteral("ON.TL / DOKSANDOKUZ.KR ");
    QTest::newRow("one kurus digit is ten kurus")
        << 7.5 << 0 << QStringLiteral("YEDİ.TL / ELLİ.KR ");
    QTest::newRow("zero") << 0.0 << 0 << QStringLiteral(".TL / .KR ");
    QTest::newRow("one") << 1.0 << 1 << QStringLiteral("BİR.TL ");
    QTest::newRow("every digit word")
        << 987654321.0 << 1
        << QStringLiteral("DOKUZYÜZSEKSENYEDİMİLYONALTIYÜZELLİDÖRTBİNÜÇYÜZYİRMİBİR.TL ");
    QTest::newRow("billions and trillions")
        << 3004000000000.0 << 1 << QStringLiteral("ÜÇTRİLYONDÖRTMİLYAR.TL ");
    QTest::newRow("quadrillions") << 2e15 << 1 << QStringLiteral("İKİKATRİLYON.TL ");
    QTest::newRow("sixty and seventy") << 60070.0 << 1 << QStringLiteral("ALTMIŞBİNYETMİŞ.TL ");
}

void TestAmountInWords::text() {
    QFETCH(double, amount);
    QFETCH(int, mode);
    QFETCH(QString, words);
    QCOMPARE(AmountInWords::text(amount, mode), words);
}

QTEST_APPLESS_MAIN(TestAmountInWords)
#include "tst_amountinwords.moc"
