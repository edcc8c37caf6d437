/*
 * Builds the lookup dialog: a fixed-width panel of captioned search boxes beside a read-only grid
 * that selects one row at a time, with Tamam and İptal below. setKind must run before a search or
 * a show, because it rebuilds the boxes and grid columns from a TRehber::Kind, and buildStatement,
 * choose and showEvent all read that kind. A search runs btnBulClick, then buildStatement, then
 * showResult, which hands the statement to the LookupStore and puts the rows it returns into the
 * model. choose copies the kind's return field from the current row into the returned value and
 * accepts.
 */
#include "TBaseRehberForm.h"

#include "RowSetModel.h"
#include "core/Utilities.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The panel's children are placed by absolute geometry at x=2 and are 173 to 175 px wide, so they
// fit inside this width.
constexpr int kPanelWidth = 178;

// For example, "cari_isim" gives "ARA_cari_isim". buildStatement uses this same name in the
// condition text and as the binding key, so the two always match.
QString parameterName(const QString &field) {
    return QStringLiteral("ARA_") + field;
}

} // namespace

TBaseRehberForm::TBaseRehberForm(db::Connection &connection, QWidget *parent)
    : QDialog(parent), m_store(connection) {
    setObjectName(QStringLiteral("TBaseRehberForm"));
    resize(682, 440);

    m_fieldPanel = new QWidget(this);
    m_fieldPanel->setFixedWidth(kPanelWidth);
    btnBul = new QPushButton(QStringLiteral("Bul"), m_fieldPanel);
    btnBul->setGeometry(2, 4, 173, 30);
    btnBul->setDefault(true);
    connect(btnBul, &QPushButton::clicked, this, &TBaseRehberForm::btnBulClick);

    m_model = new RowSetModel(this);
    m_grid = new QTableView(this);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->setAlternatingRowColors(true);
    connect(m_grid, &QTableView::doubleClicked, this, &TBaseRehberForm::choose);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    // With autoDefault off, Enter pressed on a focused Tamam or İptal is not taken by the button.
    // It reaches keyPressEvent, which searches, or chooses when the grid has focus.
    btnTamam->setAutoDefault(false);
    btnIptal->setAutoDefault(false);
    connect(btnTamam, &QPushButton::clicked, this, &TBaseRehberForm::choose);
    connect(btnIptal, &QPushButton::clicked, this, &TBaseRehberForm::btnIptalClick);

    auto *top = new QHBoxLayout;
    top->addWidget(m_fieldPanel);
    // Stretch 1 gives the grid all extra width, since the panel's width is fixed.
    top->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnTamam);
    buttons->addWidget(btnIptal);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
}

void TBaseRehberForm::setKind(const TRehber::Kind &kind) {
    m_kind = kind;
    setWindowTitle(kind.title);
    // setKind may run more than once, so the old boxes and labels are deleted first; otherwise the
    // new ones would stack on top of them.
    qDeleteAll(m_fields);
    m_fields.clear();
    for (QLabel *label : m_fieldPanel->findChildren<QLabel *>())
        delete label;

    QList<RowSetModel::Column> columns;
    for (qsizetype i = 0; i < kind.fields.size(); ++i) {
        const TRehber::Field &fieldSpec = kind.fields.at(i);
        auto *label = new QLabel(QStringLiteral("  ") + fieldSpec.caption, m_fieldPanel);
        // Each field takes a 44 px band: the label at 40+44i and the box at 58+44i. For example,
        // the third field (i=2) has its label at y=128 and its box from 146 to 171.
        label->setGeometry(2, 40 + 44 * int(i), 175, 22);
        label->setAutoFillBackground(true);
        label->setStyleSheet(QStringLiteral("background-color: grey; color: white;"));
        auto *edit = new QLineEdit(m_fieldPanel);
        edit->setObjectName(fieldSpec.name);
        edit->setGeometry(2, 58 + 44 * int(i), 173, 25);
        m_fields.append(edit);
        columns.append({fieldSpec.name, fieldSpec.caption, fieldSpec.displayFormat});
    }
    // With 8 fields this is 58+352+10 = 420 px, which is below the last box's bottom edge at 391.
    m_fieldPanel->setMinimumHeight(58 + 44 * int(kind.fields.size()) + 10);
    // The columns follow the order of kind.fields, so column i takes its width from field i in the
    // next loop.
    m_model->setColumns(columns);
    for (qsizetype i = 0; i < kind.fields.size(); ++i)
        m_grid->setColumnWidth(int(i), kind.fields.at(i).width);
    // Only the width comes from the kind; the current height is kept.
    resize(kind.width, height());
}

void TBaseRehberForm::addRestriction(const QString &line) {
    // Lines are concatenated exactly as given, with no separator. The whole text goes into the
    // statement after the field conditions and before ORDER BY.
    m_restriction += line;
}

// Matches the object name, which setKind sets to the field name. Returns nullptr for an unknown or
// empty name.
QLineEdit *TBaseRehberForm::field(const QString &name) const {
    for (QLineEdit *edit : m_fields) {
        if (edit->objectName() == name)
            return edit;
    }
    return nullptr;
}

// For example, with "ali" in the cari_isim box of the Cari kind, the text is "select
// cari_kod,…,Kosul_Kodu from VW_CARIBAKIYE where 1=1", then a line with " and
// dbo.af_EngChange(cari_isim,'') LIKE dbo.af_EngChange(:ARA_cari_isim,'')", then " ORDER BY
// cari_kod". The binding is ARA_cari_isim = "%" + replaceTurkishLetters("ali") + "%".
TBaseRehberForm::Statement TBaseRehberForm::buildStatement() const {
    Statement statement;
    QStringList names;
    for (const TRehber::Field &fieldSpec : m_kind.fields)
        names.append(fieldSpec.name);
    QStringList lines{QStringLiteral("select ") + names.join(u',') + QStringLiteral(" from ") +
                      m_kind.source};
    // Column names come from the kind through the box's object name, never from the typed text.
    // Empty boxes add no condition.
    for (QLineEdit *edit : m_fields) {
        if (edit->text().isEmpty())
            continue;
        const QString name = edit->objectName();
        // Both sides go through the server's comparison form; the typed text is a value.
        lines.append(QStringLiteral(" and dbo.af_EngChange(") + name +
                     QStringLiteral(",'') LIKE dbo.af_EngChange(:") + parameterName(name) +
                     QStringLiteral(",'')"));
        statement.bindings.insert(parameterName(name),
                                  QStringLiteral("%") +
                                      Utilities::replaceTurkishLetters(edit->text()) +
                                      QStringLiteral("%"));
    }
    if (!m_restriction.isEmpty())
        lines.append(m_restriction);
    if (!m_kind.sort.isEmpty())
        lines.append(QStringLiteral(" ORDER BY ") + m_kind.sort);
    statement.text = lines.join(u'\n');
    return statement;
}

void TBaseRehberForm::btnBulClick() {
    showResult(buildStatement());
}

void TBaseRehberForm::showResult(const Statement &statement) {
    // Each search replaces the earlier rows. Focus moves to the grid, so the next Enter chooses
    // instead of searching again.
    m_model->setRows(m_store.find(statement));
    m_grid->setFocus();
    if (m_model->rowCount() > 0)
        m_grid->selectRow(0);
}

void TBaseRehberForm::choose() {
    if (m_model->rowCount() == 0)
        return;
    // Without a current index the row is -1, which is clamped to 0, so Tamam then takes the first
    // row.
    const int row = qMax(0, m_grid->currentIndex().row());
    m_returned = m_model->text(row, m_kind.returnField);
    accept();
}

void TBaseRehberForm::btnIptalClick() {
    // The empty value is what RehberCreate's caller gets back on cancel.
    m_returned.clear();
    reject();
}

void TBaseRehberForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The focus is set after the base show. When focusField is empty or not among the fields,
    // nothing gets focus.
    if (QLineEdit *focus = field(m_kind.focusField))
        focus->setFocus();
}

void TBaseRehberForm::keyPressEvent(QKeyEvent *event) {
    // Enter is consumed here and never reaches QDialog's default-button handling. Other keys,
    // Escape among them, go to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_grid->hasFocus())
            choose();
        else
            btnBulClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
