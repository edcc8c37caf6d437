/*
 * Checks the picture window TfrmResim against the demo database. Each test gets a fresh
 * DemoSession, adds its own documents to TBLEVRAK or picks demo products, opens the window, and
 * checks the pages, the decoding errors, stepping through a list, the size toggle and the window's
 * look. The helpers write picture bytes in a chosen format, read single values, and fill a
 * DataGrid with three demo products. GridProductCursor wraps that grid as the list that the
 * window's buttons move through. Each *_data table feeds the test of the same name, row by row.
 */
#include "DemoSession.h"
#include "ScriptedDialogs.h"
#include "catalogue/TfrmResim.h"
#include "catalogue/TfrmResimFrame.h"
#include "catalogue/TfrmResimImage.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "core/AppError.h"
#include "db/Query.h"
#include "session/TDataListeModul.h"
#include "ui/DataGrid.h"
#include "ui/GridProductCursor.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"

#include <QBuffer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <memory>

// The picture window on the demo database: pages decoded by the file endings, stepping through
// the list it was opened from, the size toggle, and the window itself.
class TestPicture : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesFollowTheFileEndings_data();
    void pagesFollowTheFileEndings();
    void undecodablePictureIsAnError_data();
    void undecodablePictureIsAnError();
    void demoProductShowsItsDocuments();
    void buttonsStepThroughTheList_data();
    void buttonsStepThroughTheList();
    void withoutAListTheButtonsDoNothing_data();
    void withoutAListTheButtonsDoNothing();
    void clickSwitchesNaturalSizeAndFit();
    void placement_data();
    void placement();
    void windowLook();
    void draggingTheFrameMovesTheWindow();
    void escapeCloses();
    void openShowsTheWindowModallyAndFreesIt();
    void gridListEdges();

private:
    // Returns the company connection of the session built in init. It is only usable between init
    // and cleanup, because m_session is null outside them.
    db::Connection &database() const { return m_session->dataModule().dbSirket; }
    void addDocument(const QString &code, const QString &fileName, const QVariant &content);
    // Binds :KOD only when code is not null. It returns the first value of the first row, or an
    // invalid QVariant when the query returns no row; toString on that QVariant gives an empty
    // string.
    QVariant scalar(const QString &sql, const QString &code = QString()) const;
    // Three demo products with one, two and three documents, as a grid shows them.
    void fillListWithDemoProducts(DataGrid &grid, QList<int> &documents);

    // Records every message a dialog would have shown; cleanup fails the test if anything was
    // recorded.
    ScriptedDialogs m_dialogs;
    // Tests may install an interceptor that runs in place of a dialog's modal loop; cleanup
    // removes it so it cannot reach the next test.
    ModalRunner m_modalRunner;
    // Owns the session; m_session points into it and is cleared together with it.
    std::unique_ptr<DemoSession> m_demo;
    Session *m_session = nullptr;
};

namespace {

// The stock code that tests attach their own documents to and open the window on through sStok.
const QString kCode = QStringLiteral("TST-RESIM-01");

// A picture of the given size in a file format, as the document table stores it.
QByteArray pictureBytes(const char *format, const QSize &size) {
    // A one-colour RGB32 picture, so every format listed below can encode it.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // qFatal stops the whole run, so no test goes on to compare against empty bytes.
    if (!picture.save(&buffer, format))
        qFatal("the test picture could not be written");
    return bytes;
}

// What a file of that name holds: a picture in the format its real ending names (".jpeg" is
// a real JPEG too), or a document that is no picture at all.
QByteArray contentFor(const QString &fileName, const QSize &size) {
    // The suffix is whatever follows the last dot, lowercased. "A_3.jpeg" therefore gets real JPEG
    // bytes, and "ab" gets an empty suffix and falls through to the text below.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return pictureBytes("JPEG", size);
    if (suffix == QLatin1String("png"))
        return pictureBytes("PNG", size);
    if (suffix == QLatin1String("bmp"))
        return pictureBytes("BMP", size);
    // Every other ending gets plain text, which no picture decoder reads.
    return QByteArrayLiteral("%PDF-1.4\n% ürün föyü\n");
}

// Page 1 gives 50x31, page 2 gives 60x32 and page 3 gives 70x33. The distinct sizes show which
// document landed on which page.
QSize sizeOfPage(int number) {
    return {40 + 10 * number, 30 + number};
}

// Gives "WxH", or an empty string for a null image, so a page without a picture compares equal to
// "".
QString sizeText(const QImage &picture) {
    return picture.isNull() ? QString()
                            : QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height());
}

} // namespace

void TestPicture::init() {
    m_dialogs.clear();
    // A new DemoSession for every test, built on the freshly cleared dialog recorder.
    m_demo = std::make_unique<DemoSession>(m_dialogs, m_modalRunner);
    m_session = &m_demo->session();
}

void TestPicture::cleanup() {
    // The interceptor is removed before the session goes; after that, any recorded dialog message
    // fails the test.
    m_modalRunner.setInterceptor({});
    m_demo.reset();
    m_session = nullptr;
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestPicture::addDocument(const QString &code, const QString &fileName,
                              const QVariant &content) {
    // KOD is the stock code, DOSYAADI is the file name whose ending the window reads, and BILGI is
    // the raw content. The content is a QVariant so that a null byte array can be stored too.
    db::Query insert(database(), QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) "
                                                "VALUES (:KOD, :DOSYAADI, :BILGI)"));
    insert.bind(QStringLiteral("KOD"), code);
    insert.bind(QStringLiteral("DOSYAADI"), fileName);
    insert.bind(QStringLiteral("BILGI"), content);
    insert.exec();
}

QVariant TestPicture::scalar(const QString &sql, const QString &code) const {
    db::Query query(database(), sql);
    if (!code.isNull())
        query.bind(QStringLiteral("KOD"), code);
    const db::RowSet &rows = query.open();
    return rows.isEmpty() ? QVariant() : rows.value(0);
}

void TestPicture::fillListWithDemoProducts(DataGrid &grid, QList<int> &documents) {
    QList<QVariantList> rows;
    documents.clear();
    // The order 2, 1, 3 gives grid rows 0, 1 and 2 products with two, one and three documents.
    // documents mirrors this, so tests can compare pageCount by row. Each query takes the lowest
    // stock code having exactly N documents.
    for (int count : {2, 1, 3}) {
        db::Query pick(database(),
                       QStringLiteral("SELECT s.STOK_KODU, s.STOK_ADI FROM TB_STOKSABIT s "
                                      "WHERE (SELECT COUNT(*) FROM TBLEVRAK e "
                                      "WHERE e.KOD = s.STOK_KODU) = :N "
                                      "ORDER BY s.STOK_KODU LIMIT 1"));
        pick.bind(QStringLiteral("N"), count);
        const db::RowSet &found = pick.open();
        // A failed QVERIFY2 returns only from this helper, so callers check
        // QTest::currentTestFailed before using the grid.
        QVERIFY2(!found.isEmpty(), qPrintable(QString::number(count)));
        rows.append({found.value(0), found.value(1)});
        documents.append(count);
    }
    // The keys stok_kodu and stok_adi are the fields GridProductCursor reads; gridListEdges shows
    // that a result without them throws.
    grid.setColumns({GridColumn::text(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"),
                                      QStringLiteral("stok_kodu")),
                     GridColumn::text(QStringLiteral("stok_adi"), QStringLiteral("Ürün Adı"),
                                      QStringLiteral("stok_adi"))});
    grid.setRows(db::RowSet({QStringLiteral("stok_kodu"), QStringLiteral("stok_adi")}, rows));
}

void TestPicture::pagesFollowTheFileEndings_data() {
    // pictures holds the expected size text of each page, empty where the page shows no picture.
    // The document at index i is written with sizeOfPage(i + 1), so the first page is 50x31.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("pictures");
    // The pdf still makes a page; pageCount counts every document, not only the pictures.
    QTest::newRow("jpg, png and pdf: the third page is empty")
        << QStringList{"A_1.jpg", "A_2.png", "A_katalog.pdf"} << QStringList{"50x31", "60x32", ""};
    // contentFor writes genuine JPEG bytes here, so the empty page shows the window goes by the
    // last three characters of the name, not by the content.
    QTest::newRow("a .jpeg is not decoded: its ending reads PEG")
        << QStringList{"A_1.jpg", "A_3.jpeg"} << QStringList{"50x31", ""};
    QTest::newRow("bitmap") << QStringList{"A.bmp"} << QStringList{"50x31"};
    // Endings are matched in any letter case: "c.bMp" becomes the third page at 70x33.
    QTest::newRow("endings in any case")
        << QStringList{"A.JPG", "b.Png", "c.bMp"} << QStringList{"50x31", "60x32", "70x33"};
    QTest::newRow("other endings and short names")
        << QStringList{"A.gif", "ab", "A.tiff"} << QStringList{"", "", ""};
    QTest::newRow("no documents") << QStringList{} << QStringList{};
}

void TestPicture::pagesFollowTheFileEndings() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, pictures);
    for (int i = 0; i < files.size(); ++i)
        addDocument(kCode, files.at(i), contentFor(files.at(i), sizeOfPage(i + 1)));
    // sStok and sIsim are set before FormShow, which builds one page per document of sStok.
    TfrmResim window(database());
    window.sStok = kCode;
    window.sIsim = QStringLiteral("Test ürünü");
    window.FormShow();

    QCOMPARE(window.pageCount(), pictures.size());
    for (int page = 0; page < pictures.size(); ++page) {
        const QString n = QString::number(page + 1);
        // Page widgets are named Page<n> and tabs read "Resim <n>", with n counting from 1.
        QCOMPARE(window.pageResim->widget(page)->objectName(), QStringLiteral("Page") + n);
        QCOMPARE(window.pageResim->tabText(page), QStringLiteral("Resim ") + n);
        TfrmResimImage *image = window.image(page);
        QVERIFY(image);
        QCOMPARE(image->objectName(), QStringLiteral("Image") + n);
        QCOMPARE(sizeText(image->picture()), pictures.at(page));
        QCOMPARE(image->contextMenuPolicy(), Qt::PreventContextMenu);
        QVERIFY(!image->fitToPage()); // natural size first
    }
    // With no documents there is no tab and currentIndex is -1; otherwise the first page is
    // selected.
    QCOMPARE(window.pageResim->currentIndex(), pictures.isEmpty() ? -1 : 0);
}

void TestPicture::undecodablePictureIsAnError_data() {
    // The second document always fails to decode; ending is the upper-case ending the error
    // message must name.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QVariant>("content");
    QTest::addColumn<QString>("ending");
    QTest::newRow("png that holds text")
        << "A_2.png" << QVariant(QByteArray("no picture")) << "PNG";
    // A valid PNG under a .jpg name is refused, because decoding uses the format of the ending,
    // not the bytes.
    QTest::newRow("jpg that holds a png: the ending decides")
        << "A_2.jpg" << QVariant(pictureBytes("PNG", {20, 20})) << "JPG";
    QTest::newRow("bmp that holds a jpeg")
        << "A_2.BMP" << QVariant(pictureBytes("JPEG", {20, 20})) << "BMP";
    // A null byte-array QVariant leaves BILGI without content.
    QTest::newRow("png with no content")
        << "A_2.png" << QVariant(QMetaType(QMetaType::QByteArray)) << "PNG";
}

void TestPicture::undecodablePictureIsAnError() {
    QFETCH(QString, file);
    QFETCH(QVariant, content);
    QFETCH(QString, ending);
    // A good first document, so the test can check that the page built before the failure survives
    // it.
    addDocument(kCode, QStringLiteral("A_1.jpg"), pictureBytes("JPEG", {30, 30}));
    addDocument(kCode, file, content);
    TfrmResim window(database());
    window.sStok = kCode;
    // FormShow is expected to throw AppError; its message must name page "Resim 2" and the ending.
    try {
        window.FormShow();
        QFAIL("the broken picture was accepted");
    } catch (const AppError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("Resim 2")), qPrintable(error.message()));
        QVERIFY2(error.message().contains(ending), qPrintable(error.message()));
    }
    // The picture before it was shown.
    QCOMPARE(window.pageCount(), 1);
    QCOMPARE(sizeText(window.image(0)->picture()), QStringLiteral("30x30"));
}

void TestPicture::demoProductShowsItsDocuments() {
    // A demo product with a picture, a drawing and a catalogue sheet.
    const QString code =
        scalar(QStringLiteral("SELECT KOD FROM TBLEVRAK GROUP BY KOD HAVING "
                              "SUM(DOSYAADI LIKE '%.pdf') = 1 AND SUM(DOSYAADI LIKE '%.png') = 1 "
                              "ORDER BY KOD LIMIT 1"))
            .toString();
    QVERIFY(!code.isEmpty());
    const QString name =
        scalar(QStringLiteral("SELECT STOK_ADI FROM TB_STOKSABIT WHERE STOK_KODU = :KOD"), code)
            .toString();
    // INCKEYNO order is the order in which the window is expected to lay out its pages.
    db::Query documents(database(),
                        QStringLiteral("SELECT DOSYAADI FROM TBLEVRAK WHERE KOD = :KOD "
                                       "ORDER BY INCKEYNO"));
    documents.bind(QStringLiteral("KOD"), code);
    QStringList endings;
    // Keeps the upper-case last three characters of each name, the same rule the window is
    // expected to follow.
    for (db::RowSet &rows = documents.open(); !rows.atEnd(); rows.next())
        endings.append(rows.text(QStringLiteral("DOSYAADI")).right(3).toUpper());

    TfrmResim window(database());
    window.sStok = code;
    window.sIsim = name;
    window.FormShow();
    QCOMPARE(window.edtKod->text(), code);
    QCOMPARE(window.edtIsim->toPlainText(), name);
    QVERIFY(window.edtKod->isReadOnly());
    QVERIFY(window.edtIsim->isReadOnly());
    QCOMPARE(window.pageCount(), endings.size());
    for (int page = 0; page < endings.size(); ++page) {
        // A page is expected to hold a picture exactly when its ending is JPG or PNG.
        const bool picture =
            endings.at(page) == QLatin1String("JPG") || endings.at(page) == QLatin1String("PNG");
        QCOMPARE(!window.image(page)->picture().isNull(), picture);
    }
}

void TestPicture::buttonsStepThroughTheList_data() {
    // Rows are start row, button and the row expected afterwards. At either end the row stays put
    // and the same product is loaded again.
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("expected");
    QTest::newRow("İleri") << 1 << true << 2;
    QTest::newRow("Geri") << 1 << false << 0;
    QTest::newRow("İleri on the last product reloads it") << 2 << true << 2;
    QTest::newRow("Geri on the first product reloads it") << 0 << false << 0;
}

void TestPicture::buttonsStepThroughTheList() {
    QFETCH(int, start);
    QFETCH(bool, forward);
    QFETCH(int, expected);
    DataGrid grid;
    QList<int> documents;
    fillListWithDemoProducts(grid, documents);
    // If the helper failed, the grid may lack rows, so the test stops here.
    if (QTest::currentTestFailed())
        return;
    GridProductCursor list(&grid);
    // The grid is placed on start, and the window opens on that row's product, taken from the
    // cursor.
    grid.setCurrentRow(start);

    TfrmResim window(database());
    window.sStok = list.stockCode(start);
    window.sIsim = list.stockName(start);
    // fquery is the list the buttons move through. The window is given a pointer to it; the test's
    // local list owns it.
    window.fquery = &list;
    window.FormShow();
    QCOMPARE(window.pageCount(), documents.at(start));
    // QPointer becomes null once its widget is deleted, so after the click it tells whether the
    // pages were rebuilt.
    const QPointer<QWidget> firstPage = window.pageResim->widget(0);

    (forward ? window.btnIleri : window.btnGeri)->click();
    QCOMPARE(grid.currentRow(), expected); // the grid follows the window
    QCOMPARE(window.edtKod->text(), list.stockCode(expected));
    QCOMPARE(window.edtIsim->toPlainText(), list.stockName(expected));
    QCOMPARE(window.pageCount(), documents.at(expected));
    QVERIFY(firstPage.isNull()); // the pages were built again, also for the same product
    QCOMPARE(window.pageResim->currentIndex(), 0);
}

void TestPicture::withoutAListTheButtonsDoNothing_data() {
    // One case gives fquery null; the other gives a cursor over a grid that has no rows.
    QTest::addColumn<bool>("emptyList");
    QTest::newRow("opened from the order-line dialog: no list") << false;
    QTest::newRow("a list without rows") << true;
}

void TestPicture::withoutAListTheButtonsDoNothing() {
    QFETCH(bool, emptyList);
    DataGrid grid;
    GridProductCursor list(&grid);
    addDocument(kCode, QStringLiteral("A.png"), pictureBytes("PNG", {20, 20}));
    TfrmResim window(database());
    window.sStok = kCode;
    window.sIsim = QStringLiteral("Test ürünü");
    window.fquery = emptyList ? &list : nullptr;
    window.FormShow();
    const QPointer<QWidget> page = window.pageResim->widget(0);
    window.btnIleri->click();
    window.btnGeri->click();
    // The slot is also called directly, so both the button and the slot path are checked.
    window.btnIleriClick();
    QCOMPARE(window.edtKod->text(), kCode);
    QCOMPARE(window.edtIsim->toPlainText(), QStringLiteral("Test ürünü"));
    // The first page is still alive, so nothing was rebuilt.
    QVERIFY(!page.isNull());
    QCOMPARE(window.pageCount(), 1);
}

void TestPicture::clickSwitchesNaturalSizeAndFit() {
    // A 2:1 picture larger than the window, so natural size needs scrolling and fit must shrink
    // it.
    const QSize large(2400, 1200);
    addDocument(kCode, QStringLiteral("A.png"), pictureBytes("PNG", large));
    TfrmResim window(database());
    window.sStok = kCode;
    // The test relies on showing the window to build the pages, without calling FormShow.
    window.show(); // showing loads the pictures
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.pageCount(), 1);
    TfrmResimImage *image = window.image(0);
    auto *scroller = window.pageResim->widget(0)->findChild<QScrollArea *>();
    QVERIFY(scroller);

    // Natural size: the page scrolls over the whole picture.
    QTRY_COMPARE(image->size(), large);
    QCOMPARE(image->pictureRect(), QRect(QPoint(0, 0), large));

    // A left click inside the image switches it to fit.
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(image->fitToPage());
    // In fit mode, the image widget takes the size of the scroll area's viewport.
    QTRY_COMPARE(image->size(), scroller->viewport()->size());
    const QRect fitted = image->pictureRect();
    QVERIFY(image->rect().contains(fitted));
    QCOMPARE(fitted.width(), image->width()); // a wide picture fills the width
    // The 2:1 proportion is kept: the height is half the width, with up to 2 px allowed for
    // rounding.
    QVERIFY(qAbs(fitted.width() - 2 * fitted.height()) <= 2);

    // Calling ImageClick directly toggles back to natural size, like a second click.
    window.ImageClick(image);
    QVERIFY(!image->fitToPage());
    QTRY_COMPARE(image->size(), large);

    // Only a left click switches.
    QTest::mouseClick(image, Qt::RightButton, {}, QPoint(20, 20));
    QVERIFY(!image->fitToPage());
}

void TestPicture::placement_data() {
    // expected is the picture's rectangle inside area. For example, natural 100x50 in 300x150 sits
    // at ((300-100)/2, (150-50)/2) = (100, 50).
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("natural, smaller: centred")
        << QSize(100, 50) << QSize(300, 150) << false << QRect(100, 50, 100, 50);
    // A natural picture larger than the area is neither scaled nor centred; it starts at (0, 0) at
    // full size.
    QTest::newRow("natural, larger: from the corner")
        << QSize(400, 300) << QSize(300, 150) << false << QRect(0, 0, 400, 300);
    // Fit into 300x300 scales by 3 to 300x150, and the top becomes (300-150)/2 = 75.
    QTest::newRow("fit, smaller: enlarged keeping proportions")
        << QSize(100, 50) << QSize(300, 300) << true << QRect(0, 75, 300, 150);
    // Fit into 300x200 scales by 0.5 to 50x200, and the left becomes (300-50)/2 = 125.
    QTest::newRow("fit, tall: fills the height")
        << QSize(100, 400) << QSize(300, 200) << true << QRect(125, 0, 50, 200);
    // An empty picture size gives a null QRect.
    QTest::newRow("no picture") << QSize() << QSize(300, 200) << true << QRect();
}

void TestPicture::placement() {
    QFETCH(QSize, picture);
    QFETCH(QSize, area);
    QFETCH(bool, fit);
    QFETCH(QRect, expected);
    // placement is static, so the layout rule is tested without any window.
    QCOMPARE(TfrmResimImage::placement(picture, area, fit), expected);
}

void TestPicture::windowLook() {
    TfrmResim window(database());
    QCOMPARE(window.windowTitle(), QStringLiteral("Stok Resim"));
    QCOMPARE(window.size(), QSize(983, 654));
    QCOMPARE(window.windowType(), Qt::Tool);
    QCOMPARE(window.pnlCerceve->palette().color(QPalette::Window), QColor(0, 64, 128));
    QCOMPARE(window.pnlCerceve->contentsMargins(), QMargins(5, 5, 5, 5));
    QCOMPARE(window.btnGeri->text(), QStringLiteral("Geri"));
    QCOMPARE(window.btnGeri->toolTip(), QStringLiteral("Geri"));
    QCOMPARE(window.btnIleri->text(), QStringLiteral("İleri"));
    QCOMPARE(window.btnIleri->toolTip(), QStringLiteral("İleri"));
    // The name box holds three lines.
    const int line = window.edtIsim->fontMetrics().lineSpacing();
    QVERIFY(window.edtIsim->height() >= 3 * line);
    QVERIFY(window.edtIsim->height() < 4 * line + 12);
}

void TestPicture::draggingTheFrameMovesTheWindow() {
    TfrmResim window(database());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint before = window.pos();
    QWidget *frame = window.pnlCerceve;
    // x = 2 lies inside the 5 px margin of pnlCerceve, which childAt confirms holds no child
    // widget.
    const QPoint local(2, 200); // on the blue border
    QVERIFY(frame->childAt(local) == nullptr);
    const QPoint global = frame->mapToGlobal(local);
    // Events are sent straight to the frame, so no real mouse is needed; the window must move by
    // the cursor's delta, (30, -20).
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &press);
    const QPoint moved = global + QPoint(30, -20);
    QMouseEvent drag(QEvent::MouseMove, frame->mapFromGlobal(moved), moved, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &drag);
    QMouseEvent release(QEvent::MouseButtonRelease, frame->mapFromGlobal(moved), moved,
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &release);
    QCOMPARE(window.pos(), before + QPoint(30, -20));

    // Moving the mouse without a button held moves nothing.
    const QPoint after = window.pos();
    // buttons() is NoButton here, which is what keeps the window still.
    QMouseEvent hover(QEvent::MouseMove, local + QPoint(0, 40), global + QPoint(0, 40),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &hover);
    QCOMPARE(window.pos(), after);
}

void TestPicture::escapeCloses() {
    TfrmResim window(database());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy rejected(&window, &QDialog::rejected);
    // Escape is pressed inside the name box and still reaches the dialog, which hides and emits
    // rejected exactly once.
    window.edtIsim->setFocus();
    QTest::keyClick(window.edtIsim, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QCOMPARE(rejected.count(), 1);
}

void TestPicture::openShowsTheWindowModallyAndFreesIt() {
    DataGrid grid;
    QList<int> documents;
    fillListWithDemoProducts(grid, documents);
    if (QTest::currentTestFailed())
        return;
    GridProductCursor list(&grid);
    QPointer<TfrmResim> opened;
    int pagesShown = -1;
    QString codeShown;
    // TfrmResim::open is expected to run the window through the session's ModalRunner. This
    // interceptor runs in its place: it shows the dialog, records what is displayed, clicks İleri,
    // presses Escape and returns the dialog's result.
    m_modalRunner.setInterceptor([&](QDialog &dialog) {
        opened = qobject_cast<TfrmResim *>(&dialog);
        if (!opened)
            return int(QDialog::Rejected);
        dialog.show();
        codeShown = opened->edtKod->text();
        pagesShown = opened->pageCount();
        opened->btnIleri->click();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    // The window opens on row 0, which has two documents; İleri then moves the grid to row 1.
    const int result = TfrmResim::open(*m_session, list.stockCode(0), list.stockName(0), &list);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(codeShown, list.stockCode(0));
    QCOMPARE(pagesShown, documents.at(0));
    QCOMPARE(grid.currentRow(), 1); // the list kept the product the window moved to
    // A null QPointer means open deleted the window before returning.
    QVERIFY(opened.isNull());       // freed by the opener
}

// The list the window browses, over a grid: moves outside the rows, a result without the
// product fields, and a grid that is gone.
void TestPicture::gridListEdges() {
    // The grid is held in a unique_ptr so it can be destroyed while the cursor still exists.
    auto grid = std::make_unique<DataGrid>();
    QList<int> documents;
    fillListWithDemoProducts(*grid, documents);
    if (QTest::currentTestFailed())
        return;
    GridProductCursor list(grid.get());
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.current(), 0); // an opened result stands on its first row
    list.setCurrent(2);
    QCOMPARE(grid->currentRow(), 2);
    // Positions outside 0..count-1 are ignored, so current stays 2, and stockCode outside the rows
    // gives an empty string.
    list.setCurrent(3);
    list.setCurrent(-1);
    QCOMPARE(list.current(), 2);
    QCOMPARE(list.stockCode(3), QString());

    // Once the rows lack the stok_kodu field, stockCode throws AppError instead of returning
    // empty.
    grid->setRows(db::RowSet({QStringLiteral("KOD")}, {{QStringLiteral("X-1")}}));
    QVERIFY_THROWS_EXCEPTION(AppError, list.stockCode(0));

    // After the grid is destroyed, the cursor reports no rows and no position, gives empty names,
    // and setCurrent(0) still returns normally.
    grid.reset();
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.current(), -1);
    QCOMPARE(list.stockName(0), QString());
    list.setCurrent(0);
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
