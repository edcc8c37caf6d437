#include "XlsWorkbookWriter.h"

#include "Biff8Buffer.h"
#include "Biff8CompoundFile.h"
#include "Biff8SharedStrings.h"
#include "ExcelFileName.h"
#include "ExcelNumberFormat.h"
#include "ExcelSheetContent.h"

#include <QHash>
#include <QSaveFile>
#include <cmath>

namespace {

// Record types.
constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kWindow1 = 0x003D;
constexpr quint16 kDateMode = 0x0022;
constexpr quint16 kFont = 0x0031;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kStyle = 0x0293;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kGuts = 0x0080;
constexpr quint16 kWsBool = 0x0081;
constexpr quint16 kDefColWidth = 0x0055;
constexpr quint16 kColInfo = 0x007D;
constexpr quint16 kDimensions = 0x0200;
constexpr quint16 kRow = 0x0208;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kBoolErr = 0x0205;
constexpr quint16 kWindow2 = 0x023E;

constexpr quint16 kBiff8 = 0x0600;
constexpr quint16 kGlobalsSubstream = 0x0005;
constexpr quint16 kWorksheetSubstream = 0x0010;
constexpr quint16 kUtf16CodePage = 1200;

// Fonts 0 to 3 must exist (index 4 is never used); 1 is the bold one.
constexpr quint16 kRegularFont = 0;
constexpr quint16 kBoldFont = 1;
constexpr quint16 kFontHeightTwips = 200; // 10 points
// The 15 style XFs and the default cell XF every workbook starts with.
constexpr quint16 kDefaultCellXf = 15;
constexpr quint16 kFirstOwnXf = 16;
// The highest XF index a cell record can name.
constexpr int kMaxXfs = 4050;
// Number formats below this index are Excel's built-in ones.
constexpr quint16 kFirstOwnFormat = 164;
constexpr quint16 kDefaultRowHeightTwips = 255;
// Rows are written in blocks: their ROW records first, then their cells.
constexpr int kRowBlock = 32;
// Excel's character unit is 7 pixels of its default font; BIFF counts 1/256 of it.
constexpr double kPixelsPerCharacter = 7.0;

quint8 horizontalAlignment(ExcelCell::Align align) {
    switch (align) {
    case ExcelCell::Align::General:
        break;
    case ExcelCell::Align::Left:
        return 1;
    case ExcelCell::Align::Center:
        return 2;
    case ExcelCell::Align::Right:
        return 3;
    }
    return 0;
}

struct XfKey {
    quint16 format;
    bool bold;
    ExcelCell::Align align;
    int indent;

    bool operator==(const XfKey &other) const = default;
};

size_t qHash(const XfKey &key, size_t seed = 0) {
    return qHashMulti(seed, key.format, key.bold, int(key.align), key.indent);
}

// The workbook's number formats and cell XFs, each added the first time a cell needs it.
class Styles {
public:
    quint16 xfFor(const ExcelCell &cell) {
        const XfKey key{formatFor(cell.numberFormat), cell.bold, cell.align, cell.indent};
        auto found = m_xfNumbers.constFind(key);
        if (found != m_xfNumbers.constEnd()) {
            return *found;
        }
        if (m_xfs.size() + kFirstOwnXf >= kMaxXfs) {
            throw AppError(QStringLiteral("Liste Excel 97-2003 biçiminde yazılamadı: listede "
                                          "bu biçimin alabileceğinden çok hücre biçimi var."));
        }
        const auto number = quint16(kFirstOwnXf + m_xfs.size());
        m_xfs.append(key);
        m_xfNumbers.insert(key, number);
        return number;
    }

    void writeFormats(Biff8Buffer &out) const {
        for (qsizetype i = 0; i < m_formats.size(); ++i) {
            out.beginRecord(kFormat);
            out.u16(quint16(kFirstOwnFormat + i));
            out.text(m_formats.at(i));
            out.endRecord();
        }
    }

    void writeXfs(Biff8Buffer &out) const {
        for (quint16 style = 0; style < kDefaultCellXf; ++style) {
            // Style XFs: only "Normal" (the first) sets its attributes; the others leave all.
            writeXf(out, kRegularFont, 0, 0xFFF5, 0, 0, style == 0 ? 0x00 : 0xF4);
        }
        writeXf(out, kRegularFont, 0, 0x0001, 0, 0, 0x00);
        for (const XfKey &xf : m_xfs) {
            // A cell XF whose every attribute group is its own, so nothing comes from the style.
            writeXf(out, xf.bold ? kBoldFont : kRegularFont, xf.format, 0x0001,
                    horizontalAlignment(xf.align), quint8(std::clamp(xf.indent, 0, 15)), 0xFC);
        }
    }

private:
    quint16 formatFor(const QString &code) {
        if (code == ExcelNumberFormat::general()) {
            return 0;
        }
        auto found = m_formatNumbers.constFind(code);
        if (found != m_formatNumbers.constEnd()) {
            return *found;
        }
        const auto number = quint16(kFirstOwnFormat + m_formats.size());
        m_formats.append(code);
        m_formatNumbers.insert(code, number);
        return number;
    }

    static void writeXf(Biff8Buffer &out, quint16 font, quint16 format, quint16 typeAndParent,
                        quint8 horizontal, quint8 indent, quint8 usedAttributes) {
        out.beginRecord(kXf);
        out.u16(font);
        out.u16(format);
        out.u16(typeAndParent);
        out.u8(quint8(horizontal | (2 << 4))); // vertical: bottom
        out.u8(0);                             // no rotation
        out.u8(indent);
        out.u8(usedAttributes);
        out.u32(0);                  // no borders
        out.u32(0);                  // no borders, no fill pattern
        out.u16(0x40 | (0x41 << 7)); // pattern colours: the system's window colours
        out.endRecord();
    }

    QList<QString> m_formats;
    QHash<QString, quint16> m_formatNumbers;
    QList<XfKey> m_xfs;
    QHash<XfKey, quint16> m_xfNumbers;
};

void writeBof(Biff8Buffer &out, quint16 substream) {
    out.beginRecord(kBof);
    out.u16(kBiff8);
    out.u16(substream);
    out.u16(0x0DBB); // build
    out.u16(0x07CC); // year: 1996
    out.u32(0);      // file history
    out.u32(kBiff8 >> 8);
    out.endRecord();
}

void writeFont(Biff8Buffer &out, bool bold) {
    out.beginRecord(kFont);
    out.u16(kFontHeightTwips);
    out.u16(bold ? 1 : 0); // bold again, for readers that look here; not italic
    out.u16(0x7FFF);       // the window text colour
    out.u16(bold ? 700 : 400);
    out.u16(0); // no super- or subscript
    out.u8(0);  // no underline
    out.u8(0);  // family
    out.u8(0);  // character set
    out.u8(0);
    out.shortText(u"Arial");
    out.endRecord();
}

// The worksheet substream, written while the texts and styles it uses are collected.
Biff8Buffer worksheetStream(ExcelSheetContent &content, Biff8SharedStrings &strings,
                            Styles &styles) {
    Biff8Buffer out;
    out.reserve(qsizetype(content.rowCount()) * (20 + 16 * content.columnCount()));
    writeBof(out, kWorksheetSubstream);

    const int levels = content.maxOutlineLevel();
    out.beginRecord(kGuts);
    out.u16(levels > 0 ? quint16(29 + 12 * (levels - 1)) : 0); // gutter width in pixels
    out.u16(0);
    out.u16(levels > 0 ? quint16(levels + 1) : 0);
    out.u16(0);
    out.endRecord();

    // Automatic page breaks shown, outline symbols shown, group rows above their rows.
    out.beginRecord(kWsBool);
    out.u16(0x0001 | 0x0080 | 0x0400);
    out.endRecord();

    out.beginRecord(kDefColWidth);
    out.u16(8);
    out.endRecord();

    for (int c = 0; c < content.columnCount(); ++c) {
        const double units = content.columnWidthPixels(c) * 256 / kPixelsPerCharacter;
        out.beginRecord(kColInfo);
        out.u16(quint16(c));
        out.u16(quint16(c));
        out.u16(quint16(std::clamp(std::lround(units), 0L, 0xFFFFL)));
        out.u16(kDefaultCellXf);
        out.u16(0);
        out.u16(0);
        out.endRecord();
    }

    const bool hasCells = content.columnCount() > 0;
    out.beginRecord(kDimensions);
    out.u32(0);
    out.u32(hasCells ? quint32(content.rowCount()) : 0);
    out.u16(0);
    out.u16(hasCells ? quint16(content.columnCount()) : 0);
    out.u16(0);
    out.endRecord();

    QList<QList<ExcelCell>> block(kRowBlock);
    for (int first = 0; first < content.rowCount(); first += kRowBlock) {
        const int last = std::min(first + kRowBlock, content.rowCount());
        for (int r = first; r < last; ++r) {
            QList<ExcelCell> &cells = block[r - first];
            content.cells(r, cells);
            int used = 0;
            int firstUsed = -1;
            for (int c = 0; c < cells.size(); ++c) {
                if (cells.at(c).type != ExcelCell::Type::Empty) {
                    firstUsed = firstUsed < 0 ? c : firstUsed;
                    used = c + 1;
                }
            }
            out.beginRecord(kRow);
            out.u16(quint16(r));
            out.u16(quint16(std::max(firstUsed, 0)));
            out.u16(quint16(used));
            out.u16(kDefaultRowHeightTwips);
            out.u16(0);
            out.u16(0);
            // The outline level, and a bit that must be set.
            out.u16(quint16(content.outlineLevel(r) | 0x0100));
            out.u16(kDefaultCellXf);
            out.endRecord();
        }
        for (int r = first; r < last; ++r) {
            const QList<ExcelCell> &cells = block.at(r - first);
            for (int c = 0; c < cells.size(); ++c) {
                const ExcelCell &cell = cells.at(c);
                if (cell.type == ExcelCell::Type::Empty) {
                    continue;
                }
                const quint16 xf = styles.xfFor(cell);
                switch (cell.type) {
                case ExcelCell::Type::Empty:
                    break;
                case ExcelCell::Type::Number:
                    out.beginRecord(kNumber);
                    out.u16(quint16(r));
                    out.u16(quint16(c));
                    out.u16(xf);
                    out.f64(cell.number);
                    out.endRecord();
                    break;
                case ExcelCell::Type::Text:
                    out.beginRecord(kLabelSst);
                    out.u16(quint16(r));
                    out.u16(quint16(c));
                    out.u16(xf);
                    out.u32(strings.add(cell.text));
                    out.endRecord();
                    break;
                case ExcelCell::Type::Boolean:
                    out.beginRecord(kBoolErr);
                    out.u16(quint16(r));
                    out.u16(quint16(c));
                    out.u16(xf);
                    out.u8(cell.boolean ? 1 : 0);
                    out.u8(0); // a boolean, not an error
                    out.endRecord();
                    break;
                }
            }
        }
    }

    out.beginRecord(kWindow2);
    // Grid, headers, zeros and outline symbols shown; the sheet selected and active.
    out.u16(0x0002 | 0x0004 | 0x0010 | 0x0020 | 0x0080 | 0x0200 | 0x0400);
    out.u16(0);    // top row
    out.u16(0);    // left column
    out.u32(0x40); // grid colour: automatic
    out.u16(0);
    out.u16(0);
    out.u32(0);
    out.endRecord();

    out.emptyRecord(kEof);
    return out;
}

// The whole file: the globals (texts, formats, the sheet's place), then the worksheet.
QByteArray workbookFile(const ExportSheet &sheet) {
    ExcelSheetContent content(sheet);
    if (content.rowCount() > XlsWorkbookWriter::kMaxRows ||
        content.columnCount() > XlsWorkbookWriter::kMaxColumns) {
        throw AppError(QStringLiteral("Liste Excel 97-2003 (.xls) biçiminde yazılamadı: bu "
                                      "biçimde bir sayfaya en fazla %1 satır ve %2 sütun sığar, "
                                      "listede %3 satır ve %4 sütun var.")
                           .arg(XlsWorkbookWriter::kMaxRows)
                           .arg(XlsWorkbookWriter::kMaxColumns)
                           .arg(content.rowCount())
                           .arg(content.columnCount()));
    }
    Biff8SharedStrings strings;
    Styles styles;
    const Biff8Buffer worksheet = worksheetStream(content, strings, styles);

    Biff8Buffer globals;
    writeBof(globals, kGlobalsSubstream);
    globals.beginRecord(kCodePage);
    globals.u16(kUtf16CodePage);
    globals.endRecord();

    globals.beginRecord(kWindow1);
    globals.u16(0);      // left
    globals.u16(0);      // top
    globals.u16(0x4000); // width in twips
    globals.u16(0x2000); // height in twips
    globals.u16(0x0038); // scroll bars and sheet tabs shown
    globals.u16(0);      // active sheet
    globals.u16(0);      // first tab shown
    globals.u16(1);      // selected sheets
    globals.u16(600);    // tab bar width, per mille
    globals.endRecord();

    globals.beginRecord(kDateMode);
    globals.u16(0); // dates count from 1900
    globals.endRecord();

    writeFont(globals, false);
    writeFont(globals, true);
    writeFont(globals, false);
    writeFont(globals, false);
    styles.writeFormats(globals);
    styles.writeXfs(globals);

    globals.beginRecord(kStyle);
    globals.u16(0x8000); // built-in style on XF 0
    globals.u8(0);       // "Normal"
    globals.u8(0xFF);
    globals.endRecord();

    globals.beginRecord(kBoundSheet);
    const qsizetype sheetPosition = globals.size();
    globals.u32(0); // where the worksheet starts, filled in below
    globals.u8(0);  // visible
    globals.u8(0);  // a worksheet
    globals.shortText(content.sheetName());
    globals.endRecord();

    strings.write(globals);
    globals.emptyRecord(kEof);

    // The worksheet follows the globals directly.
    globals.patchU32(sheetPosition, quint32(globals.size()));
    return Biff8CompoundFile::build(globals.bytes() + worksheet.bytes());
}

} // namespace

QString XlsWorkbookWriter::write(const ExportSheet &sheet, const QString &path) {
    const QString file = ExcelFileName::withExtension(path, u"xls");
    const QByteArray bytes = workbookFile(sheet);
    // The file appears whole or not at all: a failed export never leaves half a workbook.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        throw ExcelFileName::writeError(file);
    }
    return file;
}
