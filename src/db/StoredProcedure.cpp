/*
 * Collects a procedure's parameters in call order, hands them to the connection's engine on
 * execute, and converts the returned outputs back to each parameter's declared type. Names are
 * compared trimmed, upper-cased and with exactly one leading at sign, so "id", "@ID" and " @Id "
 * name the same parameter. execute empties rows and outputs before calling the engine, so an
 * engine call that throws leaves neither the previous rows nor the previous outputs behind.
 */
#include "StoredProcedure.h"

#include "Connection.h"
#include "DateText.h"
#include "DbError.h"
#include "Engine.h"

namespace db {

namespace {

QString atName(const QString &name) {
    const QString upper = name.trimmed().toUpper();
    return upper.startsWith(u'@') ? upper : u'@' + upper;
}

} // namespace

StoredProcedure::StoredProcedure(Connection &connection, const QString &name)
    : m_connection(connection), m_name(name) {}

void StoredProcedure::addParameter(const QString &name, Type type, Direction direction,
                                   const QVariant &value, int size) {
    // Names are not checked for duplicates: a second parameter with the same name is appended, and
    // setValue and output only ever reach the first one.
    m_parameters.append(Parameter{name, type, direction, value, size});
}

void StoredProcedure::setValue(const QString &name, const QVariant &value) {
    const QString key = atName(name);
    for (Parameter &parameter : m_parameters) {
        if (atName(parameter.name) == key) {
            parameter.value = value;
            return;
        }
    }
    throw DbError(QStringLiteral("%1 parametresi tanımlı değil (%2)").arg(name, m_name));
}

void StoredProcedure::execute() {
    m_rows = RowSet();
    m_outputs.clear();
    ProcedureResult result =
        m_connection.engine().callProcedure(m_name, m_parameters, m_timeoutSeconds);
    m_rows = std::move(result.rows);
    m_outputs = std::move(result.outputs);
}

QVariant StoredProcedure::output(const QString &name) const {
    const QString key = atName(name);
    for (const Parameter &parameter : m_parameters) {
        if (atName(parameter.name) != key)
            continue;
        const QVariant value = m_outputs.value(key);
        // A missing key yields a null QVariant too, so an output the engine did not return comes
        // back invalid rather than converted.
        if (value.isNull())
            return {};
        switch (parameter.type) {
        case Type::Text:
            return value.toString();
        case Type::Integer:
            return value.toInt();
        case Type::Boolean:
            // Text counts as true only when it is exactly "1" or "E", so "0", "true" or "e" give
            // false; any other type goes through toBool.
            return value.typeId() == QMetaType::QString
                       ? value.toString() == QLatin1String("1") ||
                             value.toString() == QLatin1String("E")
                       : value.toBool();
        case Type::Float:
            return value.toDouble();
        case Type::DateTime:
            return value.typeId() == QMetaType::QString ? DateText::parse(value.toString())
                                                        : value.toDateTime();
        }
        return value;
    }
    throw DbError(QStringLiteral("%1 parametresi tanımlı değil (%2)").arg(name, m_name));
}

} // namespace db
