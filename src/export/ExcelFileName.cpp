/*
 * Builds the path a workbook is saved under and the Turkish message shown when saving fails,
 * telling a missing folder apart from any other cause.
 */
#include "ExcelFileName.h"

#include <QDir>
#include <QFileInfo>

QString ExcelFileName::withExtension(const QString &path, QStringView extension) {
    // Both separators count: a name typed on Windows keeps its folders here too.
    const qsizetype nameStart = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the last separator is ignored, so "x.d/a" with "xls" becomes "x.d/a.xls", and
    // "a." becomes "a.xls".
    const qsizetype stemEnd = dot >= nameStart ? dot : path.size();
    return path.left(stemEnd).append(u'.').append(extension);
}

AppError ExcelFileName::writeError(const QString &file) {
    const QFileInfo info(file);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    // Only the parent folder is checked; every other failure gets the general text.
    if (!info.absoluteDir().exists()) {
        return AppError(
            QStringLiteral("Excel dosyası yazılamadı: %1\nKlasör bulunamadı.").arg(shown));
    }
    return AppError(QStringLiteral("Excel dosyası yazılamadı: %1\nDosya başka bir programda açık "
                                   "olabilir ya da bu klasöre yazma izniniz olmayabilir.")
                        .arg(shown));
}
