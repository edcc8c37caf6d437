#include "StockStateCodes.h"

#include "StockStates.h"

// The pictures, captions and hints are the shared ones of every product grid; this class only
// lists them in the order the basket and the order-line window offer them.
const QList<StockStateCodes::Code> &StockStateCodes::codes() {
    static const QList<Code> list = [] {
        QList<Code> codes;
        const QString call = StockStates::defaultCallCaption();
        for (const char *code : {"1VAR", "2KRT", "3YOL", "3ARA", "3MAL", "4SU", "5YOK"}) {
            const QString name = QLatin1String(code);
            // A state without a legend caption ("3MAL") gets a short one for the choice box.
            QString caption = StockStates::statusCaption(name, call);
            if (caption.isEmpty())
                caption = QStringLiteral("Mal Kabul");
            codes.append({name, caption,
                          StockStates::isOnTheWay(name) ? QStringLiteral("Stok Tedarik Sürecinde")
                                                        : StockStates::statusHint(name, call)});
        }
        return codes;
    }();
    return list;
}

QIcon StockStateCodes::icon(const QString &code) {
    const auto picture = StockStates::statusPicture(code);
    return picture ? StockStates::icon(*picture) : QIcon();
}

QHash<QString, GridColumn::CodeIcon> StockStateCodes::basketCodes() {
    QHash<QString, GridColumn::CodeIcon> table;
    for (const Code &entry : codes())
        table.insert(entry.code, {icon(entry.code), entry.hint});
    return table;
}

QHash<QString, GridColumn::CodeIcon> StockStateCodes::factoryCodes() {
    return StockStates::factoryStockCodes();
}

QHash<QString, GridColumn::CodeIcon> StockStateCodes::pictureCodes() {
    return StockStates::pictureCodes();
}

QIcon StockStateCodes::pictureIcon() {
    return StockStates::icon(StockStates::Picture::Camera);
}
