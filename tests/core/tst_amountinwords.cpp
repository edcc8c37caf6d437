/*
 * Checks AmountInWords::text, which spells an amount in upper-case Turkish words run together,
 * with ".TL " after the lira part and ".KR " after the kuruş part. Mode 0 gives both parts joined
 * by " / ", mode 1 only the lira and mode 2 only the kuruş; a zero part leaves its words empty.
 * The kuruş are the first two decimals, cut rather than rounded, and are taken from the decimal
 * amount meant rather than from its binary approximation.
 */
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
    // One thousand drops BİR, but 21000 and 101000 keep BİR before BİN.
    QTest::newRow("one thousand without one") << 1000.0 << 1 << QStringLiteral("BİN.TL ");
    QTest::newRow("thousand one hundred") << 1100.0 << 1 << QStringLiteral("BİNYÜZ.TL ");
    QTest::newRow("twenty-one thousand") << 21000.0 << 1 << QStringLiteral("YİRMİBİRBİN.TL ");
    QTest::newRow("hundred and one thousand") << 101000.0 << 1 << QStringLiteral("YÜZBİRBİN.TL ");
    QTest::newRow("decimals beyond two are cut")
        << 10.999 << 0 << QStringLiteral("ON.TL / DOKSANDOKUZ.KR ");
    // A single decimal digit counts as tens of kuruş, so ,5 is fifty kuruş, not five.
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

    // Sums and products whose binary value lies just below the amount meant: the kuruş come
    // from the amount, not from the binary noise; real third decimals are still cut.
    QTest::newRow("0,7 + 0,1") << 0.7 + 0.1 << 0 << QStringLiteral(".TL / SEKSEN.KR ");
    QTest::newRow("0,3 - 0,1") << 0.3 - 0.1 << 2 << QStringLiteral("YİRMİ.KR ");
    QTest::newRow("1 - 0,9") << 1.0 - 0.9 << 2 << QStringLiteral("ON.KR ");
    QTest::newRow("8,2 + 0,1") << 8.2 + 0.1 << 0 << QStringLiteral("SEKİZ.TL / OTUZ.KR ");
    QTest::newRow("4,35 x 100") << 4.35 * 100 << 0 << QStringLiteral("DÖRTYÜZOTUZBEŞ.TL / .KR ");
    // 0.57 × 100 is 56.99999999999999 in binary and must still spell fifty-seven lira.
    QTest::newRow("0,57 x 100") << 0.57 * 100 << 1 << QStringLiteral("ELLİYEDİ.TL ");
    QTest::newRow("2,675 keeps its third decimal cut")
        << 2.675 << 0 << QStringLiteral("İKİ.TL / ALTMIŞYEDİ.KR ");
    // Cut, not rounded: 0,995 would round up to one lira but gives 99 kuruş.
    QTest::newRow("0,995 is not rounded up")
        << 0.995 << 0 << QStringLiteral(".TL / DOKSANDOKUZ.KR ");
    QTest::newRow("tiny amount") << 0.00001 << 0 << QStringLiteral(".TL / .KR ");
    // A thirteen-digit lira part still leaves its two kuruş digits, 45, exact.
    QTest::newRow("fifteen digits with kurus")
        << 1234567890123.45 << 2 << QStringLiteral("KIRKBEŞ.KR ");
}

void TestAmountInWords::text() {
    QFETCH(double, amount);
    QFETCH(int, mode);
    QFETCH(QString, words);
    // The comparison is exact, so the trailing blank after .TL or .KR is part of every expected
    // text.
    QCOMPARE(AmountInWords::text(amount, mode), words);
}

QTEST_APPLESS_MAIN(TestAmountInWords)
#include "tst_amountinwords.moc"
