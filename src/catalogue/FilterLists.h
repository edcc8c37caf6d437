#pragma once

#include <QObject>
#include <QStringList>

class QComboBox;
class Session;

namespace db {
class RowSet;
}

// The drop-down lists of the search panel, filled from the company database's list
// procedures: brands, vehicle makes and main groups once when the main window opens, vehicle
// models and sub groups whenever the make or the main group changes. The text lists (brands,
// makes, models) hold texts; the group lists hold a description shown to the user and a value
// (Qt::UserRole) that the search passes.
class FilterLists : public QObject {
    Q_OBJECT

public:
    struct Lists {
        QComboBox *cmbMarka = nullptr;
        QComboBox *cmbAracMarka = nullptr;
        QComboBox *cmbModel = nullptr;
        QComboBox *cmbAna = nullptr;
        QComboBox *cmbAlt1 = nullptr;
        QComboBox *cmbAlt2 = nullptr;
    };

    // The main-group list gets its fixed blank first item here; the cascades follow the make
    // and main-group lists from now on.
    FilterLists(Session &session, Lists lists, QObject *parent = nullptr);

    // At the main window's first showing: brands, vehicle makes, main groups, in this order.
    void loadAtWindowShow();

    void actTedarikciLoadExecute();
    void actMarkaLoadExecute();
    void actAnaKategoriLoadExecute();
    // The models of the make shown in cmbAracMarka.
    void actModelLoadExecute();
    // Appends the sub groups of the selected main group.
    void actAltKategoriLoadExecute();
    // Replaces the second sub-group list; only profiles that use it load it.
    void actAltKategori2LoadExecute();

    // A real main group chosen: its sub groups replace the list, with nothing selected. The
    // blank item leaves the sub groups and their selection as they are.
    void cmbAnaPropertiesChange();
    // Any make change empties the models; a make that is not empty loads its own.
    void cmbAracMarkaPropertiesChange();

    // Replaces a text list's items; nothing is selected afterwards.
    static void FillCombo(QComboBox *list, const QStringList &strings);
    // Replaces a group list's items by one (value, description) item per row: value the first
    // field, description the second; nothing is selected afterwards.
    static void FillImageCombo(QComboBox *list, db::RowSet &rows);
    // Adds one (value, description) item per remaining row, keeping the items already there.
    static void appendImageItems(QComboBox *list, db::RowSet &rows);

    // The value a group list's item passes to the search.
    static QString itemValue(const QComboBox *list, int index);

private:
    QStringList firstFieldTexts(const QString &statement, const QString &parameter = {},
                                const QString &value = {});

    Session &m_session;
    Lists m_lists;
};
