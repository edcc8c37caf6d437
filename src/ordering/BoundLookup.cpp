#include "BoundLookup.h"

#include "ui/ModalRunner.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

BoundLookup::BoundLookup(db::Connection &connection, TRehberListType type, QWidget *parent)
    : TBaseRehberForm(connection, parent) {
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
    showResult(statement);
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
