#pragma once

#include "db/RowSet.h"

#include <QString>
#include <QVariantMap>

namespace db {
class Connection;
}

// Runs the catalogue search and records each search in the search log (TB_ARAMA).
class SearchStore {
public:
    // Search criteria are plain data: the values as the search procedure takes them, typed
    // texts among them.
    struct Criteria {
        QString metin;
        QString marka;
        QString cariKod;
        QString anaGrup;
        QString altGrup1;
        QString altGrup2;
        QString aracMarka;
        QString aracModel;
        QString muadil;
        QString tamamlayici;
        QString stokDurum;
        bool kmp = false;
        bool yeni = false;
        bool isPlasiyer = false;
    };

    // One row of the search log.
    struct LogEntry {
        QString kullId;
        int terminalNo = 0;
        QString kisit1; // the criteria as the log records them
        int sonuc = 0;  // the number of rows found
        double aktifSure = 0;
    };

    explicit SearchStore(db::Connection &connection);

    // The search statement of a list procedure (ap_Liste, or ap_ListeNew for the catalogue
    // view): the procedure name is the program's own, every criterion a parameter.
    static QString statementText(const QString &procedure);
    // The fourteen parameters of the search statement, by name.
    static QVariantMap parameters(const Criteria &criteria);

    db::RowSet search(const QString &procedure, const Criteria &criteria) const;
    void log(const LogEntry &entry) const;

private:
    db::Connection &m_connection;
};
