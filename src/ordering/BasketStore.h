#pragma once

#include "db/RowSet.h"

#include <QString>

class TProgramUser;

namespace db {
class Connection;
}

// Every statement the basket runs against tb_sepet and its procedures, for the customer the
// logged-in user works on. `tumu` chooses the whole basket of the customer; otherwise only the
// rows of the user's own role, code and terminal count.
class BasketStore {
public:
    // The amounts of the ticked rows, as the server totals them.
    struct Totals {
        double brutTutar = 0; // @BRUTTUTAR
        double satirIsk = 0;  // @SATIRISK
        double toplamIsk = 0; // @TOPLAMISK
        double kdv = 0;       // @KDV
        // To the cent, as shown: a limit compared with a total must see what the user sees.
        double araToplam() const;
        double genelToplam() const;
    };
    struct Contents {
        db::RowSet rows;
        Totals totals;
    };

    // One basket row as the order-line entry and every other adder writes it.
    struct Row {
        QString stokKodu;
        double miktar = 0;
        double cepIsk = 0;
        QString spNot;
        double ozelFiyat = 0;
    };

    BasketStore(db::Connection &connection, const TProgramUser &user);

    // ap_Sepet: the rows and the totals of the ticked ones.
    Contents read(bool tumu) const;
    // Posts the "Onay" box of one row; the number of rows changed.
    int setTicked(qlonglong inckeyno, bool ticked) const;
    // Ticks or clears every row of the basket the choice shows.
    int tickAll(bool onay, bool tumu) const;
    void deleteBasket(bool tumu) const;
    void deleteRow(qlonglong inckeyno) const;

    // The shared basket insert and update; the row is recorded for the logged-in user and
    // terminal. Both return the number of rows written.
    int insertRow(const Row &row) const;
    int updateRow(const Row &row, qlonglong inckeyno) const;

private:
    db::Connection &m_connection;
    const TProgramUser &m_user;
};
