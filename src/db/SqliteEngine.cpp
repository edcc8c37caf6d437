/*
 * Runs statements and stored procedures against an embedded SQLite file in place of a server
 * connection. The constructor opens the file, registers getdate, sets WAL and foreign keys, and
 * then lets the provider prepare the handle. Every public call goes through command, which checks
 * the file and sets the busy wait and a deadline that progress enforces. execute translates the
 * text through m_adapter, checks the bindings both ways, and then either runs the SQL statement by
 * statement or hands an EXEC to the provider.
 */
#include "SqliteEngine.h"

#include "DateText.h"
#include "DbError.h"
#include "StatementLog.h"
#include "core/Clock.h"

#include <QFileInfo>
#include <algorithm>
#include <sqlite3.h>

namespace db {

namespace {

struct StatementFinalizer {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The statement as error texts show it: its first characters on one line. Bound values never
// appear in a text, so this shows none.
QString statementHead(const QString &text) {
    // Cuts to 400 characters before simplifying, so a huge text costs little; a 120-character
    // statement shows as its first 80 characters plus "...".
    const QString simplified = text.left(400).simplified();
    return simplified.size() > 80 ? simplified.left(80) + QStringLiteral("...") : simplified;
}

// GETDATE() of the server: the program's clock, in the stored date form. Registered before the
// provider prepares the connection, so that the provider may replace it.
void getDate(sqlite3_context *context, int, sqlite3_value **) {
    const QByteArray now = DateText::fromDateTime(Clock::now()).toUtf8();
    sqlite3_result_text(context, now.constData(), int(now.size()), SQLITE_TRANSIENT);
}

QVariant columnValue(sqlite3_stmt *statement, int column) {
    // Maps each storage class to a QVariant: integer to qlonglong, real to double, text to
    // QString, blob to QByteArray, and NULL to an invalid QVariant that RowSet reads as null.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(statement, column));
        return QByteArray(data, sqlite3_column_bytes(statement, column));
    }
    default:
        return {};
    }
}

void bindValue(sqlite3_stmt *statement, int index, const QVariant &value) {
    // Every value is first reduced through storedValue, so only integer, real, text, blob or null
    // reach SQLite; SQLITE_TRANSIENT below makes SQLite copy the local bytes.
    const QVariant stored = SqliteEngine::storedValue(value);
    switch (stored.typeId()) {
    case QMetaType::LongLong:
        sqlite3_bind_int64(statement, index, stored.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(statement, index, stored.toDouble());
        break;
    case QMetaType::QString: {
        const QByteArray utf8 = stored.toString().toUtf8();
        sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                            SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = stored.toByteArray();
        sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                            SQLITE_TRANSIENT);
        break;
    }
    default:
        sqlite3_bind_null(statement, index);
        break;
    }
}

// A stored-procedure parameter's value as its declared type asks.
QVariant typedValue(const StoredProcedure::Parameter &parameter) {
    const QVariant &value = parameter.value;
    if (!value.isValid() || value.isNull())
        return {};
    // Converts by declared type before storedValue runs: a Boolean becomes 1 or 0, and a Text
    // parameter holding 5 binds as the text "5". DateTime passes as it is, and storedValue turns a
    // QDateTime into date text.
    switch (parameter.type) {
    case StoredProcedure::Type::Text:
        return value.toString();
    case StoredProcedure::Type::Integer:
        return value.toLongLong();
    case StoredProcedure::Type::Boolean:
        return value.toBool();
    case StoredProcedure::Type::Float:
        return value.toDouble();
    case StoredProcedure::Type::DateTime:
        return value;
    }
    return value;
}

// "@name" in upper case whether or not it was written with its at-sign.
QString atName(const QString &name) {
    // " kod " and "@Kod" both give "@KOD", so parameter names compare without regard to case or a
    // leading at-sign.
    const QString upper = name.trimmed().toUpper();
    return upper.startsWith(u'@') ? upper : u'@' + upper;
}

// The procedure without schema, database or brackets.
QString bareProcedureName(const QString &name) {
    // Keeps the part after the last dot, then strips one pair of brackets: "dbo.[ap_X]" gives
    // "ap_X".
    QString bare = name.section(u'.', -1).trimmed();
    if (bare.startsWith(u'[') && bare.endsWith(u']'))
        bare = bare.mid(1, bare.size() - 2);
    return bare;
}

} // namespace

void SqliteEngine::HandleCloser::operator()(sqlite3 *handle) const {
    sqlite3_close_v2(handle);
}

SqliteEngine::SqliteEngine(QString connectionName, QString path,
                           const Connection::Options &options,
                           std::shared_ptr<ProcedureProvider> provider)
    : m_connectionName(std::move(connectionName)), m_path(std::move(path)), m_options(options),
      m_provider(std::move(provider)) {
    // The open flags below lack SQLITE_OPEN_CREATE, so no new file is ever made; this check
    // reports a missing path first.
    if (!QFileInfo(m_path).isFile()) {
        throw ConnectionLostError::withDetail(
            QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(m_path));
    }
    sqlite3 *handle = nullptr;
    // NOMUTEX gives the handle no lock of its own, so this engine must not be used from two
    // threads at once.
    const int opened = sqlite3_open_v2(m_path.toUtf8().constData(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the result is checked: SQLite can hand back a handle even on failure, and m_db
    // closes it when the constructor throws.
    m_db.reset(handle);
    if (opened != SQLITE_OK) {
        const QString message =
            handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("bellek yetersiz");
        throw ConnectionLostError::withDetail(
            QStringLiteral("Veritabanı açılamadı: %1 (%2)").arg(message, m_path));
    }
    // With extended codes on, fail masks each code to its low byte to find the primary code.
    sqlite3_extended_result_codes(handle, 1);
    // Every 1000 virtual-machine steps SQLite calls progress, which stops a command that has run
    // past its deadline.
    sqlite3_progress_handler(handle, 1000, &SqliteEngine::progress, this);
    sqlite3_create_function_v2(handle, "getdate", 0, SQLITE_UTF8, nullptr, &getDate, nullptr,
                               nullptr, nullptr);
    command(QStringLiteral("PRAGMA journal_mode=WAL"), m_options.connectTimeoutSeconds, [&] {
        for (const char *pragma : {"PRAGMA journal_mode=WAL", "PRAGMA foreign_keys=ON"}) {
            const int rc = sqlite3_exec(handle, pragma, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK)
                fail(rc, QString::fromLatin1(pragma));
        }
    });
    // Last, so the provider's functions can replace getdate and find WAL and foreign keys already
    // set.
    if (m_provider)
        m_provider->prepareConnection(handle);
}

SqliteEngine::~SqliteEngine() = default;

// Shared by statement bindings and procedure inputs, so both store a value the same way; a true
// bool, for example, is stored as 1.
QVariant SqliteEngine::storedValue(const QVariant &value) {
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        // A null QString is the empty text the program means by it.
        return value.toString().isNull() ? QStringLiteral("") : value.toString();
    case QMetaType::Bool:
        return qlonglong(value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QByteArray:
        return value.toByteArray();
    // An invalid date, date-time or time stores as NULL, not as empty text.
    case QMetaType::QDate:
        return value.toDate().isValid() ? DateText::fromDate(value.toDate()) : QVariant();
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? DateText::fromDateTime(value.toDateTime())
                                            : QVariant();
    case QMetaType::QTime:
        // E.g. 14:05:09 and 250 ms stores as "14:05:09.250".
        return value.toTime().isValid() ? value.toTime().toString(QStringLiteral("HH:mm:ss.zzz"))
                                        : QVariant();
    default:
        return value.toString();
    }
}

template <typename Body>
auto SqliteEngine::command(const QString &text, int timeoutSeconds, Body &&body)
    -> decltype(body()) {
    // Checked first, so a vanished file shows as a lost connection before SQLite touches it.
    ensureFileExists();
    // A caller's 0 takes the connection's command timeout, which may itself be 0, meaning no
    // deadline.
    const int seconds = timeoutSeconds > 0 ? timeoutSeconds : m_options.commandTimeoutSeconds;
    StatementLog log(m_connectionName, ++m_lastId, text);
    // Reset only when the seconds change; m_busySeconds remembers the last value set and also
    // supplies the seconds for fail's timeout text.
    if (seconds != m_busySeconds) {
        // A lock held elsewhere is waited for as long as the command may run; 0 waits a day.
        sqlite3_busy_timeout(m_db.get(), (seconds > 0 ? seconds : 86400) * 1000);
        m_busySeconds = seconds;
    }
    m_interrupted = false;
    // With 30 seconds the deadline is now plus 30 s, and progress interrupts after it. With 0 the
    // deadline is set but inactive, so progress never interrupts.
    m_deadlineActive = seconds > 0;
    m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // Switches the deadline off however body leaves, so work outside a command is never stopped by
    // a stale deadline.
    struct DeadlineReset {
        bool &active;
        ~DeadlineReset() { active = false; }
    } reset{m_deadlineActive};
    try {
        return body();
    } catch (const TimeoutError &) {
        throw;
    } catch (const DbError &) {
        // The provider reports an interrupted procedure as its own failure.
        if (m_interrupted) {
            throw TimeoutError(QStringLiteral("Komut zaman aşımına uğradı (%1 sn): %2")
                                   .arg(seconds)
                                   .arg(statementHead(text)));
        }
        throw;
    }
}

int SqliteEngine::progress(void *context) {
    auto *self = static_cast<SqliteEngine *>(context);
    if (!self->m_deadlineActive || std::chrono::steady_clock::now() < self->m_deadline)
        return 0;
    self->m_interrupted = true;
    // A nonzero return makes SQLite stop with SQLITE_INTERRUPT, which fail turns into TimeoutError
    // because m_interrupted is set.
    return 1;
}

void SqliteEngine::ensureFileExists() const {
    // A stat per command: a database file that went away is a connection that went away.
    if (!QFileInfo::exists(m_path)) {
        throw ConnectionLostError::withDetail(
            QStringLiteral("Veritabanı dosyasına ulaşılamıyor: %1").arg(m_path));
    }
}

void SqliteEngine::fail(int code, const QString &text) const {
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db.get()));
    switch (code & 0xff) {
    // Only an interrupt set off by progress is a timeout; any other interrupt falls through to a
    // plain DbError.
    case SQLITE_INTERRUPT:
        if (m_interrupted) {
            throw TimeoutError(QStringLiteral("Komut zaman aşımına uğradı (%1 sn): %2")
                                   .arg(m_busySeconds)
                                   .arg(statementHead(text)));
        }
        break;
    // Busy, locked, cannot-open and I/O errors are reported as a lost connection rather than a
    // statement error.
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw ConnectionLostError::withDetail(
            QStringLiteral("Veritabanı kilitli: %1 (%2)").arg(message, statementHead(text)));
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        throw ConnectionLostError::withDetail(
            QStringLiteral("Veritabanı dosyası okunamıyor: %1 (%2)")
                .arg(message, statementHead(text)));
    default:
        break;
    }
    throw DbError(QStringLiteral("%1\nKomut: %2").arg(message, statementHead(text)));
}

Engine::Result SqliteEngine::execute(const QString &text, const QMap<QString, QVariant> &bindings,
                                     int timeoutSeconds) {
    // Translation and the binding checks run inside command, under the same file check and
    // deadline as the statement.
    return command(text, timeoutSeconds, [&] {
        const TsqlAdapter::Translation translation = m_adapter.translate(text);
        Bindings byName;
        for (auto it = bindings.cbegin(); it != bindings.cend(); ++it) {
            // Every given binding must occur in the translated text, compared without case:
            // binding "kod" for ":KOD" is accepted, while a binding the text lacks throws.
            if (!translation.parameterNames.contains(it.key(), Qt::CaseInsensitive)) {
                throw DbError(QStringLiteral("Komutta olmayan parametre: %1\nKomut: %2")
                                  .arg(it.key(), statementHead(text)));
            }
            // Upper-cased here because bindAll and runCall look values up by upper-case name.
            byName.insert(it.key().toUpper(), it.value());
        }
        // The reverse check: a parameter of the text with no value throws before anything runs.
        for (const QString &name : translation.parameterNames) {
            if (!byName.contains(name.toUpper())) {
                throw DbError(QStringLiteral("parametre değeri verilmedi: %1\nKomut: %2")
                                  .arg(name, statementHead(text)));
            }
        }
        if (translation.procedureCall)
            return runCall(*translation.procedureCall, byName);
        return runSql(translation.sql, text, byName);
    });
}

Engine::Result SqliteEngine::runSql(const QString &sql, const QString &text,
                                    const Bindings &bindings) {
    Result result;
    bool haveRows = false;
    const QByteArray utf8 = sql.toUtf8();
    const char *tail = utf8.constData();
    const char *const end = tail + utf8.size();
    // Prepares one statement at a time; next points past it, so several statements in one text run
    // in order.
    while (tail < end) {
        sqlite3_stmt *raw = nullptr;
        const char *next = nullptr;
        const int prepared = sqlite3_prepare_v3(m_db.get(), tail, int(end - tail), 0, &raw, &next);
        StatementPtr statement(raw);
        if (prepared != SQLITE_OK)
            fail(prepared, text);
        tail = next;
        if (!statement)
            continue; // only space or a comment was left
        // Bound per statement, so each statement must find values for its own parameters.
        bindAll(statement.get(), bindings);

        // A text of several statements gives the rows of the first that has any columns.
        const int columns = sqlite3_column_count(statement.get());
        // For "INSERT ...; SELECT ...; SELECT ..." only the first SELECT's rows are kept; the
        // later SELECT still runs, but its rows are dropped.
        const bool collect = columns > 0 && !haveRows;
        QStringList names;
        QList<QVariantList> rows;
        if (collect) {
            for (int c = 0; c < columns; ++c)
                names.append(QString::fromUtf8(sqlite3_column_name(statement.get(), c)));
        }
        // Taken before stepping so the check below can tell whether this statement changed rows;
        // the counts of all statements add up in changedRows.
        const sqlite3_int64 changesBefore = sqlite3_total_changes64(m_db.get());
        for (;;) {
            const int stepped = sqlite3_step(statement.get());
            if (stepped == SQLITE_ROW) {
                if (collect) {
                    QVariantList row;
                    row.reserve(columns);
                    for (int c = 0; c < columns; ++c)
                        row.append(columnValue(statement.get(), c));
                    rows.append(std::move(row));
                }
                continue;
            }
            if (stepped == SQLITE_DONE)
                break;
            // fail throws, so rows read so far are dropped and StatementPtr finalizes the
            // statement.
            fail(stepped, text);
        }
        // sqlite3_changes keeps the last INSERT/UPDATE/DELETE's count; it is this
        // statement's only when this statement changed something.
        if (sqlite3_total_changes64(m_db.get()) != changesBefore)
            result.changedRows += int(sqlite3_changes64(m_db.get()));
        if (collect) {
            result.rows = RowSet(std::move(names), std::move(rows));
            haveRows = true;
        }
    }
    return result;
}

void SqliteEngine::bindAll(sqlite3_stmt *statement, const Bindings &bindings) {
    const int count = sqlite3_bind_parameter_count(statement);
    for (int i = 1; i <= count; ++i) {
        const char *rawName = sqlite3_bind_parameter_name(statement, i);
        // ":NAME", "@NAME" and "$NAME" all name a parameter for SQLite; "?" has no name.
        const QString name = rawName ? QString::fromUtf8(rawName + 1) : QStringLiteral("?");
        const auto found = bindings.constFind(name.toUpper());
        if (found == bindings.cend())
            throw DbError(QStringLiteral("parametre değeri verilmedi: %1").arg(name));
        bindValue(statement, i, found.value());
    }
}

ProcedureProvider &SqliteEngine::provider(const QString &procedure) const {
    // Throws both when there is no provider and when the provider does not know the procedure.
    if (!m_provider || !m_provider->hasProcedure(procedure))
        throw DbError(QStringLiteral("'%1' saklı yordamı bulunamadı").arg(procedure));
    return *m_provider;
}

Engine::Result SqliteEngine::runCall(const TsqlAdapter::ProcedureCall &call,
                                     const Bindings &bindings) {
    ProcedureProvider &procedures = provider(call.name);
    const QList<ProcedureParameter> declared = procedures.parameters(call.name);
    // A procedure that declares nothing takes named arguments unchecked.
    auto isDeclared = [&declared](const QString &name) {
        if (declared.isEmpty())
            return true;
        for (const ProcedureParameter &parameter : declared) {
            if (atName(parameter.name) == name)
                return true;
        }
        return false;
    };

    QMap<QString, QVariant> inputs;
    // A positional argument takes the declared name at its own index, so the second unnamed
    // argument gets the second declared parameter. With nothing declared, every positional
    // argument counts as one too many.
    for (int i = 0; i < call.arguments.size(); ++i) {
        const TsqlAdapter::ProcedureArgument &argument = call.arguments.at(i);
        QString name = argument.parameterName;
        if (name.isEmpty()) {
            if (i >= declared.size()) {
                throw DbError(
                    QStringLiteral("'%1' yordamına fazla parametre verildi").arg(call.name));
            }
            name = atName(declared.at(i).name);
        } else if (!isDeclared(name)) {
            throw DbError(
                QStringLiteral("%1, '%2' yordamının parametresi değil").arg(name, call.name));
        }
        // DEFAULT leaves the parameter out of inputs, so the provider treats it as not given.
        if (argument.useDefault)
            continue;
        // A literal goes in as the adapter read it; a bound argument is looked up by upper-case
        // name and reduced with storedValue.
        inputs.insert(name, argument.bindName.isEmpty()
                                ? argument.literal
                                : storedValue(bindings.value(argument.bindName.toUpper())));
    }
    // The difference in total changes counts rows changed by every statement the procedure runs.
    const sqlite3_int64 changesBefore = sqlite3_total_changes64(m_db.get());
    ProcedureResult result = procedures.run(m_db.get(), call.name, inputs);
    return Result{std::move(result.rows),
                  int(sqlite3_total_changes64(m_db.get()) - changesBefore)};
}

ProcedureResult SqliteEngine::callProcedure(const QString &name,
                                            const QList<StoredProcedure::Parameter> &parameters,
                                            int timeoutSeconds) {
    // The procedure name serves as the command text for the log and for error messages.
    return command(name, timeoutSeconds, [&] {
        const QString procedure = bareProcedureName(name);
        ProcedureProvider &procedures = provider(procedure);
        const QList<ProcedureParameter> declared = procedures.parameters(procedure);
        QMap<QString, QVariant> inputs;
        for (const StoredProcedure::Parameter &parameter : parameters) {
            // Matched by at-sign name; an unknown parameter throws unless the procedure declares
            // none.
            const QString key = atName(parameter.name);
            const bool known =
                declared.isEmpty() ||
                std::any_of(declared.cbegin(), declared.cend(),
                            [&key](const ProcedureParameter &p) { return atName(p.name) == key; });
            if (!known) {
                throw DbError(
                    QStringLiteral("%1, '%2' yordamının parametresi değil").arg(key, procedure));
            }
            // Output-only parameters are never sent; input and input-output ones are converted by
            // declared type, then to stored form.
            if (parameter.direction != StoredProcedure::Direction::Output)
                inputs.insert(key, storedValue(typedValue(parameter)));
        }
        ProcedureResult result = procedures.run(m_db.get(), procedure, inputs);
        // An input-output parameter the procedure left alone keeps the value it went in with.
        for (const StoredProcedure::Parameter &parameter : parameters) {
            const QString key = atName(parameter.name);
            if (parameter.direction == StoredProcedure::Direction::InputOutput &&
                !result.outputs.contains(key))
                result.outputs.insert(key, inputs.value(key));
        }
        return result;
    });
}

void SqliteEngine::beginTransaction() {
    // IMMEDIATE takes the write lock now, so a locked database shows at the start.
    execute(QStringLiteral("BEGIN IMMEDIATE"), {}, 0);
}

void SqliteEngine::commit() {
    execute(QStringLiteral("COMMIT"), {}, 0);
}

void SqliteEngine::rollback() {
    // Nonzero autocommit means no transaction is open, so a rollback with nothing to undo returns
    // quietly instead of throwing.
    if (sqlite3_get_autocommit(m_db.get()))
        return;
    execute(QStringLiteral("ROLLBACK"), {}, 0);
}

} // namespace db
