/*
 * Holds a named connection's settings and builds its engine in open(). A leading "odbc:" passes
 * raw ODBC text through, and a "sqlite:" Data Source makes the embedded engine. Any other
 * non-empty Data Source is turned into ODBC text for SQL Server. The engine is the connection's
 * only open state: close() drops it, and the transaction calls and engine() throw
 * ConnectionLostError when there is none.
 */
#include "Connection.h"

#include "AdoConnectionString.h"
#include "DbError.h"
#include "OdbcConnectionString.h"
#include "OdbcEngine.h"
#include "SqliteEngine.h"

#include <QRegularExpression>

namespace db {

namespace {

// The password of a raw ODBC connection text ("PWD=...;" or "PWD={...};").
QString odbcPassword(const QString &text) {
    // The value is either braced, with "}}" allowed inside, or the text up to the next ';'. The
    // key must start the text or follow a ';'. With no match the password is empty.
    static const QRegularExpression pattern(
        QStringLiteral("(?:^|;)\\s*(?:PWD|Password)\\s*=\\s*(\\{(?:[^}]|\\}\\})*\\}|[^;]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString value = pattern.match(text).captured(1).trimmed();
    // This strips the braces and undoes the doubling, so "{a}}b}" gives "a}b".
    if (value.startsWith(u'{') && value.endsWith(u'}'))
        value = value.mid(1, value.size() - 2).replace(QStringLiteral("}}"), QStringLiteral("}"));
    return value;
}

// The embedded database's file: the Data Source after "sqlite:", without a port.
QString sqlitePath(const QString &dataSource) {
    // The caller has already matched "sqlite:" case-insensitively, so a prefix of that length is
    // cut whatever its case.
    QString path = dataSource.mid(int(qstrlen("sqlite:"))).trimmed();
    const qsizetype comma = path.lastIndexOf(u',');
    if (comma >= 0) {
        bool isPort = false;
        path.mid(comma + 1).trimmed().toInt(&isPort);
        // The part after the last comma is cut only when it is a number or empty. So
        // "sqlite:/d/a.db,1433" gives "/d/a.db", while "sqlite:/d/a,b.db" keeps its comma.
        if (isPort || path.mid(comma + 1).trimmed().isEmpty())
            path.truncate(comma);
    }
    return path.trimmed();
}

} // namespace

Connection::Connection(QString name, Options options)
    : m_name(std::move(name)), m_options(std::move(options)) {}

Connection::~Connection() = default;

void Connection::setConnectionString(const QString &connectionString) {
    m_connectionString = connectionString;
}

void Connection::setProcedureProvider(std::shared_ptr<ProcedureProvider> provider) {
    m_provider = std::move(provider);
}

void Connection::open() {
    // Any earlier engine is destroyed first, so if building the new one throws, the connection is
    // left closed.
    close();
    const QString text = m_connectionString.trimmed();
    const QLatin1String odbcPrefix("odbc:");
    if (text.startsWith(odbcPrefix, Qt::CaseInsensitive)) {
        const QString odbc = text.mid(odbcPrefix.size());
        // The password goes to the engine separately so that OdbcEngine can mask it in its error
        // texts.
        m_engine = std::make_unique<OdbcEngine>(m_name, odbc, odbcPassword(odbc), m_options);
        return;
    }
    const AdoConnectionString ado(text);
    const QString source = ado.value(QStringLiteral("Data Source")).trimmed();
    if (source.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
        // The provider is shared with the engine. It is null when setProcedureProvider was never
        // called.
        m_engine =
            std::make_unique<SqliteEngine>(m_name, sqlitePath(source), m_options, m_provider);
        return;
    }
    if (source.isEmpty()) {
        throw DbError(
            QStringLiteral("Bağlantı metninde veri kaynağı (Data Source) yok: %1").arg(m_name));
    }
    // The ADO keys are rewritten for the configured driver, and the ADO Password becomes the text
    // the engine masks.
    m_engine = std::make_unique<OdbcEngine>(
        m_name, OdbcConnectionString::fromAdo(ado, m_options.odbcDriver),
        ado.value(QStringLiteral("Password")), m_options);
}

void Connection::close() {
    m_engine.reset();
}

bool Connection::isOpen() const {
    return m_engine != nullptr;
}

Connection::EngineKind Connection::engineKind() const {
    return m_engine ? m_engine->kind() : EngineKind::None;
}

void Connection::beginTransaction() {
    engine().beginTransaction();
}

void Connection::commit() {
    engine().commit();
}

void Connection::rollback() {
    engine().rollback();
}

Engine &Connection::engine() {
    if (!m_engine) {
        // This uses the lost-connection marker, so a call on a closed connection is reported the
        // same way as a dropped one.
        throw ConnectionLostError::withDetail(
            QStringLiteral("Veritabanı bağlantısı kapalı: %1").arg(m_name));
    }
    return *m_engine;
}

} // namespace db
