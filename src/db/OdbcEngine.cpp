/*
 * Runs statements and stored procedures on SQL Server through Qt's ODBC driver, each engine owning
 * its own uniquely named Qt connection. Statement text with ":NAME" parameters is rewritten to
 * positional '?' markers. Values are converted and bound in marker order. Results are read as the
 * first row-returning result plus the summed change counts before it. Every failure goes through
 * fail(), which reads ODBC diagnostics from the statement or connection handle, masks the password
 * and throws ConnectionLostError, TimeoutError or DbError. Each call builds a StatementLog with a
 * fresh id from m_lastId, and rollback() does nothing unless a transaction was begun.
 */
#include "OdbcEngine.h"

#include "DbError.h"
#include "OdbcDiagnostics.h"
#include "SqlTokenizer.h"
#include "StatementLog.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QUuid>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

namespace db {

namespace {

// Error texts show at most 80 characters of the statement, with whitespace collapsed and "..."
// added when cut. Only the first 400 characters are looked at.
QString statementHead(const QString &text) {
    const QString simplified = text.left(400).simplified();
    return simplified.size() > 80 ? simplified.left(80) + QStringLiteral("...") : simplified;
}

// The ODBC handle behind one of Qt's handle() values; null when there is none.
SQLHANDLE odbcHandle(const QVariant &value) {
    // Qt hands back the raw handle inside a QVariant of type SQLHANDLE. Anything else yields null,
    // for which OdbcDiagnostics::read returns no records.
    if (!value.isValid() || value.metaType() != QMetaType::fromType<SQLHANDLE>())
        return nullptr;
    return *static_cast<const SQLHANDLE *>(value.constData());
}

// A value as the ODBC driver should send it. A null QString is the empty text the program
// means by it; NULL goes as a text NULL, which the server converts to any column type (a
// NULL of unknown type would go as binary, which it does not).
QVariant sentValue(const QVariant &value) {
    const QVariant null(QMetaType::fromType<QString>());
    if (!value.isValid() || value.isNull())
        return null;
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isNull() ? QStringLiteral("") : value.toString();
    case QMetaType::QDate:
        // An invalid QDate or QDateTime is sent as the text NULL, the same as a null value.
        return value.toDate().isValid() ? value : null;
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? value : null;
    default:
        return value;
    }
}

QVariant receivedValue(const QVariant &value) {
    // Database NULLs of any column type come back as an invalid QVariant.
    return value.isNull() ? QVariant() : value;
}

// An output parameter's buffer: the driver sizes it from the value that goes in.
QVariant outputPlaceholder(const StoredProcedure::Parameter &parameter) {
    // An in/out parameter that carries a value uses it as its buffer.
    if (!parameter.value.isNull())
        return parameter.value;
    switch (parameter.type) {
    case StoredProcedure::Type::Text:
        // A null text output gets 254 spaces unless the parameter gives a size, which makes the
        // driver reserve that much room.
        return QString(parameter.size > 0 ? parameter.size : 254, u' ');
    case StoredProcedure::Type::Integer:
        return 0;
    case StoredProcedure::Type::Boolean:
        return false;
    case StoredProcedure::Type::Float:
        return 0.0;
    case StoredProcedure::Type::DateTime:
        return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    }
    return {};
}

QString atName(const QString &name) {
    const QString upper = name.trimmed().toUpper();
    // Output names are keyed upper-case with exactly one leading '@'. So "total" and "@Total" both
    // become "@TOTAL".
    return upper.startsWith(u'@') ? upper : u'@' + upper;
}

} // namespace

OdbcEngine::OdbcEngine(const QString &connectionName, const QString &odbcConnectionString,
                       QString secret, const Connection::Options &options)
    : m_connectionName(connectionName), m_secret(std::move(secret)), m_options(options) {
    const QString driver = QStringLiteral("QODBC");
    if (!QSqlDatabase::isDriverAvailable(driver))
        throw DbError(QStringLiteral("Qt'nin ODBC veritabanı sürücüsü (QODBC) yüklü değil"));
    // Qt keeps its connections by name: each Connection needs one of its own.
    m_qtConnectionName =
        QStringLiteral("velmora.db.%1.%2")
            .arg(connectionName, QUuid::createUuid().toString(QUuid::WithoutBraces));
    // The UUID keeps names apart even for two Connections with the same name. addDatabase with an
    // existing name would replace that Qt connection.
    m_db = QSqlDatabase::addDatabase(driver, m_qtConnectionName);
    m_db.setDatabaseName(odbcConnectionString);
    // Both the login time-out and the connection time-out take the connect time-out seconds.
    m_db.setConnectOptions(
        QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1")
            .arg(options.connectTimeoutSeconds));
    // The message is masked and the Qt connection removed before throwing. A throwing constructor
    // never runs the destructor, so removeConnection() must be called here.
    if (!m_db.open()) {
        const QString message = withoutSecret(m_db.lastError().text());
        removeConnection();
        throw ConnectionLostError::withDetail(message);
    }
}

OdbcEngine::~OdbcEngine() {
    removeConnection();
}

void OdbcEngine::removeConnection() {
    m_db.close();
    // The handle is dropped before removeDatabase, which warns if the connection is still
    // referenced.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_qtConnectionName);
}

// Only tokens the tokenizer marks as Parameter become '?'; everything else is copied as written.
// Names keep their order and their repeats, so ":A ... :A" needs A bound twice in order.
OdbcEngine::Positional OdbcEngine::positional(const QString &text) {
    Positional result;
    const QList<SqlTokenizer::Token> tokens = SqlTokenizer::tokenize(text);
    result.text.reserve(text.size());
    for (const SqlTokenizer::Token &token : tokens) {
        if (token.kind == SqlTokenizer::Kind::Parameter) {
            result.text += u'?';
            result.names.append(SqlTokenizer::parameterName(text, token).toString());
        } else {
            result.text += token.text(text);
        }
    }
    return result;
}

QString OdbcEngine::withoutSecret(QString text) const {
    // Every occurrence of the password is replaced. An empty password masks nothing.
    if (!m_secret.isEmpty())
        text.replace(m_secret, QStringLiteral("********"));
    return text;
}

void OdbcEngine::fail(const QSqlQuery *query, const QString &errorText,
                      const QString &text) const {
    QList<OdbcDiagnostics::Record> records;
    // The statement's diagnostics are read first. The connection's are read only when the
    // statement has none.
    if (query && query->result())
        records = OdbcDiagnostics::read(SQL_HANDLE_STMT, odbcHandle(query->result()->handle()));
    if (records.isEmpty() && m_db.driver())
        records = OdbcDiagnostics::read(SQL_HANDLE_DBC, odbcHandle(m_db.driver()->handle()));

    QString message = errorText.trimmed();
    // Qt's database text is used when it has any. Otherwise the records' messages, joined with
    // spaces, stand in.
    if (message.isEmpty()) {
        QStringList texts;
        for (const OdbcDiagnostics::Record &record : records)
            texts.append(record.message);
        message = texts.join(u' ');
    }
    message = withoutSecret(message);
    const QString detail = QStringLiteral("%1\nKomut: %2").arg(message, statementHead(text));

    OdbcDiagnostics::Kind kind = OdbcDiagnostics::classify(records);
    // A lost-link text in the message counts even when no record was classed as lost, for example
    // when Qt's text carries it but the records are empty.
    if (kind == OdbcDiagnostics::Kind::Other &&
        OdbcDiagnostics::classify(QString(), message) == OdbcDiagnostics::Kind::ConnectionLost)
        kind = OdbcDiagnostics::Kind::ConnectionLost;
    // Once the database is no longer open, any failure is reported as a lost connection, whatever
    // the diagnostics said.
    if (kind == OdbcDiagnostics::Kind::ConnectionLost || !m_db.isOpen())
        throw ConnectionLostError::withDetail(detail);
    if (kind == OdbcDiagnostics::Kind::Timeout)
        throw TimeoutError(QStringLiteral("Komut zaman aşımına uğradı: %1").arg(detail));
    throw DbError(detail);
}

void OdbcEngine::prepare(QSqlQuery &query, const QString &sql, const QString &text,
                         int timeoutSeconds) {
    query.setForwardOnly(true);
    // Numeric columns come back as double rather than as text.
    query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!query.prepare(sql))
        fail(&query, query.lastError().databaseText(), text);
    // Zero or less means the connection's command time-out; with the default options, 0 gives 5
    // seconds.
    const int seconds = timeoutSeconds > 0 ? timeoutSeconds : m_options.commandTimeoutSeconds;
    // This must come after prepare(), which creates the statement handle the attribute is set on.
    if (SQLHANDLE statement = odbcHandle(query.result()->handle())) {
        // A driver that cannot limit a statement runs it without a limit.
        SQLSetStmtAttr(statement, SQL_ATTR_QUERY_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(SQLULEN(qMax(seconds, 0))), SQL_IS_UINTEGER);
    }
}

void OdbcEngine::run(QSqlQuery &query, const QString &text) {
    // fail() always throws, so a failed exec never returns normally.
    if (!query.exec())
        fail(&query, query.lastError().databaseText(), text);
}

Engine::Result OdbcEngine::readResult(QSqlQuery &query) {
    Result result;
    // The rows are those of the first result that has columns; counts before it add up.
    do {
        // The first result with columns is read to its end, and no later results are read here.
        // Change counts of results before it are added up.
        if (query.isSelect()) {
            const QSqlRecord record = query.record();
            QStringList names;
            for (int c = 0; c < record.count(); ++c)
                names.append(record.fieldName(c));
            QList<QVariantList> rows;
            while (query.next()) {
                QVariantList row;
                row.reserve(record.count());
                for (int c = 0; c < record.count(); ++c)
                    row.append(receivedValue(query.value(c)));
                rows.append(std::move(row));
            }
            result.rows = RowSet(std::move(names), std::move(rows));
            break;
        }
        // numRowsAffected is -1 when the driver cannot tell; such counts add 0.
        result.changedRows += qMax(0, query.numRowsAffected());
    } while (query.nextResult());
    return result;
}

Engine::Result OdbcEngine::execute(const QString &text, const QMap<QString, QVariant> &bindings,
                                   int timeoutSeconds) {
    StatementLog log(m_connectionName, ++m_lastId, text);
    const Positional sql = positional(text);
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it) {
        // This check runs before preparing, so an unused binding fails without reaching the
        // server. Names compare case-insensitively.
        if (!sql.names.contains(it.key(), Qt::CaseInsensitive)) {
            throw DbError(QStringLiteral("Komutta olmayan parametre: %1\nKomut: %2")
                              .arg(it.key(), statementHead(text)));
        }
    }
    QHash<QString, QVariant> byName;
    for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
        byName.insert(it.key().toUpper(), it.value());

    QSqlQuery query(m_db);
    prepare(query, sql.text, text, timeoutSeconds);
    for (const QString &name : sql.names) {
        const auto found = byName.constFind(name.toUpper());
        // A marker with no binding throws before the statement runs.
        if (found == byName.cend()) {
            throw DbError(QStringLiteral("parametre değeri verilmedi: %1\nKomut: %2")
                              .arg(name, statementHead(text)));
        }
        query.addBindValue(sentValue(found.value()));
    }
    run(query, text);
    return readResult(query);
}

ProcedureResult OdbcEngine::callProcedure(const QString &name,
                                          const QList<StoredProcedure::Parameter> &parameters,
                                          int timeoutSeconds) {
    StatementLog log(m_connectionName, ++m_lastId, name);
    QStringList markers;
    for (qsizetype i = 0; i < parameters.size(); ++i)
        markers.append(QStringLiteral("?"));
    // This uses ODBC's call escape; with no parameters the parentheses are left out.
    const QString call = markers.isEmpty()
                             ? QStringLiteral("{CALL %1}").arg(name)
                             : QStringLiteral("{CALL %1(%2)}").arg(name, markers.join(u','));

    QSqlQuery query(m_db);
    // The call text also serves as the statement shown in error texts.
    prepare(query, call, call, timeoutSeconds);
    for (const StoredProcedure::Parameter &parameter : parameters) {
        switch (parameter.direction) {
        case StoredProcedure::Direction::Input:
            query.addBindValue(sentValue(parameter.value), QSql::In);
            break;
        case StoredProcedure::Direction::Output:
            query.addBindValue(outputPlaceholder(parameter), QSql::Out);
            break;
        case StoredProcedure::Direction::InputOutput:
            query.addBindValue(outputPlaceholder(parameter), QSql::InOut);
            break;
        }
    }
    run(query, call);
    ProcedureResult result;
    // Only the rows of the first row-returning result are kept.
    result.rows = readResult(query).rows;
    // The server sends the outputs after the last result.
    while (query.nextResult()) {
    }
    // boundValue(i) follows the order the values were added, which is the order of the parameters.
    for (int i = 0; i < parameters.size(); ++i) {
        if (parameters.at(i).direction != StoredProcedure::Direction::Input)
            result.outputs.insert(atName(parameters.at(i).name),
                                  receivedValue(query.boundValue(i)));
    }
    return result;
}

void OdbcEngine::beginTransaction() {
    StatementLog log(m_connectionName, ++m_lastId, QStringLiteral("BEGIN TRANSACTION"));
    if (!m_db.transaction())
        fail(nullptr, m_db.lastError().databaseText(), QStringLiteral("BEGIN TRANSACTION"));
    // The flag is set only after the transaction has started, so a failed begin leaves rollback()
    // doing nothing.
    m_inTransaction = true;
}

void OdbcEngine::commit() {
    StatementLog log(m_connectionName, ++m_lastId, QStringLiteral("COMMIT"));
    // The flag is cleared before committing, so after a failed commit rollback() does nothing.
    m_inTransaction = false;
    if (!m_db.commit())
        fail(nullptr, m_db.lastError().databaseText(), QStringLiteral("COMMIT"));
}

void OdbcEngine::rollback() {
    if (!m_inTransaction)
        return;
    StatementLog log(m_connectionName, ++m_lastId, QStringLiteral("ROLLBACK"));
    m_inTransaction = false;
    if (!m_db.rollback())
        fail(nullptr, m_db.lastError().databaseText(), QStringLiteral("ROLLBACK"));
}

} // namespace db
