/*
 * Fills and chains the search panel's drop-down lists from the company database. Every refill goes
 * through FillCombo, FillImageCombo or appendImageItems, which silence the list while it changes.
 * The first two then re-emit a change to -1 when a choice existed, and the constructor's
 * connections turn that into the cascade from make to models and from main group to sub groups.
 * Group lists keep the database value as item data and show the description.
 */
#include "FilterLists.h"

#include "db/Query.h"
#include "session/TDataListeModul.h"
#include "ui/Session.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// While a list is refilled it tells nobody of the items coming and going, and whatever
// happens while reading the rows it shows its items again afterwards.
class ListUpdate {
public:
    // Blocks the list's signals and repaints for the object's lifetime. The destructor body turns
    // repaints back on and the member blocker then releases the signals, even when reading rows
    // throws.
    explicit ListUpdate(QComboBox *list) : m_list(list), m_blocker(list) {
        m_list->setUpdatesEnabled(false);
    }
    ~ListUpdate() { m_list->setUpdatesEnabled(true); }
    ListUpdate(const ListUpdate &) = delete;
    ListUpdate &operator=(const ListUpdate &) = delete;

private:
    QComboBox *m_list;
    QSignalBlocker m_blocker;
};

void addImageItem(QComboBox *list, const db::RowSet &rows) {
    // Reads the row the set currently stands on; a field missing from the row reads as an empty
    // text.
    const QVariantList &row = rows.rows().at(rows.position());
    list->addItem(row.value(1).toString(), row.value(0).toString());
}

} // namespace

FilterLists::FilterLists(Session &session, Lists lists, QObject *parent)
    : QObject(parent), m_session(session), m_lists(lists) {
    {
        // The blank item has empty text, which cmbAnaPropertiesChange ignores, and the value " ".
        // The list starts with nothing selected, and no listener hears of the setup.
        const QSignalBlocker blocker(m_lists.cmbAna);
        m_lists.cmbAna->clear();
        m_lists.cmbAna->addItem(QString(), QStringLiteral(" "));
        m_lists.cmbAna->setCurrentIndex(-1);
    }
    connect(m_lists.cmbAna, &QComboBox::currentIndexChanged, this,
            &FilterLists::cmbAnaPropertiesChange);
    connect(m_lists.cmbAracMarka, &QComboBox::currentIndexChanged, this,
            &FilterLists::cmbAracMarkaPropertiesChange);
}

void FilterLists::loadAtWindowShow() {
    actTedarikciLoadExecute();
    actMarkaLoadExecute();
    actAnaKategoriLoadExecute();
}

void FilterLists::actTedarikciLoadExecute() {
    // The leading empty string gives the list a blank first item; the rows are read by the MARKA
    // column.
    QStringList brands{QString()};
    db::Query query(m_session.dataModule().dbSirket, QStringLiteral("EXEC ap_Marka"));
    db::RowSet &rows = query.open();
    for (rows.first(); !rows.atEnd(); rows.next())
        brands.append(rows.text(QStringLiteral("MARKA")));
    FillCombo(m_lists.cmbMarka, brands);
}

void FilterLists::actMarkaLoadExecute() {
    FillCombo(m_lists.cmbAracMarka,
              QStringList{QString()} + firstFieldTexts(QStringLiteral("EXEC ap_AracMarka")));
}

void FilterLists::actModelLoadExecute() {
    FillCombo(m_lists.cmbModel,
              firstFieldTexts(QStringLiteral("EXEC ap_AracModel :MARKA"), QStringLiteral("MARKA"),
                              m_lists.cmbAracMarka->currentText()));
}

void FilterLists::actAnaKategoriLoadExecute() {
    db::Query query(m_session.dataModule().dbSirket, QStringLiteral("EXEC ap_AnaKategori"));
    db::RowSet &rows = query.open();
    if (!rows.isEmpty())
        appendImageItems(m_lists.cmbAna, rows);
}

void FilterLists::actAltKategoriLoadExecute() {
    db::Query query(m_session.dataModule().dbSirket, QStringLiteral("EXEC ap_AltKategori :KOD"));
    // Binds the main group's value with '%' appended, e.g. '01' binds '01%'; with no group
    // selected, it binds '%' alone.
    query.bind(QStringLiteral("KOD"),
               itemValue(m_lists.cmbAna, m_lists.cmbAna->currentIndex()) + u'%');
    db::RowSet &rows = query.open();
    if (!rows.isEmpty())
        appendImageItems(m_lists.cmbAlt1, rows);
}

void FilterLists::actAltKategori2LoadExecute() {
    db::Query query(m_session.dataModule().dbSirket, QStringLiteral("EXEC ap_AltKategori2"));
    db::RowSet &rows = query.open();
    if (!rows.isEmpty())
        FillImageCombo(m_lists.cmbAlt2, rows);
}

void FilterLists::cmbAnaPropertiesChange() {
    // Choosing the blank item, or a reset to -1, ends here, so the sub groups stay as they were.
    if (m_lists.cmbAna->currentText().isEmpty())
        return;
    {
        // Emptied with signals blocked, so the append that follows in effect replaces the sub
        // groups.
        const QSignalBlocker blocker(m_lists.cmbAlt1);
        m_lists.cmbAlt1->clear();
        m_lists.cmbAlt1->setCurrentIndex(-1);
    }
    actAltKategoriLoadExecute();
}

void FilterLists::cmbAracMarkaPropertiesChange() {
    {
        const QSignalBlocker blocker(m_lists.cmbModel);
        m_lists.cmbModel->clear();
        m_lists.cmbModel->setCurrentIndex(-1);
    }
    if (!m_lists.cmbAracMarka->currentText().isEmpty())
        actModelLoadExecute();
}

void FilterLists::FillCombo(QComboBox *list, const QStringList &strings) {
    // Checked before clearing. For example, when a make at index 3 is refilled, the emit after the
    // block runs cmbAracMarkaPropertiesChange, which empties the models and loads none because the
    // make is now blank.
    const bool hadChoice = list->currentIndex() >= 0;
    {
        const ListUpdate update(list);
        list->clear();
        list->addItems(strings);
        // A combo box selects its first item by itself; the lists start with no choice made.
        list->setCurrentIndex(-1);
    }
    // The lists that follow this one (the models follow the make) drop the old choice too.
    if (hadChoice)
        emit list->currentIndexChanged(-1);
}

void FilterLists::FillImageCombo(QComboBox *list, db::RowSet &rows) {
    // Rewinds first, so every row becomes an item however far the set had been read.
    rows.first();
    const bool hadChoice = list->currentIndex() >= 0;
    {
        const ListUpdate update(list);
        list->clear();
        for (; !rows.atEnd(); rows.next())
            addImageItem(list, rows);
        list->setCurrentIndex(-1);
    }
    if (hadChoice)
        emit list->currentIndexChanged(-1);
}

void FilterLists::appendImageItems(QComboBox *list, db::RowSet &rows) {
    const ListUpdate update(list);
    // Kept and restored because adding items to an empty list selects its first item; with signals
    // blocked, the restore announces nothing.
    const int selected = list->currentIndex();
    for (; !rows.atEnd(); rows.next())
        addImageItem(list, rows);
    list->setCurrentIndex(selected);
}

QString FilterLists::itemValue(const QComboBox *list, int index) {
    // Out-of-range indexes, including -1 for no choice, give an empty text.
    return index < 0 || index >= list->count() ? QString() : list->itemData(index).toString();
}

QStringList FilterLists::firstFieldTexts(const QString &statement, const QString &parameter,
                                         const QString &value) {
    db::Query query(m_session.dataModule().dbSirket, statement);
    // An empty parameter name runs the statement without binding anything.
    if (!parameter.isEmpty())
        query.bind(parameter, value);
    db::RowSet &rows = query.open();
    QStringList texts;
    for (rows.first(); !rows.atEnd(); rows.next())
        texts.append(rows.value(0).toString());
    return texts;
}
