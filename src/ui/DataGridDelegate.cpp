/*
 * Paints the cells of a GridModel with the colours held in m_style. Group rows and detail header
 * rows get a bold band with left-aligned text. Data cells layer their colours in a fixed order and
 * then draw their content by the column's kind. sizeHint makes rows taller for picture columns
 * that ask for it, and editorEvent flips an editable check box by calling the model's setData.
 * Decoded pictures are kept in QPixmapCache, so repainting a row does not decode its image again.
 * For an index from any other model, painting falls back to the plain Qt delegate and the size
 * hint to the default height.
 */
#include "DataGridDelegate.h"

#include "GridModel.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace {

constexpr int kTextPadding = 3;
// A picture cell shows its picture at most this tall, however large the file.
constexpr int kMaxPictureHeight = 400;

// Null when the index belongs to some other model; paint and sizeHint test for that before using
// any GridModel call.
const GridModel *gridModelOf(const QModelIndex &index) {
    return qobject_cast<const GridModel *>(index.model());
}

// A picture keeps its own size when it fits and is shrunk to fit otherwise, never enlarged.
QSize fitted(QSize size, const QSize &bounds) {
    // An 800x600 picture in 200x400 bounds scales to 200x150, while a 100x50 picture stays 100x50.
    // expandedTo keeps zero-sized bounds at 1x1 at least.
    if (size.width() > bounds.width() || size.height() > bounds.height())
        size.scale(bounds.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    return size;
}

// The size a picture takes in a cell `width` wide, read from the file's header only.
QSize pictureSize(const QByteArray &bytes, int width) {
    // QImageReader::size reads only the image header, so layout does not decode whole files.
    // Unknown or empty data gives an invalid size, and this returns QSize() with height -1.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    return size.isValid() ? fitted(size, QSize(width, kMaxPictureHeight)) : QSize();
}

} // namespace

DataGridDelegate::DataGridDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void DataGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const {
    const GridModel *model = gridModelOf(index);
    if (!model) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect rect = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const GridModel::RowKind kind = model->rowKind(index);
    painter->save();
    QFont font = option.font;

    // Only group rows show the selection colour; a detail header keeps the footer colour even when
    // selected.
    if (kind == GridModel::RowKind::Group || kind == GridModel::RowKind::DetailHeader) {
        const bool group = kind == GridModel::RowKind::Group;
        painter->fillRect(rect, selected && group ? m_style.selection
                                : group           ? m_style.groupRow
                                                  : m_style.footer);
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(selected && group ? m_style.selectionText : m_style.headerText);
        // The band's text is always left-aligned, whatever the column's alignment.
        paintText(painter, rect, index.data(Qt::DisplayRole).toString(),
                  Qt::AlignLeft | Qt::AlignVCenter);
        painter->setPen(m_style.gridLine);
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->restore();
        return;
    }

    const GridColumn *column = model->columnAt(index);
    // Colours are layered in this order: the alternating base, the row style, the selection (which
    // replaces both), then the cell style. A row styled grey and selected shows the selection
    // colour, but a cell with a red foreground stays red.
    DataGridCellStyle look;
    look.background =
        option.features & QStyleOptionViewItem::Alternate ? m_style.nextRow : m_style.firstRow;
    look.foreground = option.palette.color(QPalette::Text);
    look = look.overlaidWith(model->rowStyle(index));
    if (selected) {
        look.background = m_style.selection;
        look.foreground = m_style.selectionText;
    }
    // A cell's own colours carry meaning (a balance going red), so they outlast the selection.
    look = look.overlaidWith(model->cellStyle(index));
    painter->fillRect(rect, look.background);
    if (look.bold) {
        font.setBold(true);
        painter->setFont(font);
    }
    painter->setPen(look.foreground);

    // Without a column definition, only the background and the grid lines are drawn.
    if (column) {
        switch (column->kind) {
        case GridColumn::Kind::Check:
            paintCheck(painter, option, index);
            break;
        case GridColumn::Kind::Icon: {
            const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
            if (!icon.isNull()) {
                // Shrunk by 2 so the icon stays clear of the grid lines; actualSize never returns
                // more than the bounds asked for.
                const QSize bounds = option.decorationSize.boundedTo(rect.size() - QSize(2, 2));
                const QSize size = icon.actualSize(bounds);
                const QRect target = QStyle::alignedRect(
                    option.direction, column->horizontalAlignment() | Qt::AlignVCenter, size,
                    rect);
                icon.paint(painter, target);
            }
            break;
        }
        case GridColumn::Kind::Picture:
            paintPicture(painter, rect, model->pictureAt(index));
            break;
        case GridColumn::Kind::Text:
        case GridColumn::Kind::Number:
        case GridColumn::Kind::Date:
        case GridColumn::Kind::DateTime:
            paintText(painter, rect, index.data(Qt::DisplayRole).toString(),
                      column->horizontalAlignment() | Qt::AlignVCenter);
            break;
        }
    }
    // Each cell draws only its right and bottom edges, so every line between two cells is drawn
    // once.
    painter->setPen(m_style.gridLine);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    if (option.state & QStyle::State_HasFocus) {
        // The dotted focus frame is inset by one pixel so it stays inside the cell; it uses the
        // selection text colour on a selected cell so it still shows there.
        painter->setPen(
            QPen(selected ? m_style.selectionText : m_style.selection, 1, Qt::DotLine));
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void DataGridDelegate::paintText(QPainter *painter, const QRect &rect, const QString &text,
                                 Qt::Alignment alignment) const {
    if (text.isEmpty())
        return;
    // The text keeps 3 pixels from each side; it is elided only when it is wider than what
    // remains.
    const QRect area = rect.adjusted(kTextPadding, 0, -kTextPadding, 0);
    // Hints and notes may carry line breaks; a cell shows one line.
    QString line = text;
    if (line.contains(u'\r') || line.contains(u'\n'))
        line.replace(u'\r', u' ').replace(u'\n', u' ');
    const QFontMetrics metrics = painter->fontMetrics();
    if (metrics.horizontalAdvance(line) > area.width())
        line = metrics.elidedText(line, Qt::ElideRight, area.width());
    painter->drawText(area, int(alignment) | Qt::TextSingleLine, line);
}

void DataGridDelegate::paintCheck(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const {
    // Rows without a check state value show an empty cell instead of a box.
    const QVariant state = index.data(Qt::CheckStateRole);
    if (!state.isValid())
        return;
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    QStyleOptionViewItem check = option;
    const int width = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, widget);
    const int height = style->pixelMetric(QStyle::PM_IndicatorHeight, &option, widget);
    check.rect =
        QStyle::alignedRect(option.direction, Qt::AlignCenter, QSize(width, height), option.rect);
    // The style's own focus frame is removed because paint draws its own frame.
    check.state = option.state & ~QStyle::State_HasFocus;
    check.state |= state.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    // Cells that the model does not make checkable are drawn greyed out.
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        check.state &= ~QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, widget);
}

void DataGridDelegate::paintPicture(QPainter *painter, const QRect &rect,
                                    const QByteArray &bytes) const {
    if (bytes.isEmpty())
        return;
    const QRect area = rect.adjusted(1, 1, -1, -1);
    // The key holds the data's hash, its byte count and the target area, so the same picture at
    // two cell sizes is cached twice.
    const QString key = QStringLiteral("velmora-grid-picture:%1:%2:%3x%4")
                            .arg(qHash(bytes))
                            .arg(bytes.size())
                            .arg(area.width())
                            .arg(area.height());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QImage image = QImage::fromData(bytes);
        if (image.isNull())
            return;
        // The picture is scaled only when it is larger than the area; a picture that fits keeps
        // its exact size.
        const QSize size = fitted(image.size(), area.size());
        pixmap =
            QPixmap::fromImage(size == image.size() ? image
                                                    : image.scaled(size, Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation));
        QPixmapCache::insert(key, pixmap);
    }
    const QRect target = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                             pixmap.deviceIndependentSize().toSize(), area);
    painter->drawPixmap(target, pixmap);
}

QSize DataGridDelegate::sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    // Every row gets at least the font height plus 6 pixels; the width of 64 is only a default.
    const int textHeight = option.fontMetrics.height() + 6;
    const GridModel *model = gridModelOf(index);
    if (!model || !model->hasAutoRowHeight())
        return {64, textHeight};
    const GridColumn *column = model->columnAt(index);
    if (!column || column->kind != GridColumn::Kind::Picture || !column->autoRowHeight)
        return {64, textHeight};
    // The width minus 2 matches the one-pixel inset paintPicture uses on each side. In a 202-wide
    // column an 800x600 picture fits as 200x150, so the row is 152 tall. An unreadable picture
    // gives height -1, and the text height wins.
    const QSize picture = pictureSize(model->pictureAt(index), column->width - 2);
    return {column->width, qMax(textHeight, picture.height() + 2)};
}

bool DataGridDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option, const QModelIndex &index) {
    // Returning false lets the view handle events on cells that cannot be checked as it normally
    // does.
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
        // The release after it toggles; the double click itself must not toggle once more.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The double click is swallowed only when it is a left click inside the cell.
        return mouse->button() == Qt::LeftButton &&
               option.rect.contains(mouse->position().toPoint());
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton ||
            !option.rect.contains(mouse->position().toPoint()))
            return false;
        break;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only Space and Select toggle from the keyboard; every other key passes through.
        if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    // Anything other than Checked, partially checked included, becomes Checked.
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    return true;
}
