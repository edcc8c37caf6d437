/*
 * Checks that VelmoraApplication::installQtTranslations makes Qt's built-in texts come out in
 * Turkish. initTestCase first confirms that the texts are still untranslated and then installs the
 * translations once for the whole run. Every later case assumes that step succeeded. The
 * data-driven case calls QCoreApplication::translate directly per context and source text. The
 * last two cases check real widgets: the standard dialog buttons and the line edit's standard
 * context menu.
 */
#include "ui/VelmoraApplication.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

// Qt's own texts (standard buttons, the text fields' context menu, the file dialog) speak
// Turkish once the program's start-up has loaded Qt's translations.
class TestQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void qtTextsAreTurkish_data();
    void qtTextsAreTurkish();
    void standardButtonsAreTurkish();
    void textFieldMenuIsTurkish();
};

void TestQtTranslations::initTestCase() {
    // Before the start-up step Qt speaks English: the checks below test the loading.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // A failed initTestCase stops every case, so none of them run without translations.
    QVERIFY(VelmoraApplication::installQtTranslations(*QCoreApplication::instance()));
}

void TestQtTranslations::qtTextsAreTurkish_data() {
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("turkish");

    QTest::newRow("button Cancel")
        << QByteArray("QPlatformTheme") << QByteArray("Cancel") << QStringLiteral("İptal");
    QTest::newRow("button Save") << QByteArray("QPlatformTheme") << QByteArray("Save")
                                 << QStringLiteral("Kaydet");
    QTest::newRow("menu Select All")
        << QByteArray("QLineEdit") << QByteArray("Select All") << QStringLiteral("Tümünü Seç");
    // The accelerator marker stays in the translation, moved to another letter, so the menu still
    // offers a key.
    QTest::newRow("menu Paste") << QByteArray("QLineEdit") << QByteArray("&Paste")
                                << QStringLiteral("Ya&pıştır");
}

void TestQtTranslations::qtTextsAreTurkish() {
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, turkish);
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), turkish);
}

void TestQtTranslations::standardButtonsAreTurkish() {
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("İptal"));
    QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("Tamam"));
}

void TestQtTranslations::textFieldMenuIsTurkish() {
    QLineEdit field(QStringLiteral("Fren balatası"));
    // The caller owns the menu createStandardContextMenu returns, so the unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    // Entries can carry their shortcut after a tab, for example "Tümünü Seç\tCtrl+A"; section
    // keeps only the part before it.
    for (const QAction *action : menu->actions()) {
        // The text before the key the entry shows.
        if (!action->isSeparator())
            texts.append(action->text().section(u'\t', 0, 0));
    }
    // On failure the message lists every entry found, so a changed wording shows directly.
    QVERIFY2(texts.contains(QStringLiteral("Tümünü Seç")), qPrintable(texts.join(" | ")));
    QVERIFY2(texts.contains(QStringLiteral("Ya&pıştır")), qPrintable(texts.join(" | ")));
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
