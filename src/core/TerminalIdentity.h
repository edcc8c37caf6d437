#pragma once

#include <QString>

class IniAccess;

// The identity of this workstation towards the company database: the account bound to it
// ("Musteri"), its terminal number ("TerminalNo") and its login mode ("MP": 0 representative,
// 1 dealer). It is kept in Terminal.ini in the program folder, section "Terminal", written by
// the installation tool.
class TerminalIdentity {
public:
    static constexpr const char *kFile = "Terminal.ini";
    static constexpr const char *kSection = "Terminal";

    explicit TerminalIdentity(const IniAccess &ini);

    // The value of "Musteri", "TerminalNo" or "MP"; a missing file or key throws
    // SettingsError.
    QString value(const QString &key) const;
    bool write(const QString &key, const QString &value) const;

private:
    const IniAccess &m_ini;
};
