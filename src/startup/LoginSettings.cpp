/*
 * Reads and writes the login's keys in section kSection of the ini file named by
 * TProperties::kIniFile. Every access goes through the IniAccess the object holds by reference, so
 * that IniAccess must outlive it. Each setter returns what IniAccess reports.
 */
#include "LoginSettings.h"

#include "core/IniAccess.h"
#include "core/TProperties.h"

namespace {

QString file() {
    return QLatin1String(TProperties::kIniFile);
}

QString section() {
    return QLatin1String(LoginSettings::kSection);
}

} // namespace

LoginSettings::LoginSettings(const IniAccess &ini) : m_ini(ini) {}

bool LoginSettings::write(const char *key, const QString &value) const {
    return m_ini.write(file(), section(), QLatin1String(key), value);
}

QString LoginSettings::bayiKodu() const {
    // An unset key reads as an empty code, so the code field then starts empty.
    return m_ini.read(file(), section(), QStringLiteral("bayi_kodu"), QString());
}

bool LoginSettings::setBayiKodu(const QString &code) const {
    return write("bayi_kodu", code);
}

bool LoginSettings::setTerminal(int terminalNo) const {
    // The terminal is stored as decimal text; for example, terminal 3 is written as "3".
    return write("Terminal", QString::number(terminalNo));
}

bool LoginSettings::local() const {
    // The boxes go through readBool/writeBool, while the text keys use the plain write helper
    // above.
    return m_ini.readBool(file(), section(), QStringLiteral("local"));
}

bool LoginSettings::setLocal(bool on) const {
    return m_ini.writeBool(file(), section(), QStringLiteral("local"), on);
}

bool LoginSettings::passChk() const {
    return m_ini.readBool(file(), section(), QStringLiteral("PassChk"));
}

bool LoginSettings::setPassChk(bool on) const {
    return m_ini.writeBool(file(), section(), QStringLiteral("PassChk"), on);
}

bool LoginSettings::clearPass() const {
    return write("Pass", QString());
}

QString LoginSettings::initialPassword() const {
    return m_ini.read(file(), section(), QStringLiteral("IlkSifre"),
                      QLatin1String(kDefaultInitialPassword));
}
