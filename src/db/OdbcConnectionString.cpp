/*
 * Rewrites ADO-style keys as an ODBC connection text for the given driver, wrapping each value the
 * way ODBC needs.
 */
#include "OdbcConnectionString.h"

#include "AdoConnectionString.h"

namespace db {

QString OdbcConnectionString::fromAdo(const AdoConnectionString &ado, const QString &driver) {
    const QString host = ado.host();
    const QString port = ado.port();
    // Any driver name containing "TDS" is treated as FreeTDS, which takes a separate PORT key.
    const bool freeTds = driver.contains(QLatin1String("TDS"), Qt::CaseInsensitive);
    const bool instance = host.contains(u'\\');

    QStringList parts;
    auto add = [&parts](const char *key, const QString &v) {
        // Empty values add no key, so an absent Password writes no PWD.
        if (!v.isEmpty())
            parts.append(QLatin1String(key) + u'=' + value(v));
    };
    parts.append(QStringLiteral("DRIVER={%1}").arg(driver));
    if (freeTds) {
        add("SERVER", host);
        if (!instance)
            add("PORT", port);
    } else {
        // For other drivers the port joins the host after a comma. With a named instance the port
        // is left out for both kinds of driver.
        add("SERVER", port.isEmpty() || instance ? host : host + u',' + port);
    }
    add("DATABASE", ado.value(QStringLiteral("Initial Catalog")));
    add("UID", ado.value(QStringLiteral("User ID")));
    add("PWD", ado.value(QStringLiteral("Password")));
    add("APP", ado.value(QStringLiteral("Application Name")));
    // The result always ends in ';', for example "DRIVER={FreeTDS};SERVER=h;PORT=1433;".
    return parts.join(u';') + u';';
}

QString OdbcConnectionString::value(const QString &text) {
    const bool plain = !text.contains(u';') && !text.contains(u'{') && !text.contains(u'}') &&
                       text.trimmed() == text;
    if (plain)
        return text;
    QString escaped = text;
    // Each '}' is doubled inside the braces, so "a}b" becomes "{a}}b}".
    escaped.replace(u'}', QStringLiteral("}}"));
    return u'{' + escaped + u'}';
}

} // namespace db
