/*
 * Runs the basket's statements for the customer in m_user.CariKodu, using the shared connection.
 * read calls ap_Sepet and gathers its rows and four output amounts. The tick, insert and update
 * statements write tb_sepet directly, and the deletes go through the ap_SepetDelete procedures.
 * Each call builds and runs its own statement, so nothing is kept between calls beyond the
 * connection and user references. The user's role, representative code and terminal number narrow
 * the rows to the user's own part unless `tumu` asks for the customer's whole basket.
 */
#include "BasketStore.h"

#include "core/NumberFormat.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/StoredProcedure.h"
#include "session/TProgramUser.h"

namespace {

using Type = db::StoredProcedure::Type;
using Direction = db::StoredProcedure::Direction;

} // namespace

double BasketStore::Totals::araToplam() const {
    return NumberFormat::round2(brutTutar - toplamIsk);
}

// The full sum is rounded once, rather than adding kdv to the already rounded araToplam. For
// example, 100 - 10 + 18 gives 108.
double BasketStore::Totals::genelToplam() const {
    return NumberFormat::round2(brutTutar - toplamIsk + kdv);
}

BasketStore::BasketStore(db::Connection &connection, const TProgramUser &user)
    : m_connection(connection), m_user(user) {}

BasketStore::Contents BasketStore::read(bool tumu) const {
    db::StoredProcedure procedure(m_connection, QStringLiteral("ap_Sepet"));
    // The user's fields are passed as they stand, so a customer code left empty reaches the
    // procedure empty.
    procedure.addParameter(QStringLiteral("@CARIKOD"), Type::Text, Direction::Input,
                           m_user.CariKodu);
    procedure.addParameter(QStringLiteral("@PLASIYERMI"), Type::Text, Direction::Input,
                           m_user.Plasiyermi);
    procedure.addParameter(QStringLiteral("@PLASIYERKODU"), Type::Text, Direction::Input,
                           m_user.PlasiyerKodu);
    procedure.addParameter(QStringLiteral("@TERMINALNO"), Type::Integer, Direction::Input,
                           m_user.TerninalNo);
    procedure.addParameter(QStringLiteral("@TUMU"), Type::Boolean, Direction::Input, tumu);
    // The outputs are read back by name after execute, so each must be declared here before the
    // procedure runs.
    procedure.addParameter(QStringLiteral("@BRUTTUTAR"), Type::Float, Direction::Output);
    procedure.addParameter(QStringLiteral("@SATIRISK"), Type::Float, Direction::Output);
    procedure.addParameter(QStringLiteral("@TOPLAMISK"), Type::Float, Direction::Output);
    procedure.addParameter(QStringLiteral("@KDV"), Type::Float, Direction::Output);
    procedure.execute();

    Contents contents;
    contents.rows = procedure.rows();
    contents.totals.brutTutar = procedure.output(QStringLiteral("@BRUTTUTAR")).toDouble();
    contents.totals.satirIsk = procedure.output(QStringLiteral("@SATIRISK")).toDouble();
    contents.totals.toplamIsk = procedure.output(QStringLiteral("@TOPLAMISK")).toDouble();
    contents.totals.kdv = procedure.output(QStringLiteral("@KDV")).toDouble();
    return contents;
}

int BasketStore::setTicked(qlonglong inckeyno, bool ticked) const {
    db::Query query(
        m_connection,
        QStringLiteral("update tb_sepet set sp_onay=:sp_onay where inckeyno=:inckeyno"));
    // The tick is stored in sp_onay as 1 or 0; a key that matches no row changes nothing.
    query.bind(QStringLiteral("sp_onay"), ticked ? 1 : 0);
    query.bind(QStringLiteral("inckeyno"), inckeyno);
    return query.exec();
}

int BasketStore::tickAll(bool onay, bool tumu) const {
    db::Query query(m_connection);
    query.addLine(QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu"));
    query.bind(QStringLiteral("onay"), onay ? 1 : 0);
    query.bind(QStringLiteral("cari_kodu"), m_user.CariKodu);
    // Without tumu, the appended line narrows the update to the user's role, code and terminal,
    // the same scope @TUMU chooses for the read. With tumu, every row of the customer is ticked or
    // cleared.
    if (!tumu) {
        query.addLine(QStringLiteral("and plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu "
                                     "and terminal_no=:terminal_no"));
        query.bind(QStringLiteral("plasiyermi"), m_user.Plasiyermi);
        query.bind(QStringLiteral("plasiyer_kodu"), m_user.PlasiyerKodu);
        query.bind(QStringLiteral("terminal_no"), m_user.TerninalNo);
    }
    return query.exec();
}

void BasketStore::deleteBasket(bool tumu) const {
    // The procedure receives the same five values that read passes to ap_Sepet, tumu included.
    db::Query query(
        m_connection,
        QStringLiteral(
            "EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"));
    query.bind(QStringLiteral("CARIKOD"), m_user.CariKodu);
    query.bind(QStringLiteral("PLASIYERMI"), m_user.Plasiyermi);
    query.bind(QStringLiteral("PLASIYERKODU"), m_user.PlasiyerKodu);
    query.bind(QStringLiteral("TERMINALNO"), m_user.TerninalNo);
    query.bind(QStringLiteral("TUMU"), tumu);
    query.exec();
}

void BasketStore::deleteRow(qlonglong inckeyno) const {
    // The row is chosen by its key alone, with no customer or user condition added here.
    db::Query query(m_connection, QStringLiteral("EXEC ap_SepetDeleteID :KEY"));
    query.bind(QStringLiteral("KEY"), inckeyno);
    query.exec();
}

// Customer, role, code and terminal come from m_user rather than from the Row, so every insert is
// recorded for the logged-in user and terminal. kayit_id takes actorCode().
int BasketStore::insertRow(const Row &row) const {
    db::Query query(m_connection);
    query.addLine(QStringLiteral("insert into tb_sepet"));
    query.addLine(QStringLiteral("(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,"
                                 "terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT)"));
    query.addLine(QStringLiteral("values"));
    query.addLine(QStringLiteral("(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,"
                                 ":terminal_no,:cep_isk,:kayit_id,:sp_not,:OZELFIYAT)"));
    query.bind(QStringLiteral("cari_kodu"), m_user.CariKodu);
    query.bind(QStringLiteral("stok_kodu"), row.stokKodu);
    query.bind(QStringLiteral("miktar"), row.miktar);
    query.bind(QStringLiteral("plasiyermi"), m_user.Plasiyermi);
    query.bind(QStringLiteral("plasiyer_kodu"), m_user.PlasiyerKodu);
    query.bind(QStringLiteral("terminal_no"), m_user.TerninalNo);
    query.bind(QStringLiteral("cep_isk"), row.cepIsk);
    query.bind(QStringLiteral("kayit_id"), m_user.actorCode());
    query.bind(QStringLiteral("sp_not"), row.spNot);
    query.bind(QStringLiteral("OZELFIYAT"), row.ozelFiyat);
    return query.exec();
}

// The role, code, terminal and kayit_id columns are rewritten too, so an edited row passes to the
// current user and terminal. cari_kodu and stok_kodu keep their stored values.
int BasketStore::updateRow(const Row &row, qlonglong inckeyno) const {
    db::Query query(m_connection);
    query.addLine(QStringLiteral("update tb_sepet set"));
    query.addLine(QStringLiteral("     miktar=:miktar,"));
    query.addLine(QStringLiteral("     cep_isk=:cep_isk,"));
    query.addLine(QStringLiteral("     plasiyermi=:plasiyermi,"));
    query.addLine(QStringLiteral("     plasiyer_kodu=:plasiyer_kodu,"));
    query.addLine(QStringLiteral("     terminal_no=:terminal_no,"));
    query.addLine(QStringLiteral("     kayit_id=:kayit_id,"));
    query.addLine(QStringLiteral("     sp_not =:sp_not,"));
    query.addLine(QStringLiteral("     OZELFIYAT =:OZELFIYAT"));
    query.addLine(QStringLiteral("where "));
    query.addLine(QStringLiteral("    inckeyno =:inckeyno"));
    query.bind(QStringLiteral("miktar"), row.miktar);
    query.bind(QStringLiteral("cep_isk"), row.cepIsk);
    query.bind(QStringLiteral("plasiyermi"), m_user.Plasiyermi);
    query.bind(QStringLiteral("plasiyer_kodu"), m_user.PlasiyerKodu);
    query.bind(QStringLiteral("terminal_no"), m_user.TerninalNo);
    query.bind(QStringLiteral("kayit_id"), m_user.actorCode());
    query.bind(QStringLiteral("sp_not"), row.spNot);
    query.bind(QStringLiteral("OZELFIYAT"), row.ozelFiyat);
    query.bind(QStringLiteral("inckeyno"), inckeyno);
    return query.exec();
}
