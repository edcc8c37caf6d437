#include "BoundLookup.h"

#include "db/Query.h"
#include "ui/ModalRunner.h"
#include "ui/RowSetModel.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

BoundLookup::BoundLookup(db::Connection &connection, TRehberListType type, QWidget *parent)
    : TBaseRehberForm(connection, parent), m_connection(connection) {
    setKind(TRehber::kind(type));
    // The base window's own search would leave the bound parameters without values.
    disconnect(btnBul, &QPushButton::clicked, this, nullptr);
    connect(btnBul, &QPushButton::clicked, this, &BoundLookup::search);
}

void BoundLookup::addBoundRestriction(const QString &line, const QMap<QString, QVariant> &values) {
    addRestriction(line);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_values.insert(it.key(), it.value());
}

void BoundLookup::search() {
    Statement statement = buildStatement();
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        statement.bindings.insert(it.key(), it.value());
    db::Query query(m_connection, statement.text);
    for (auto it = statement.bindings.cbegin(); it != statement.bindings.cend(); ++it)
        query.bind(it.key(), it.value());
    model()->setRows(query.open());
    grid()->setFocus();
    if (model()->rowCount() > 0)
        grid()->selectRow(0);
}

void BoundLookup::keyPressEvent(QKeyEvent *event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !grid()->hasFocus()) {
        search();
        return;
    }
    TBaseRehberForm::keyPressEvent(event);
}

QString BoundLookup::runModal(BoundLookup &lookup, ModalRunner &modalRunner) {
    if (modalRunner.exec(lookup) != QDialog::Accepted)
        return {};
    return lookup.returnedValue();
}
