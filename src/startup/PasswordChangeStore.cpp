/*
 * Replaces a user's login password in the company database. Both passwords are hashed with
 * Utilities::md5Text, and the stored digest is read and compared with the old one. Only on a match
 * is the new digest written. Dealers (user types 0, 3 and 4) use their terminal's column of
 * tb_carisabit, keyed by CariKodu. Other users use tb_plasiyer.sifre, keyed by KullaniciKodu.
 */
#include "PasswordChangeStore.h"

#include "core/AppError.h"
#include "core/Utilities.h"
#include "db/Query.h"
#include "session/TProgramUser.h"

bool PasswordChangeStore::isDealer(int kullaniciTipi) {
    return kullaniciTipi == 0 || kullaniciTipi == 3 || kullaniciTipi == 4;
}

QString PasswordChangeStore::dealerColumn(int terminalNo) {
    // The range is checked before any name is built, because the column name is pasted into the
    // update's text. For example, terminal 3 gives "sifre3", while 0 or 9 throws.
    if (terminalNo < 1 || terminalNo > 8)
        throw AppError(
            QStringLiteral("Terminal numarası %1 geçersiz: bayi şifresi yalnızca 1 ile 8 "
                           "arasındaki terminaller için değiştirilebilir. Şifre "
                           "değiştirilmedi.")
                .arg(terminalNo));
    return QStringLiteral("sifre") + QString::number(terminalNo);
}

PasswordChangeStore::Outcome PasswordChangeStore::change(db::Connection &connection,
                                                         const TProgramUser &user,
                                                         const QString &oldPassword,
                                                         const QString &newPassword) {
    const QString oldDigest = Utilities::md5Text(oldPassword);
    const QString newDigest = Utilities::md5Text(newPassword);
    if (isDealer(user.KullaniciTipi)) {
        // The column is computed before any query runs, so an invalid terminal throws without
        // touching the database.
        const QString column = dealerColumn(user.TerninalNo);
        db::Query read(connection,
                       QStringLiteral("select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,"
                                      "sifre8 from tb_carisabit where cari_kod=:cari_kod"));
        read.bind(QStringLiteral("cari_kod"), user.CariKodu);
        const db::RowSet &stored = read.open();
        // A missing row for the account gives the same outcome as a wrong old password. The
        // digests are compared as text, so md5Text must produce the same form that was stored.
        if (stored.isEmpty() || stored.text(column) != oldDigest)
            return Outcome::WrongOldPassword;
        // Only the checked column name is concatenated; the new digest and the account code are
        // bound as parameters.
        db::Query update(connection, QStringLiteral("update tb_carisabit set ") + column +
                                         QStringLiteral("=:sifre where cari_kod=:cari_kod"));
        update.bind(QStringLiteral("sifre"), newDigest);
        update.bind(QStringLiteral("cari_kod"), user.CariKodu);
        update.exec();
        return Outcome::Changed;
    }

    db::Query read(
        connection,
        QStringLiteral("select sifre from tb_plasiyer where plasiyer_giris_kodu=:kodu"));
    read.bind(QStringLiteral("kodu"), user.KullaniciKodu);
    const db::RowSet &stored = read.open();
    // The same check for everyone who is not a dealer: no row, or a digest that differs, means the
    // old password was wrong.
    if (stored.isEmpty() || stored.text(QStringLiteral("sifre")) != oldDigest)
        return Outcome::WrongOldPassword;
    db::Query update(connection, QStringLiteral("update tb_plasiyer set sifre=:sifre where "
                                                "plasiyer_giris_kodu=:kodu"));
    update.bind(QStringLiteral("sifre"), newDigest);
    update.bind(QStringLiteral("kodu"), user.KullaniciKodu);
    update.exec();
    return Outcome::Changed;
}
