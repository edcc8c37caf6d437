#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTest>

// Reads a written workbook back with an independent reader (tests/ui/excel_reader.py: openpyxl
// for .xlsx, xlrd and olefile for .xls) under Debian's own Python, where those modules live.
class ExcelReadBack {
public:
    static constexpr int kMissingModule = 3;

    // The reader's JSON for `file` in `mode` ("xlsx", "xls" or "ole"). A missing Python or
    // module fills `skipReason`; any other failure fills `error`.
    static QJsonObject read(const QString &mode, const QString &file, QString *skipReason,
                            QString *error) {
        const QString python = QStringLiteral("/usr/bin/python3");
        if (!QFile::exists(python)) {
            *skipReason = QStringLiteral("%1 is not installed: the workbook cannot be read back")
                              .arg(python);
            return {};
        }
        QProcess reader;
        reader.start(python, {QStringLiteral(EXCEL_READER), mode, file});
        if (!reader.waitForFinished(240000)) {
            *error = QStringLiteral("the reader did not finish: ") + reader.errorString();
            reader.kill();
            reader.waitForFinished();
            return {};
        }
        const QString stderrText = QString::fromUtf8(reader.readAllStandardError());
        if (reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == kMissingModule) {
            *skipReason = stderrText.trimmed();
            return {};
        }
        if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
            *error = QStringLiteral("the reader failed on %1:\n%2").arg(file, stderrText);
            return {};
        }
        QJsonParseError parseError;
        const QJsonDocument document =
            QJsonDocument::fromJson(reader.readAllStandardOutput(), &parseError);
        if (!document.isObject()) {
            *error = QStringLiteral("the reader wrote no JSON: ") + parseError.errorString();
            return {};
        }
        return document.object();
    }

    static QJsonObject firstSheet(const QJsonObject &workbook) {
        return workbook.value(QStringLiteral("sheets")).toArray().first().toObject();
    }

    // The cell at a zero-based row and column; an empty object for an empty cell.
    static QJsonObject cell(const QJsonObject &sheet, int row, int column) {
        return sheet.value(QStringLiteral("cells"))
            .toArray()
            .at(row)
            .toArray()
            .at(column)
            .toObject();
    }
};

// Reads `file` back into `workbook`, skipping the test when the reader is not installed and
// failing it when the file cannot be read.
#define READ_WORKBOOK_BACK(workbook, mode, file)                                                  \
    QJsonObject workbook;                                                                         \
    do {                                                                                          \
        QString skipReason;                                                                       \
        QString readError;                                                                        \
        workbook = ExcelReadBack::read(mode, file, &skipReason, &readError);                      \
        if (!skipReason.isEmpty())                                                                \
            QSKIP(qPrintable(skipReason));                                                        \
        QVERIFY2(readError.isEmpty(), qPrintable(readError));                                     \
    } while (false)
