#pragma once

#include "DemoDatabaseCopy.h"
#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "companydb/EmbeddedCompanyDatabase.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "session/TDataListeModul.h"
#include "ui/DataGrid.h"
#include "ui/LayoutTargets.h"
#include "ui/ModalRunner.h"
#include "ui/ProductCursor.h"
#include "ui/Session.h"
#include "ui/Workbench.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Records what the basket and the order-line window ask of other work areas (only what the
// assembled program serves).
class RecordingWorkbench : public Workbench {
public:
    struct Request {
        QString what;
        QString code;
        QString name;
        QList<bool> flags;
        int listCount = -1; // products of the browsed list; -1 without one
    };

    void showProductPictures(const QString &stokKodu, const QString &stokAdi,
                             ProductCursor *list) override {
        requests.append(
            {QStringLiteral("pictures"), stokKodu, stokAdi, {}, list ? list->count() : -1});
    }

    QList<Request> requests;
};

// One terminal of the program on its own session: a copy of the demo company database (or a
// second connection to another terminal's copy), the dialogs answered by the test, and the
// logged-in user set as a test needs.
class Terminal {
public:
    explicit Terminal(const QString &database, const QString &folder) {
        session = std::make_unique<Session>(folder, dialogs, modalRunner);
        session->createSettings();
        session->createUserObjects();
        session->createDataModule(EmbeddedCompanyDatabase::provider());
        db().setConnectionString(QStringLiteral("Data Source=sqlite:") + database);
        db().open();
        session->loggedIn = true;
    }
    ~Terminal() { modalRunner.setInterceptor({}); }

    db::Connection &db() { return session->dataModule().dbSirket; }
    TProgramUser &user() { return session->user(); }

    void loginDealer(const QString &cari, int terminal) {
        TProgramUser &u = user();
        u.Plasiyermi = QStringLiteral("H");
        u.KullaniciKodu = cari;
        u.CariKodu = cari;
        u.PlasiyerKodu.clear();
        u.TerninalNo = terminal;
        u.KullaniciTipi = 0;
    }
    void loginRepresentative(const QString &code, const QString &cari) {
        TProgramUser &u = user();
        u.Plasiyermi = QStringLiteral("E");
        u.KullaniciKodu = code;
        u.PlasiyerKodu = code;
        u.CariKodu = cari;
        u.TerninalNo = 1;
        u.KullaniciTipi = 0;
        u.PlasiyerCariKisit = QStringList{QStringLiteral(" AND PLASIYER_KODU='") + code + u'\''};
    }

    int exec(const QString &statement, const QMap<QString, QVariant> &values = {}) {
        db::Query query(db(), statement);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query.bind(it.key(), it.value());
        return query.exec();
    }
    QVariant value(const QString &statement, const QMap<QString, QVariant> &values = {}) {
        db::Query query(db(), statement);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query.bind(it.key(), it.value());
        const db::RowSet &rows = query.open();
        return rows.isEmpty() ? QVariant() : rows.value(0);
    }

    ScriptedDialogs dialogs;
    ModalRunner modalRunner;
    std::unique_ptr<Session> session;
    RecordingWorkbench workbench;
    RecordingShell shell;
};

// The catalogue grid as the search page registers it: the columns the order-line window looks
// at, named after their fields, with their captions.
inline std::unique_ptr<DataGrid> catalogueGrid(const QSet<QString> &visible) {
    const QList<QPair<QString, QString>> columns{
        {QStringLiteral("LISTE_FIAT"), QStringLiteral("LİSTE FİYATI")},
        {QStringLiteral("netmaliyet"), QStringLiteral("NET MALİYET")},
        {QStringLiteral("KDVNETMALIYET"), QStringLiteral("KDV DAHİL NET MALİYET")},
        {QStringLiteral("stok_durum"), QStringLiteral("MERKEZ")},
        {QStringLiteral("stok_durum1"), QStringLiteral("ANKARA")},
        {QStringLiteral("stok_durum2"), QStringLiteral("İZMİR")},
        {QStringLiteral("stok_bakiye"), QStringLiteral("MERKEZ")},
        {QStringLiteral("stok_bakiye1"), QStringLiteral("ANKARA")},
        {QStringLiteral("stok_bakiye2"), QStringLiteral("İZMİR")},
        {QStringLiteral("TSTOKDURUM"), QStringLiteral("Fabrika Stok")},
    };
    QList<GridColumn> list;
    for (const auto &[name, caption] : columns) {
        GridColumn column = GridColumn::text(name, caption, name);
        column.visible = visible.contains(name);
        list.append(column);
    }
    auto grid = std::make_unique<DataGrid>();
    grid->setColumns(list);
    return grid;
}
