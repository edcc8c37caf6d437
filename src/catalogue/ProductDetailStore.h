#pragma once

#include "db/RowSet.h"

#include <QString>

namespace db {
class Connection;
}

// Reads a product's OEM numbers, pictures and note for the catalogue.
class ProductDetailStore {
public:
    static constexpr const char *kOemStatement = "exec ap_GetStokOEM :STOKKODU";
    static constexpr const char *kPictureStatement =
        "SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD";
    static constexpr const char *kNoteStatement =
        "select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU";

    explicit ProductDetailStore(db::Connection &connection);

    // One row per OEM number (BILGI).
    db::RowSet oemNumbers(const QString &stokKodu) const;
    // One row per picture: the upper-cased last three letters of its file name (UZANTI) and
    // its content (BILGI).
    db::RowSet pictures(const QString &stokKodu) const;
    // The product's note; empty when it has none.
    QString note(const QString &stokKodu) const;

private:
    db::Connection &m_connection;
};
