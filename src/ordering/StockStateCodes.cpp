/*
 * Holds the seven stock-state codes with their captions and hints, and draws the 16-pixel icons
 * grids and boxes show for them. Each state icon is a coloured disc carrying a letter of the code.
 * Separate tables give a factory disc and a picture icon. The basket, factory and picture tables
 * map a cell's code to an icon and a hint, and are rebuilt on each call.
 */
#include "StockStateCodes.h"

#include <QPainter>
#include <QPixmap>

namespace {

// Every pixmap drawn in this file is a kSide by kSide square.
constexpr int kSide = 16;

// A round marker in the code's colour with its letter, so that codes differ by more than
// colour alone.
QIcon disc(const QColor &colour, const QString &letter) {
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(140));
    painter.setBrush(colour);
    // The one-pixel inset keeps the antialiased outline inside the pixmap.
    painter.drawEllipse(QRectF(1, 1, kSide - 2, kSide - 2));
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, letter);
    return QIcon(pixmap);
}

// Keys match the codes in codes(); an unknown code falls back to black.
QColor colourOf(const QString &code) {
    static const QHash<QString, QColor> colours{
        {QStringLiteral("1VAR"), QColor(40, 160, 60)},
        {QStringLiteral("2KRT"), QColor(235, 150, 20)},
        {QStringLiteral("3YOL"), QColor(40, 110, 200)},
        {QStringLiteral("3ARA"), QColor(140, 70, 180)},
        {QStringLiteral("3MAL"), QColor(20, 150, 150)},
        {QStringLiteral("4SU"), QColor(120, 120, 120)},
        {QStringLiteral("5YOK"), QColor(210, 40, 40)},
    };
    return colours.value(code, QColor(0, 0, 0));
}

} // namespace

const QList<StockStateCodes::Code> &StockStateCodes::codes() {
    // A function-local static built on the first call; its order is the order in which the
    // stock-state boxes list the codes.
    static const QList<Code> list{
        {QStringLiteral("1VAR"), QStringLiteral("Stok Var"), QStringLiteral("Stok Var")},
        {QStringLiteral("2KRT"), QStringLiteral("Kritik Miktar"),
         QStringLiteral("Stok Kritik Miktarda")},
        {QStringLiteral("3YOL"), QStringLiteral("Tedarik Sürecinde"),
         QStringLiteral("Stok Tedarik Sürecinde")},
        {QStringLiteral("3ARA"), QStringLiteral("Arayınız.."), QStringLiteral("Arayınız..")},
        {QStringLiteral("3MAL"), QStringLiteral("Mal Kabul"),
         QStringLiteral("Mal Kabul Aşamasında.")},
        {QStringLiteral("4SU"), QStringLiteral("Sipariş İle"),
         QStringLiteral("Sipariş Üzerine Getirtilir.")},
        {QStringLiteral("5YOK"), QStringLiteral("Stok Yok"), QStringLiteral("Stok Yok")},
    };
    return list;
}

// The letter is the code's second character: "1VAR" gives "V" and "3YOL" gives "Y".
QIcon StockStateCodes::icon(const QString &code) {
    // Made on demand: pictures must not outlive the application object.
    return disc(colourOf(code), code.mid(1, 1));
}

QHash<QString, GridColumn::CodeIcon> StockStateCodes::basketCodes() {
    QHash<QString, GridColumn::CodeIcon> table;
    // Keyed by code, each entry pairs the code's icon with its hint text.
    for (const Code &entry : codes())
        table.insert(entry.code, {icon(entry.code), entry.hint});
    return table;
}

QHash<QString, GridColumn::CodeIcon> StockStateCodes::factoryCodes() {
    // Only the value "1" gets an icon; any other factory value finds no entry.
    return {{QStringLiteral("1"), {disc(QColor(40, 110, 200), QStringLiteral("F")), QString()}}};
}

QHash<QString, GridColumn::CodeIcon> StockStateCodes::pictureCodes() {
    return {{QStringLiteral("1"), {pictureIcon(), QString()}}};
}

QIcon StockStateCodes::pictureIcon() {
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(QColor(90, 90, 90));
    // A rounded grey body, a small rectangle on top and a white circle in the middle.
    painter.drawRoundedRect(QRectF(1, 4, kSide - 2, kSide - 6), 2, 2);
    painter.drawRect(QRectF(5, 2, 5, 3));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(5, 6, 6, 6));
    return QIcon(pixmap);
}
