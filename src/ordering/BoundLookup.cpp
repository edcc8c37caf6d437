/*
 * Lets the lookup form take restriction lines with named parameters. It keeps their values and
 * binds them into each search statement rather than writing them into its text.
 */
#include "BoundLookup.h"

#include "ui/ModalRunner.h"

BoundLookup::BoundLookup(db::Connection &connection, TRehberListType type, QWidget *parent)
    : TBaseRehberForm(connection, parent) {
    setKind(TRehber::kind(type));
}

void BoundLookup::addBoundRestriction(const QString &line, const QMap<QString, QVariant> &values) {
    addRestriction(line);
    // A later line that names the same parameter overwrites the earlier value, and that value is
    // the one bound for every line.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_values.insert(it.key(), it.value());
}

void BoundLookup::btnBulClick() {
    Statement statement = buildStatement();
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        statement.bindings.insert(it.key(), it.value());
    showResult(statement);
}

QString BoundLookup::runModal(BoundLookup &lookup, ModalRunner &modalRunner) {
    if (modalRunner.exec(lookup) != QDialog::Accepted)
        return {};
    return lookup.returnedValue();
}
