#pragma once

#include <QString>

class IniAccess;

// The login's section "Giris" of Ayarlar.ini: the last code and terminal that logged in, the
// state of the "Local" and "Şifremi Hatırla" boxes, and the initial password new accounts get.
// A password is never kept here in a form that could be turned back into the password.
class LoginSettings {
public:
    static constexpr const char *kSection = "Giris";
    static constexpr const char *kDefaultInitialPassword = "vlm";

    explicit LoginSettings(const IniAccess &ini);

    QString bayiKodu() const;
    bool setBayiKodu(const QString &code) const;
    bool setTerminal(int terminalNo) const;
    // "-1" when on, "0" when off; read back as true or false.
    bool local() const;
    bool setLocal(bool on) const;
    bool passChk() const;
    bool setPassChk(bool on) const;
    // Writes "Pass" empty: the remembered password lives in the platform's credential store,
    // and a value an earlier version left behind is cleared away.
    bool clearPass() const;
    // The fixed password the server gives new accounts ("IlkSifre"; "vlm" when unset). Empty
    // when the installation switched the forced change off by writing an empty value.
    QString initialPassword() const;

private:
    bool write(const char *key, const QString &value) const;

    const IniAccess &m_ini;
};
