#pragma once

#include "LookupStore.h"
#include "TRehber.h"

#include <QDialog>
#include <QMap>
#include <QVariant>

class QLineEdit;
class QPushButton;
class QTableView;
class RowSetModel;

namespace db {
class Connection;
}

// The lookup window: searches a view by several fields and returns one value of the chosen
// row. What the user types is bound as parameters; only restrictions that come from the
// server are condition text.
class TBaseRehberForm : public QDialog {
    Q_OBJECT

public:
    using Statement = LookupStore::Statement;

    explicit TBaseRehberForm(db::Connection &connection, QWidget *parent = nullptr);

    // Sets title, source, fields, sort, focus field and width.
    void setKind(const TRehber::Kind &kind);
    // Appends a line to the restriction text.
    void addRestriction(const QString &line);

    // The search statement for the texts in the fields.
    Statement buildStatement() const;
    // "Bul" (the button or Enter outside the grid): runs the search and shows its rows. A
    // lookup with values of its own binds them here.
    virtual void btnBulClick();
    // Takes the current row's returned field and closes; nothing when there are no rows.
    void choose();
    void btnIptalClick();

    const QString &returnedValue() const { return m_returned; }
    QLineEdit *field(const QString &name) const;
    QTableView *grid() const { return m_grid; }
    RowSetModel *model() const { return m_model; }
    QPushButton *btnBul;
    QPushButton *btnTamam;
    QPushButton *btnIptal;

protected:
    // Shows the rows of a search statement, the first one selected.
    void showResult(const Statement &statement);

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    LookupStore m_store;
    TRehber::Kind m_kind;
    QString m_restriction;
    QString m_returned;
    QWidget *m_fieldPanel;
    QList<QLineEdit *> m_fields;
    QTableView *m_grid;
    RowSetModel *m_model;
};
