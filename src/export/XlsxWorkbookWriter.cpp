/*
 * Writes an ExportSheet to an .xlsx file through libxlsxwriter. write() first lays the sheet out
 * as ExcelSheetContent and refuses it when it exceeds the worksheet limits. It then builds the
 * workbook in memory: column widths first, then row by row an outline level and typed cells.
 * FormatCache hands each cell a shared lxw_format keyed by its number format, bold, alignment and
 * indent, so the workbook gains one format per distinct combination. The file appears only at
 * workbook_close(); when that fails, a partly written file is removed and a write error is thrown.
 */
#include "XlsxWorkbookWriter.h"

#include "ExcelFileName.h"
#include "ExcelSheetContent.h"

#include <QFile>
#include <QHash>
#include <memory>
#include <xlsxwriter.h>

namespace {

// A worksheet's size in Excel 2007 and later.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
// The height libxlsxwriter takes for "leave the row's height alone".
constexpr double kDefaultRowHeight = 15.0;

// The part of a cell that decides its format; cells with equal keys share one lxw_format. The
// defaulted operator== compares all four members, the same ones qHash mixes in.
struct FormatKey {
    QString numberFormat;
    bool bold;
    ExcelCell::Align align;
    int indent;

    bool operator==(const FormatKey &other) const = default;
};

// QHash finds this through argument-dependent lookup in the same namespace; the enum is hashed as
// int. Equal keys hash equally because both this and operator== use the same four members.
size_t qHash(const FormatKey &key, size_t seed = 0) {
    return qHashMulti(seed, key.numberFormat, key.bold, int(key.align), key.indent);
}

// Lets unique_ptr free the workbook when write() leaves by an exception before workbook_close().
// The pointer is released just before that call, so the workbook is not freed twice.
struct WorkbookDeleter {
    void operator()(lxw_workbook *workbook) const { lxw_workbook_free(workbook); }
};

// The workbook's formats, one per distinct look: a list of many thousand cells uses a handful.
class FormatCache {
public:
    explicit FormatCache(lxw_workbook *workbook) : m_workbook(workbook) {}

    // Returns the stored format for the cell's look, or creates, sets up and stores a new one.
    // Formats are added to the workbook, so the pointers stay usable only while that workbook is
    // open.
    lxw_format *format(const ExcelCell &cell) {
        const FormatKey key{cell.numberFormat, cell.bold, cell.align, cell.indent};
        auto found = m_formats.constFind(key);
        if (found != m_formats.constEnd()) {
            return *found;
        }
        lxw_format *created = workbook_add_format(m_workbook);
        format_set_num_format(created, cell.numberFormat.toUtf8().constData());
        if (cell.bold) {
            format_set_bold(created);
        }
        // General sets no alignment, so Excel aligns by value type: numbers to the right, text to
        // the left.
        switch (cell.align) {
        case ExcelCell::Align::General:
            break;
        case ExcelCell::Align::Left:
            format_set_align(created, LXW_ALIGN_LEFT);
            break;
        case ExcelCell::Align::Center:
            format_set_align(created, LXW_ALIGN_CENTER);
            break;
        case ExcelCell::Align::Right:
            format_set_align(created, LXW_ALIGN_RIGHT);
            break;
        }
        // Only a positive indent is set; zero leaves the format's indent at its default.
        if (cell.indent > 0) {
            format_set_indent(created, uint8_t(cell.indent));
        }
        m_formats.insert(key, created);
        return created;
    }

private:
    lxw_workbook *m_workbook;
    QHash<FormatKey, lxw_format *> m_formats;
};

} // namespace

// The size is checked before any file is opened, so a list that does not fit leaves nothing on
// disk.
QString XlsxWorkbookWriter::write(const ExportSheet &sheet, const QString &path) {
    // The extension is replaced first, and this name is both the one written and the one returned.
    const QString file = ExcelFileName::withExtension(path, u"xlsx");
    ExcelSheetContent content(sheet);
    // The limits apply to the laid-out content: 1048576 rows pass, 1048577 are refused, and the
    // message gives both the limits and the actual counts.
    if (content.rowCount() > kMaxRows || content.columnCount() > kMaxColumns) {
        throw AppError(QStringLiteral("Liste Excel'e aktarılamadı: bir çalışma sayfasına en fazla "
                                      "%1 satır ve %2 sütun sığar, listede %3 satır ve %4 sütun "
                                      "var.")
                           .arg(kMaxRows)
                           .arg(kMaxColumns)
                           .arg(content.rowCount())
                           .arg(content.columnCount()));
    }

    // Nothing touches the file before workbook_close(): until then the workbook is in memory.
    std::unique_ptr<lxw_workbook, WorkbookDeleter> workbook(
        workbook_new(QFile::encodeName(file).constData()));
    // workbook_new() gives null when it cannot set up the workbook. The path reaches the library
    // as QFile::encodeName bytes, the file system's own encoding.
    if (!workbook) {
        throw ExcelFileName::writeError(file);
    }
    // The sheet name goes in as UTF-8; a name the library rejects gives null and is reported like
    // any other write failure.
    lxw_worksheet *worksheet =
        workbook_add_worksheet(workbook.get(), content.sheetName().toUtf8().constData());
    if (!worksheet) {
        throw ExcelFileName::writeError(file);
    }
    // Group rows stand above their rows, so the outline buttons go there too.
    worksheet_outline_settings(worksheet, 1, 0, 1, 0);
    // Each column's width is set in pixels; the null format leaves the column without a format of
    // its own.
    for (int c = 0; c < content.columnCount(); ++c) {
        worksheet_set_column_pixels(worksheet, lxw_col_t(c), lxw_col_t(c),
                                    uint32_t(content.columnWidthPixels(c)), nullptr);
    }

    // One cache for the whole sheet, so the same look on row 1 and on row 50000 uses a single
    // format.
    FormatCache formats(workbook.get());
    // Declared outside the loop so content.cells() can refill the same list for every row.
    QList<ExcelCell> cells;
    for (int r = 0; r < content.rowCount(); ++r) {
        const auto row = lxw_row_t(r);
        // Only rows with a positive outline level get row options; rows at level 0 are left
        // untouched. The value-initialised options leave hidden and collapsed at zero, so grouped
        // rows stay expanded.
        if (const int level = content.outlineLevel(r); level > 0) {
            lxw_row_col_options options{};
            options.level = uint8_t(level);
            worksheet_set_row_opt(worksheet, row, kDefaultRowHeight, nullptr, &options);
        }
        content.cells(r, cells);
        // Index c becomes the column, so the cells are written left to right from column A.
        for (int c = 0; c < cells.size(); ++c) {
            const ExcelCell &cell = cells.at(c);
            const auto column = lxw_col_t(c);
            // Empty cells are not written at all, so they also get no format.
            switch (cell.type) {
            case ExcelCell::Type::Empty:
                break;
            case ExcelCell::Type::Number:
                worksheet_write_number(worksheet, row, column, cell.number, formats.format(cell));
                break;
            case ExcelCell::Type::Text:
                worksheet_write_string(worksheet, row, column, cell.text.toUtf8().constData(),
                                       formats.format(cell));
                break;
            case ExcelCell::Type::Boolean:
                worksheet_write_boolean(worksheet, row, column, cell.boolean ? 1 : 0,
                                        formats.format(cell));
                break;
            }
        }
    }

    // workbook_close() frees the workbook whatever it returns.
    const lxw_error error = workbook_close(workbook.release());
    if (error != LXW_NO_ERROR) {
        // A file that was begun and then failed is no workbook; one that could not even be
        // created may be someone else's open file, which stays as it was.
        if (error != LXW_ERROR_CREATING_XLSX_FILE) {
            QFile::remove(file);
        }
        throw ExcelFileName::writeError(file);
    }
    // The returned name ends in .xlsx and can differ from the path the caller passed in.
    return file;
}
