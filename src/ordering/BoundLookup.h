#pragma once

#include "ui/TBaseRehberForm.h"

#include <QMap>
#include <QVariant>

class ModalRunner;

// The lookup window with restriction lines that name parameters: their values (a user's code,
// an account group) are bound when the search runs, never written into the statement.
class BoundLookup : public TBaseRehberForm {
    Q_OBJECT

public:
    BoundLookup(db::Connection &connection, TRehberListType type, QWidget *parent = nullptr);

    // A condition line such as " and plasiyer_kodu=:PLASIYER"; `values` binds its parameters.
    void addBoundRestriction(const QString &line, const QMap<QString, QVariant> &values);
    // A condition line from the server (a representative's customer restriction).
    void addServerRestriction(const QString &line) { addRestriction(line); }

    // "Bul": runs the search with the typed texts and the bound values.
    void btnBulClick() override;

    // Shows a lookup modally; the chosen row's value, empty when nothing was chosen.
    static QString runModal(BoundLookup &lookup, ModalRunner &modalRunner);

private:
    QMap<QString, QVariant> m_values;
};
