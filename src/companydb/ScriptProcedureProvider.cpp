/*
 * Loads every .sql script of a folder into a table keyed by upper-case name, reading each header
 * into parameters and expanding variant scripts from their base text. prepareConnection must run
 * on a connection before run does: it registers the server functions and af_Raise, and creates the
 * temp tables proc_out and proc_var that run clears and reads. run executes a script statement by
 * statement inside a savepoint, binding named parameters from the inputs, keeps the rows of the
 * last column-returning statement, collects proc_out as outputs, and rolls everything back on any
 * error.
 */
#include "ScriptProcedureProvider.h"

#include "ServerFunctions.h"
#include "core/AppError.h"
#include "db/DateText.h"
#include "db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

// The scripts are resources of this static library: they are registered on first use.
static void initProcedureResources() {
    Q_INIT_RESOURCE(procedures);
}

namespace {

// af_Raise(message): lets a procedure fail with its own message, as RAISERROR does.
void raiseFunction(sqlite3_context *context, int, sqlite3_value **values) {
    // A NULL argument gives a null text pointer, so a fixed message is used instead; SQLite copies
    // the message, and -1 makes it read up to the terminating NUL.
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(values[0]));
    sqlite3_result_error(context, text ? text : "Yordam hatası", -1);
}

// sqlite3_exec may run several semicolon-separated statements; its error text is allocated by
// SQLite and must go back through sqlite3_free before throwing.
void execOrThrow(sqlite3 *handle, const char *sql, const QString &what) {
    char *message = nullptr;
    if (sqlite3_exec(handle, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : "");
        sqlite3_free(message);
        throw db::DbError(what + QStringLiteral(": ") + text);
    }
}

void bindValue(sqlite3_stmt *statement, int index, const QVariant &value) {
    // A key missing from the inputs comes back from QMap::value as an invalid QVariant, so an
    // unsupplied parameter reads as SQL NULL in the script.
    if (!value.isValid() || value.isNull()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        sqlite3_bind_int(statement, index, value.toBool() ? 1 : 0);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(statement, index, value.toDouble());
        return;
    // Dates are bound as text in the DateText form so they compare with stored date text;
    // SQLITE_TRANSIENT makes SQLite copy the temporary string before it is destroyed.
    case QMetaType::QDate:
        sqlite3_bind_text16(statement, index, db::DateText::fromDate(value.toDate()).utf16(), -1,
                            SQLITE_TRANSIENT);
        return;
    case QMetaType::QDateTime:
        sqlite3_bind_text16(statement, index,
                            db::DateText::fromDateTime(value.toDateTime()).utf16(), -1,
                            SQLITE_TRANSIENT);
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()),
                          SQLITE_TRANSIENT);
        return;
    }
    // The length is in bytes: each UTF-16 code unit takes two, so "abc" binds 6 bytes.
    default: {
        const QString text = value.toString();
        sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * 2),
                            SQLITE_TRANSIENT);
        return;
    }
    }
}

// The result follows the value's storage class in the current row: integers come back as qlonglong
// (a bound bool reads back as 0 or 1), and NULL gives an invalid QVariant.
QVariant columnValue(sqlite3_stmt *statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        // sqlite3_column_text is called before sqlite3_column_bytes, as SQLite requires, so the
        // byte count matches the UTF-8 text.
        return QVariant(QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column)));
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                       sqlite3_column_bytes(statement, column)));
    default:
        return QVariant();
    }
}

// Finalizes a statement on scope exit, so a throw in the middle of a step loop leaves no prepared
// statement open.
struct StatementDeleter {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using StatementPointer = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

} // namespace

// Blank lines are skipped, and the header stops at the first non-comment line. For example, "--
// @Kod nvarchar OUTPUT" adds {"@KOD", true}, with the type discarded, while other comments such as
// a variant line add nothing.
ScriptProcedureProvider::Script ScriptProcedureProvider::parse(const QString &name,
                                                               const QByteArray &text) {
    static const QRegularExpression header(
        QStringLiteral("^--\\s*(@[A-Za-z_][A-Za-z0-9_]*)\\s+([A-Za-z]+)(\\s+OUTPUT)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    Script script;
    script.name = name;
    script.body = text;
    for (const QByteArray &rawLine : text.split('\n')) {
        // trimmed() also strips a trailing '\r', so scripts with CRLF line ends parse the same
        // way.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty())
            continue;
        if (!line.startsWith(QStringLiteral("--")))
            break; // the header ends with the first statement line
        const QRegularExpressionMatch match = header.match(line);
        if (match.hasMatch())
            script.parameters.append({match.captured(1).toUpper(), match.hasCaptured(3)});
    }
    return script;
}

ScriptProcedureProvider::ScriptProcedureProvider(const QString &folder) {
    initProcedureResources();
    const QDir dir(folder);
    // Only files directly in the folder are read; the key is the completeBaseName, so "ap_X.sql"
    // is stored under "AP_X".
    for (const QFileInfo &file : dir.entryInfoList({QStringLiteral("*.sql")}, QDir::Files)) {
        QFile source(file.filePath());
        if (!source.open(QIODevice::ReadOnly))
            throw AppError(QStringLiteral("Yordam okunamadı: ") + file.fileName());
        const QString name = file.completeBaseName();
        // Two files whose names differ only by case share one key, and the later insert replaces
        // the earlier one.
        m_scripts.insert(name.toUpper(), parse(name, source.readAll()));
    }
    // Variants are resolved only after every script is loaded, because a base may be read after
    // its variant.
    resolveVariants();
}

// A variant's own header and body are dropped: it takes the base's parameters and the base's text
// with every "--[FLAG]" marker removed, so a base line "--[KDV], KDV_ORANI" becomes live SQL ",
// KDV_ORANI". A missing base, or a script naming itself, throws.
void ScriptProcedureProvider::resolveVariants() {
    // "-- #variant-of ap_X with FLAG": the procedure is ap_X with ap_X's lines that begin with
    // "--[FLAG]" switched on, so that two procedures that differ by a column share one text.
    static const QRegularExpression variant(
        QStringLiteral("^--\\s*#variant-of\\s+(\\w+)\\s+with\\s+(\\w+)\\s*$"),
        QRegularExpression::MultilineOption);
    for (Script &script : m_scripts) {
        const QRegularExpressionMatch match = variant.match(QString::fromUtf8(script.body));
        if (!match.hasMatch())
            continue;
        const auto base = m_scripts.constFind(match.captured(1).toUpper());
        if (base == m_scripts.cend() || base->name == script.name)
            throw AppError(QStringLiteral("Yordamın dayandığı yordam yok: ") + script.name);
        const QByteArray marker = "--[" + match.captured(2).toUtf8() + "]";
        QByteArray body = base->body;
        body.replace(marker, QByteArray());
        script.parameters = base->parameters;
        script.body = body;
    }
}

QStringList ScriptProcedureProvider::procedureNames() const {
    QStringList names;
    for (const Script &script : m_scripts)
        names.append(script.name);
    // The names keep the file's own case, while the sort ignores case.
    names.sort(Qt::CaseInsensitive);
    return names;
}

void ScriptProcedureProvider::prepareConnection(sqlite3 *handle) {
    ServerFunctions::registerAll(handle);
    sqlite3_create_function(handle, "af_Raise", 1, SQLITE_UTF8, nullptr, raiseFunction, nullptr,
                            nullptr);
    // The temp tables belong to this connection only, and IF NOT EXISTS makes a repeated call
    // harmless. NOCASE keys let scripts write a name in any case, and the primary key keeps one
    // row per name.
    execOrThrow(handle,
                "CREATE TEMP TABLE IF NOT EXISTS proc_out(name TEXT PRIMARY KEY COLLATE NOCASE,"
                " value);"
                "CREATE TEMP TABLE IF NOT EXISTS proc_var(name TEXT PRIMARY KEY COLLATE NOCASE,"
                " value);",
                QStringLiteral("Yordam tabloları"));
}

bool ScriptProcedureProvider::hasProcedure(const QString &name) const {
    return m_scripts.contains(name.toUpper());
}

QList<db::ProcedureParameter> ScriptProcedureProvider::parameters(const QString &name) const {
    // An unknown name yields the default Script, so the result is an empty list.
    return m_scripts.value(name.toUpper()).parameters;
}

db::ProcedureResult ScriptProcedureProvider::run(sqlite3 *handle, const QString &name,
                                                 const QMap<QString, QVariant> &inputs) {
    const auto found = m_scripts.constFind(name.toUpper());
    if (found == m_scripts.cend())
        throw db::DbError(QStringLiteral("Saklı yordam bulunamadı: ") + name);
    const Script &script = *found;
    QMap<QString, QVariant> values;
    // Keys are upper-cased to match the upper-cased bind names below. sqlite3_bind_parameter_name
    // includes the prefix, so an input must be keyed like "@KOD". For keys that differ only by
    // case, the later one in map order wins.
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        values.insert(it.key().toUpper(), it.value());

    // The savepoint is opened before the try: if this fails, there is nothing to roll back.
    // Clearing the temp tables stops a previous call's outputs and variables from leaking into
    // this call.
    execOrThrow(handle,
                "SAVEPOINT procedure_call; DELETE FROM temp.proc_out;"
                " DELETE FROM temp.proc_var;",
                script.name);
    db::ProcedureResult result;
    try {
        const char *cursor = script.body.constData();
        const char *end = cursor + script.body.size();
        while (cursor < end) {
            sqlite3_stmt *raw = nullptr;
            const char *tail = nullptr;
            if (sqlite3_prepare_v2(handle, cursor, int(end - cursor), &raw, &tail) != SQLITE_OK)
                throw db::DbError(script.name + QStringLiteral(": ") +
                                  QString::fromUtf8(sqlite3_errmsg(handle)));
            cursor = tail;
            // The prepare call succeeds with a null statement when the rest of the text is only
            // white space or comments.
            if (!raw)
                continue; // only white space or comments were left
            StatementPointer statement(raw);
            // Positional "?" parameters have no name, so they map to the empty key and bind NULL.
            for (int index = 1; index <= sqlite3_bind_parameter_count(raw); ++index) {
                const char *parameter = sqlite3_bind_parameter_name(raw, index);
                const QString key = QString::fromUtf8(parameter ? parameter : "").toUpper();
                bindValue(raw, index, values.value(key));
            }
            const int columns = sqlite3_column_count(raw);
            QStringList names;
            QList<QVariantList> rows;
            for (int column = 0; column < columns; ++column)
                names.append(QString::fromUtf8(sqlite3_column_name(raw, column)));
            int step = SQLITE_ROW;
            while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
                QVariantList row;
                row.reserve(columns);
                for (int column = 0; column < columns; ++column)
                    row.append(columnValue(raw, column));
                rows.append(std::move(row));
            }
            if (step != SQLITE_DONE)
                throw db::DbError(script.name + QStringLiteral(": ") +
                                  QString::fromUtf8(sqlite3_errmsg(handle)));
            // Each column-returning statement replaces the previous rows, even with zero rows, so
            // only the last such statement's set is returned.
            if (columns > 0)
                result.rows = db::RowSet(names, rows);
        }
        sqlite3_stmt *raw = nullptr;
        // If this prepare fails, raw stays null, the loop is skipped, and the call returns without
        // outputs.
        sqlite3_prepare_v2(handle, "SELECT name, value FROM temp.proc_out", -1, &raw, nullptr);
        StatementPointer outputs(raw);
        while (raw && sqlite3_step(raw) == SQLITE_ROW)
            result.outputs.insert(columnValue(raw, 0).toString().toUpper(), columnValue(raw, 1));
        // The outputs statement is finalized first, so no statement of this call is still open
        // when the savepoint is released.
        outputs.reset();
        execOrThrow(handle, "RELEASE procedure_call;", script.name);
    } catch (...) {
        // Rolling back to the savepoint undoes the script's writes, including the temp tables, and
        // RELEASE then removes the savepoint. Errors from this cleanup are ignored so that the
        // original exception is rethrown.
        sqlite3_exec(handle, "ROLLBACK TO procedure_call; RELEASE procedure_call;", nullptr,
                     nullptr, nullptr);
        throw;
    }
    return result;
}
