#pragma once

#include "db/Connection.h"
#include "db/Query.h"

#include <QHash>
#include <QLatin1String>
#include <QString>
#include <QTest>

// Who reads or changes a basket: the three values that mark a user's own basket lines.
struct BasketUser {
    QString plasiyermi;
    QString plasiyerKodu;
    int terminal = 1;

    bool isRepresentative() const { return plasiyermi == QLatin1String("E"); }
    // Who a record names as its sender: the representative's code, or the dealer's account.
    QString gonderenId(const QString &cari) const {
        return isRepresentative() ? plasiyerKodu : cari;
    }
};

inline const BasketUser kDealer{QStringLiteral("H"), QString(), 1};
inline const BasketUser kDealerSecondTerminal{QStringLiteral("H"), QString(), 2};
inline const BasketUser kRepresentative{QStringLiteral("E"), QStringLiteral("P01"), 1};

// The basket the procedure tests work on, put in with the client's own basket insert:
//   A  TST-A x4, the dealer's first terminal
//   B  TST-B x3, the dealer's first terminal, not ticked
//   C  TST-C x1, the dealer's second terminal
//   D  TST-B x4, the representative, extra discount 10, a note with awkward characters
//   E  TST-A x1, the dealer's first terminal, special price 60
// Returns the lines' keys by letter.
inline QHash<char, qlonglong> fillTestBasket(db::Connection &connection, const QString &cari) {
    struct Line {
        char letter;
        const char *stok;
        double miktar;
        BasketUser user;
        double cepIsk;
        const char *note;
        double ozelFiyat;
    };
    const Line lines[] = {
        {'A', "TST-A", 4, kDealer, 0, "", 0},
        {'B', "TST-B", 3, kDealer, 0, "", 0},
        {'C', "TST-C", 1, kDealerSecondTerminal, 0, "", 0},
        {'D', "TST-B", 4, kRepresentative, 10, "O'Neil %50 _acil_ \"ŞĞÜİıçö\" ; --", 0},
        {'E', "TST-A", 1, kDealer, 0, "Özel fiyat", 60},
    };
    QHash<char, qlonglong> keys;
    for (const Line &line : lines) {
        db::Query insert(connection);
        insert.addLine(QStringLiteral("insert into tb_sepet"));
        insert.addLine(QStringLiteral("(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,"
                                      "terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT)"));
        insert.addLine(QStringLiteral("values"));
        insert.addLine(QStringLiteral("(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,"
                                      ":terminal_no,:cep_isk,:kayit_id,:sp_not,:OZELFIYAT)"));
        insert.bind(QStringLiteral("cari_kodu"), cari);
        insert.bind(QStringLiteral("stok_kodu"), QString::fromUtf8(line.stok));
        insert.bind(QStringLiteral("miktar"), line.miktar);
        insert.bind(QStringLiteral("plasiyermi"), line.user.plasiyermi);
        insert.bind(QStringLiteral("plasiyer_kodu"), line.user.plasiyerKodu);
        insert.bind(QStringLiteral("terminal_no"), line.user.terminal);
        insert.bind(QStringLiteral("cep_isk"), line.cepIsk);
        insert.bind(QStringLiteral("kayit_id"), line.user.gonderenId(cari));
        insert.bind(QStringLiteral("sp_not"), QString::fromUtf8(line.note));
        insert.bind(QStringLiteral("OZELFIYAT"), line.ozelFiyat);
        if (insert.exec() != 1)
            qFatal("a test basket line could not be inserted");
        db::Query last(connection, QStringLiteral("SELECT MAX(inckeyno) AS K FROM tb_sepet"));
        keys.insert(line.letter, last.open().value(QStringLiteral("K")).toLongLong());
    }
    db::Query untick(connection,
                     QStringLiteral("UPDATE tb_sepet SET sp_onay = 0 WHERE inckeyno = :key"));
    untick.bind(QStringLiteral("key"), keys.value('B'));
    if (untick.exec() != 1)
        qFatal("the test basket line B could not be unticked");
    return keys;
}
