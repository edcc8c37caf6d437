#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ModalRunner;
class QWidget;

namespace db {
class Connection;
}

enum class TRehberListType {
    rbCari,
    rbStok,
    rbPlsAcikSepet,
    rbTumAcikSepet,
    rbMusteriAcikSepet,
    rbBekleyenSip,
    rbMusteriSiparis,
    rbMuadil,
    rbTamamlayici,
    rbMusteri,
    rbMarka,
};

// The kinds of the lookup window: what each searches, shows and returns.
class TRehber {
public:
    struct Field {
        QString name;
        QString caption;
        int width;
        // Numbers of the field are shown in this display format; empty shows the value as is.
        QString displayFormat = {};
    };
    // Money as every screen of the program shows it ("10.180,90").
    static constexpr const char *kMoneyFormat = ",0.00;-,0.00";
    struct Kind {
        QString title;
        QString source;
        QString returnField;
        QList<Field> fields;
        QString sort;
        QString focusField;
        int width;
    };

    static Kind kind(TRehberListType type);

    // Shows the lookup modally and returns the chosen row's value; empty when the user
    // cancels or picks nothing. `restrictions` are condition lines appended to the search
    // (a representative's customer restriction); `mandatory` has no effect on the window.
    static QString RehberCreate(db::Connection &connection, ModalRunner &modalRunner,
                                TRehberListType type, bool mandatory,
                                const QStringList &restrictions, QWidget *parent = nullptr);
};
