/*
 * Checks the table that RoleSwitches::forUser derives from a user's role, type and own switches.
 * Dealers ("H") get no representative or sales support tools. Representatives ("E") get the
 * representative tools. Type 2 adds the sales support tools on top. Special prices and alert
 * timers also need the user's own flags.
 */
#include "session/RoleSwitches.h"
#include "session/TProgramUser.h"

#include <QtTest>

// Which roles switch on which parts of the main window.
class TestRoleSwitches : public QObject {
    Q_OBJECT

private slots:
    void roles_data();
    void roles();
};

void TestRoleSwitches::roles_data() {
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ozelFiyat");
    QTest::addColumn<bool>("messages");
    QTest::addColumn<bool>("representativeTools");
    QTest::addColumn<bool>("salesSupportTools");
    QTest::newRow("dealer") << "H" << 0 << true << true << false << false;
    QTest::newRow("representative") << "E" << 0 << false << true << true << false;
    // The special price switch only shows up in the basket together with the representative tools.
    QTest::newRow("representative with special prices")
        << "E" << 0 << true << false << true << false;
    // The same "E" role with type 2 keeps the representative tools and adds the sales support
    // ones.
    QTest::newRow("sales support") << "E" << 2 << false << true << true << true;
    QTest::newRow("sales support without alerts") << "E" << 2 << false << false << true << true;
}

void TestRoleSwitches::roles() {
    QFETCH(QString, plasiyermi);
    QFETCH(int, type);
    QFETCH(bool, ozelFiyat);
    QFETCH(bool, messages);
    QFETCH(bool, representativeTools);
    QFETCH(bool, salesSupportTools);
    TProgramUser user;
    user.Plasiyermi = plasiyermi;
    user.KullaniciTipi = type;
    user.IsOzelFiyat = ozelFiyat;
    user.SiparisMessage = messages;
    // Both alert switches are set from the same column, so a row tests them together.
    user.PosMessage = messages;
    const RoleSwitches switches = RoleSwitches::forUser(user);
    // The representative tools follow the role alone, whatever ozelFiyat or messages say.
    QCOMPARE(switches.btnPlasiyer, representativeTools);
    QCOMPARE(switches.actMusteriBilgileri, representativeTools);
    QCOMPARE(switches.basketCepIskonto, representativeTools);
    QCOMPARE(switches.basketOzelFiyat, representativeTools && ozelFiyat);
    QCOMPARE(switches.btnSatisDestek, salesSupportTools);
    QCOMPARE(switches.searchAndBasketExcelExport, salesSupportTools);
    // The alert timers need both the role and the user's own switch.
    QCOMPARE(switches.tmrSiparisOnay, salesSupportTools && messages);
    QCOMPARE(switches.TimerPos, salesSupportTools && messages);
}

QTEST_APPLESS_MAIN(TestRoleSwitches)
#include "tst_roleswitches.moc"
