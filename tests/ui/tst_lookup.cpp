/*
 * Tests the lookup window TBaseRehberForm, the per-kind settings returned by TRehber::kind, and
 * the RowSetModel that feeds its grid. A form is built on a db::Connection and then given a kind
 * with setKind. Texts are then typed into its fields, and buildStatement is read back as statement
 * text plus named bindings. The statement lines come in a fixed order: the select from the source,
 * one condition per filled field, any added restriction, then ORDER BY. The model tests call
 * setColumns before setRows, with QAbstractItemModelTester checking the model's contract
 * throughout.
 */
#include "db/Connection.h"
#include "ui/RowSetModel.h"
#include "ui/TBaseRehberForm.h"
#include "ui/TRehber.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

// The lookup window: its kinds, the search statement it builds from the typed texts, and its
// layout. What the user types must only ever travel as a bound value.
class TestLookup : public QObject {
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void emptySearchListsTheWholeSourceInOrder();
    void typedTextsAreBoundNeverPasted_data();
    void typedTextsAreBoundNeverPasted();
    void restrictionAndSortFollowTheConditions();
    void layoutOfTheFieldPanel();
    void choosingWithoutRowsDoesNothing();
    void rowSetModel();
    void moneyFieldsOfTheKinds_data();
    void moneyFieldsOfTheKinds();
    void formattedColumnShowsNumbersAsMoney_data();
    void formattedColumnShowsNumbersAsMoney();
};

// Expected settings for each kind, with the fields in the order the form lays them out; rbMarka
// has an empty sort, and rbStok and rbTumAcikSepet have no focus field.
void TestLookup::kinds_data() {
    QTest::addColumn<TRehberListType>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("sort");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("width");
    QTest::newRow("rbCari") << TRehberListType::rbCari << "Cari Rehber"
                            << "VW_CARIBAKIYE where 1=1"
                            << "cari_kod"
                            << QStringList{"cari_kod", "cari_isim", "tel1",          "il",
                                           "ilce",     "BAKIYE_R",  "PLASIYER_KODU", "Kosul_Kodu"}
                            << "cari_kod"
                            << "cari_isim" << 950;
    QTest::newRow("rbStok") << TRehberListType::rbStok << "Stok Rehber"
                            << "vw_liste where 1=1"
                            << "stok_kodu"
                            << QStringList{"stok_kodu", "stok_adi", "grup_kodu", "kod_1", "kod_2"}
                            << "stok_kodu"
                            << "" << 800;
    QTest::newRow("rbTumAcikSepet")
        << TRehberListType::rbTumAcikSepet << "Tüm Plasiyer Açık Sepet Rehberi"
        << "vw_pls_aciksepet where 1=1"
        << "cari_kodu" << QStringList{"cari_kodu",     "cari_isim", "ilce", "il",
                                      "PLASIYER_KODU", "KALEMADET", "TUTAR"}
        << "cari_kodu"
        << "" << 950;
    QTest::newRow("rbBekleyenSip")
        << TRehberListType::rbBekleyenSip << "Bekleyen Sipariş Rehberi"
        << "VW_SIPARIS_TESLIM where 1=1"
        << "sipno" << QStringList{"sipno", "cari_kod", "cari_isim", "Tarih"} << "TARIH DESC"
        << "Tarih" << 700;
    QTest::newRow("rbMuadil") << TRehberListType::rbMuadil << "Muadil Rehberi"
                              << "vw_liste where 1=1"
                              << "MUADIL_GRUP"
                              << QStringList{"stok_kodu", "stok_adi", "grup_kodu",
                                             "kod_1",     "kod_2",    "MUADIL_GRUP"}
                              << "MUADIL_GRUP"
                              << "stok_adi" << 800;
    QTest::newRow("rbTamamlayici")
        << TRehberListType::rbTamamlayici << "Tamamlayıcı Rehberi"
        << "TB_TAMAMLAYICI_URUN WHERE 1=1"
        << "TAMAMLAYICI_ID" << QStringList{"TAMAMLAYICI_ID", "ACIKLAMA"} << "TAMAMLAYICI_ID"
        << "ACIKLAMA" << 500;
    QTest::newRow("rbMarka") << TRehberListType::rbMarka << "Marka Rehberi"
                             << "VW_MARKA where 1=1"
                             << "MARKA" << QStringList{"MARKA"} << ""
                             << "MARKA" << 700;
}

void TestLookup::kinds() {
    QFETCH(TRehberListType, type);
    QFETCH(QString, title);
    QFETCH(QString, source);
    QFETCH(QString, returned);
    QFETCH(QStringList, fields);
    QFETCH(QString, sort);
    QFETCH(QString, focus);
    QFETCH(int, width);
    // Only field names are compared, in order, so reordering a kind's fields fails this test even
    // if the set of names is unchanged.
    const TRehber::Kind kind = TRehber::kind(type);
    QCOMPARE(kind.title, title);
    QCOMPARE(kind.source, source);
    QCOMPARE(kind.returnField, returned);
    QStringList names;
    for (const TRehber::Field &field : kind.fields)
        names.append(field.name);
    QCOMPARE(names, fields);
    QCOMPARE(kind.sort, sort);
    QCOMPARE(kind.focusField, focus);
    QCOMPARE(kind.width, width);
}

// rbMusteri is not in the kinds table, so its source, fields and sort are checked only through
// this statement. With nothing typed, the statement is the comma-joined field list, the source,
// and the ORDER BY line, with no bindings.
void TestLookup::emptySearchListsTheWholeSourceInOrder() {
    db::Connection connection("dbSirket");
    TBaseRehberForm form(connection);
    form.setKind(TRehber::kind(TRehberListType::rbMusteri));
    const TBaseRehberForm::Statement statement = form.buildStatement();
    QCOMPARE(statement.text, QStringLiteral("select cari_kod,cari_isim,KOSUL_KODU from VW_CARI "
                                            "where 1=1\n ORDER BY cari_kod"));
    QVERIFY(statement.bindings.isEmpty());
}

// Each row pairs the typed text with the value expected in the binding. The text is always wrapped
// in % on both sides, and the Turkish letters in the first row are replaced by other characters.
// Quotes, comment marks and the LIKE wildcards % and _ pass through unchanged, and 5000 characters
// are not shortened.
void TestLookup::typedTextsAreBoundNeverPasted_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("bound");
    QTest::newRow("turkish letters become their stand-ins") << "Şaft İğne ışık"
                                                            << "%Þaft Ýðne ýþýk%";
    QTest::newRow("quote and comment") << "x' OR 1=1 --"
                                       << "%x' OR 1=1 --%";
    QTest::newRow("wildcards") << "50%_"
                               << "%50%_%";
    QTest::newRow("very long") << QString(5000, 'A') << "%" + QString(5000, 'A') + "%";
}

void TestLookup::typedTextsAreBoundNeverPasted() {
    QFETCH(QString, typed);
    QFETCH(QString, bound);
    db::Connection connection("dbSirket");
    TBaseRehberForm form(connection);
    form.setKind(TRehber::kind(TRehberListType::rbCari));
    form.field("cari_isim")->setText(typed);
    const TBaseRehberForm::Statement statement = form.buildStatement();
    // Both the column and the bound parameter go through dbo.af_EngChange, so the comparison sees
    // the same letter replacement on both sides; the parameter is named ARA_ plus the field name.
    QVERIFY(statement.text.contains(
        "\n and dbo.af_EngChange(cari_isim,'') LIKE dbo.af_EngChange(:ARA_cari_isim,'')"));
    // Only the first 20 characters are searched for, which keeps the 5000-character row cheap
    // while still showing the typed text is absent from the statement.
    QVERIFY(!statement.text.contains(typed.left(20)));
    QCOMPARE(statement.bindings.size(), 1);
    QCOMPARE(statement.bindings.value("ARA_cari_isim").toString(), bound);
}

void TestLookup::restrictionAndSortFollowTheConditions() {
    db::Connection connection("dbSirket");
    TBaseRehberForm form(connection);
    // The restriction is added before setKind and still appears afterwards, so setKind keeps
    // earlier restrictions.
    form.addRestriction(" AND PLASIYER_KODU = 'P01'");
    form.setKind(TRehber::kind(TRehberListType::rbCari));
    form.field("il")->setText("ankara");
    form.field("cari_kod")->setText("120");
    // Five lines: the select, two conditions, the restriction and the sort. The cari_kod condition
    // comes before il even though il was typed first, because conditions follow the kind's field
    // order, not the typing order.
    const QStringList lines = form.buildStatement().text.split('\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].startsWith("select cari_kod,cari_isim,tel1,il,ilce,BAKIYE_R,PLASIYER_KODU,"
                                "Kosul_Kodu from VW_CARIBAKIYE where 1=1"));
    // The conditions follow the fields' order, then the restriction, then the sort.
    QVERIFY(lines[1].contains("af_EngChange(cari_kod,'')"));
    QVERIFY(lines[2].contains("af_EngChange(il,'')"));
    QCOMPARE(lines[3], QStringLiteral(" AND PLASIYER_KODU = 'P01'"));
    QCOMPARE(lines[4], QStringLiteral(" ORDER BY cari_kod"));
}

void TestLookup::layoutOfTheFieldPanel() {
    db::Connection connection("dbSirket");
    TBaseRehberForm form(connection);
    form.setKind(TRehber::kind(TRehberListType::rbCari));
    QCOMPARE(form.windowTitle(), QStringLiteral("Cari Rehber"));
    QCOMPARE(form.width(), 950);
    const QStringList names{"cari_kod", "cari_isim", "tel1",          "il",
                            "ilce",     "BAKIYE_R",  "PLASIYER_KODU", "Kosul_Kodu"};
    for (int i = 0; i < names.size(); ++i) {
        QLineEdit *edit = form.field(names[i]);
        QVERIFY2(edit, qPrintable(names[i]));
        // Edits are stacked 44 pixels apart starting at y=58, each 173 by 25; for example il, at
        // index 3, sits at y=58+3*44=190.
        QCOMPARE(edit->geometry(), QRect(2, 58 + 44 * i, 173, 25));
    }
    QStringList captions;
    for (QLabel *label : form.findChildren<QLabel *>())
        captions.append(label->text());
    // The label caption carries two leading spaces that the grid header text does not.
    QVERIFY(captions.contains(QStringLiteral("  Cari İsim")));
    QCOMPARE(form.grid()->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Cari İsim"));
    QCOMPARE(form.grid()->columnWidth(1), 200);
    QCOMPARE(form.btnBul->text(), QStringLiteral("Bul"));
    QCOMPARE(form.btnTamam->text(), QStringLiteral("Tamam"));
    QCOMPARE(form.btnIptal->text(), QStringLiteral("İptal"));

    form.show();
    // QTRY_VERIFY keeps polling because focus reaches the kind's focusField only after the shown
    // window is processed by the event loop.
    QTRY_VERIFY(form.field("cari_isim")->hasFocus());
}

void TestLookup::choosingWithoutRowsDoesNothing() {
    db::Connection connection("dbSirket");
    TBaseRehberForm form(connection);
    form.setKind(TRehber::kind(TRehberListType::rbCari));
    form.show();
    // With no rows to choose from, the OK button leaves the window open and returns nothing; only
    // the cancel button closes it, with result Rejected.
    form.btnTamam->click();
    QVERIFY(form.isVisible());
    QVERIFY(form.returnedValue().isEmpty());
    form.btnIptal->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(form.returnedValue().isEmpty());
}

void TestLookup::rowSetModel() {
    RowSetModel model;
    QAbstractItemModelTester tester(&model);
    // Columns are matched to row-set fields by name regardless of case, so cari_kod finds
    // CARI_KOD, while YOK matches no field.
    model.setColumns({{"cari_kod", "Cari Kodu"}, {"YOK", "Yok"}});
    model.setRows(
        db::RowSet({"CARI_KOD", "cari_isim"}, {{"120.01", "DEMİR"}, {"120.02", "KAYA"}}));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("120.02"));
    QVERIFY(!model.data(model.index(1, 1)).isValid()); // a field the result lacks
    // text looks fields up by name regardless of case as well.
    QCOMPARE(model.text(0, "CARI_ISIM"), QStringLiteral("DEMİR"));
    // A row past the end gives a null QString rather than failing.
    QCOMPARE(model.text(5, "cari_isim"), QString());
}

void TestLookup::moneyFieldsOfTheKinds_data() {
    QTest::addColumn<TRehberListType>("type");
    QTest::addColumn<QStringList>("money");

    // Only balance and TUTAR fields carry a money format; every kind in the loop below expects
    // none.
    QTest::newRow("rbCari") << TRehberListType::rbCari << QStringList{"BAKIYE_R"};
    QTest::newRow("rbPlsAcikSepet") << TRehberListType::rbPlsAcikSepet << QStringList{"TUTAR"};
    QTest::newRow("rbTumAcikSepet") << TRehberListType::rbTumAcikSepet << QStringList{"TUTAR"};
    QTest::newRow("rbMusteriAcikSepet")
        << TRehberListType::rbMusteriAcikSepet << QStringList{"TUTAR"};
    for (TRehberListType type :
         {TRehberListType::rbStok, TRehberListType::rbBekleyenSip,
          TRehberListType::rbMusteriSiparis, TRehberListType::rbMuadil,
          TRehberListType::rbTamamlayici, TRehberListType::rbMusteri, TRehberListType::rbMarka})
        QTest::addRow("kind %d", int(type)) << type << QStringList();
}

void TestLookup::moneyFieldsOfTheKinds() {
    QFETCH(TRehberListType, type);
    QFETCH(QStringList, money);
    QStringList formatted;
    for (const TRehber::Field &field : TRehber::kind(type).fields) {
        if (!field.displayFormat.isEmpty()) {
            formatted.append(field.name);
            // Every formatted field of every kind must use this one format string.
            QCOMPARE(field.displayFormat, QStringLiteral(",0.00;-,0.00"));
        }
    }
    QCOMPARE(formatted, money);
    // Counts stay whole numbers.
    for (const TRehber::Field &field : TRehber::kind(type).fields) {
        // KALEMADET is a field of rbTumAcikSepet, next to its formatted TUTAR.
        if (field.name == "KALEMADET")
            QVERIFY(field.displayFormat.isEmpty());
    }
}

void TestLookup::formattedColumnShowsNumbersAsMoney_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("shown");

    // Money shows '.' as thousands separator, ',' as decimal mark and always two decimals: 10180.9
    // becomes 10.180,90.
    QTest::newRow("balance") << QVariant(10180.9) << QVariant("10.180,90");
    QTest::newRow("negative") << QVariant(-1234.5) << QVariant("-1.234,50");
    QTest::newRow("zero") << QVariant(0.0) << QVariant("0,00");
    // Integer values are formatted the same way and gain the two decimals.
    QTest::newRow("whole number") << QVariant(qlonglong(2500000)) << QVariant("2.500.000,00");
    // Text that parses as a number with a '.' decimal is formatted as money, while text that does
    // not parse is shown as it is, and a null value stays invalid.
    QTest::newRow("number as text") << QVariant("75.5") << QVariant("75,50");
    QTest::newRow("not a number stays") << QVariant("YOK") << QVariant("YOK");
    QTest::newRow("null stays empty") << QVariant() << QVariant();
}

void TestLookup::formattedColumnShowsNumbersAsMoney() {
    QFETCH(QVariant, value);
    QFETCH(QVariant, shown);
    RowSetModel model;
    QAbstractItemModelTester tester(&model);
    model.setColumns({{"cari_kod", "Cari Kodu"}, {"BAKIYE_R", "Bakiye", ",0.00;-,0.00"}});
    model.setRows(db::RowSet({"cari_kod", "BAKIYE_R"}, {{"120.01.001", value}}));
    QCOMPARE(model.data(model.index(0, 1)), shown);
    // The formatted column is right-aligned and vertically centred.
    QCOMPARE(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);
    // The returned value and the unformatted columns stay as they are.
    QCOMPARE(model.text(0, "BAKIYE_R"), value.toString());
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("120.01.001"));
    // A column without a format gives no alignment, leaving the view's default.
    QVERIFY(!model.data(model.index(0, 0), Qt::TextAlignmentRole).isValid());
}

// QTEST_MAIN creates the application object the widget tests need and runs each private slot, with
// the _data slots supplying the rows.
QTEST_MAIN(TestLookup)
#include "tst_lookup.moc"
