#pragma once

#include "SettingsCipher.h"

#include <QString>

class IniAccess;

// The program's settings: the build's constants and appearance defaults, the program
// settings loaded from the server after login, and the connection profile read on demand
// from Ayarlar.ini and deciphered.
class TProperties {
public:
    static constexpr const char *kIniFile = "Ayarlar.ini";

    // Sets the constants and defaults and writes the database client alias (Windows only).
    explicit TProperties(const IniAccess &ini);

    // A colour as the settings hold it: red in the low byte, then green, then blue.
    static int rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

    // --- Build constants. The database login, catalogue and mail password are settings
    // ("Connect"/"User", "Password", "Database" and "Mail"/"Password" in Ayarlar.ini, written
    // enciphered by the installation tool) whose defaults are the build's own values; the
    // properties give the enciphered text, the deciphered* functions the value itself.
    QString UserName() const;
    QString Password() const;
    QString DataBase() const;
    const QString &ProgramKey() const { return FProgramKey; }
    QString EmailPass() const;
    const QString &CompanyWeb() const { return FCompanyWeb; }
    const QString &CompanyBr() const { return FCompanyBr; }
    bool AracMarka() const { return FAracMarka; }
    bool GirisResmi() const { return FGirisResmi; }
    const QString &P_Skin() const { return FP_Skin; }

    QString decipheredUserName() const;
    QString decipheredPassword() const;
    QString decipheredDataBase() const;
    // The plain mail password of the error report account.
    QString decipheredEmailPass() const;

    // The error-report mail account ("Mail" section of Ayarlar.ini; the password is read with
    // decipheredEmailPass()).
    struct MailSettings {
        QString host;
        int port = 587;
        bool requireTls = true;
        QString caFile;    // an extra certificate authority for the server, when not public
        QString account;   // the account name, also the sender address
        QString recipient; // the support mailbox
    };
    MailSettings mailSettings() const;

    // --- Connection profile.
    QString HostName() const;
    int Port() const;
    QString ServisHost() const;
    bool LocalConnection() const { return FLocalConnection; }
    // Stores the flag, then reads host name and service host once so that a bad value is
    // reported here.
    void setLocalConnection(bool local);

    // The company database connection string, in its fixed order.
    QString connectionString(const QString &applicationName) const;
    // The connection string with the password replaced, for showing and logging.
    QString connectionStringForDisplay(const QString &applicationName) const;
    // User code + ".t" + terminal number + ".v" + the program's version text.
    static QString applicationName(const QString &userCode, int terminalNo);

    const SettingsCipher &cipher() const { return m_cipher; }
    bool registryAliasWritten() const { return m_registryAliasWritten; }
    const QString &databaseServerAddress() const { return m_databaseServerAddress; }

    // --- Appearance defaults (colours as rgb() gives them).
    int P_FormColor() const { return FP_FormColor; }
    int P_FormTextColor() const { return FP_FormTextColor; }
    int P_TopBarColorStart() const { return FP_TopBarColorStart; }
    int P_TopBarColorStop() const { return FP_TopBarColorStop; }
    int P_TopBarTextColor() const { return FP_TopBarTextColor; }
    int P_TopBarButtonColorStart() const { return FP_TopBarButtonColorStart; }
    int P_TopBarButtonColorStop() const { return FP_TopBarButtonColorStop; }
    int P_NameBarColorStart() const { return FP_NameBarColorStar; }
    int P_NameBarColorStop() const { return FP_NameBarColorStop; }
    int P_NameBarTextColor() const { return FP_NameBarTextColor; }
    int P_HeaderTextColor() const { return FP_HeaderTextColor; }
    int P_GridFirstColor() const { return FP_GridFirstColor; }
    int P_GridNextColor() const { return FP_GridNextColor; }
    int P_GridCostCoulmn() const { return FP_GridCostCoulmn; }
    int P_GridKmpColor() const { return FP_GridKmpColor; }
    int P_GridActiveColor() const { return FP_GridActiveColor; }
    int P_GridActiveTextColor() const { return FP_GridActiveTextColor; }
    int P_ComponentsFocusColor() const { return FP_ComponentsFocusColor; }

    // --- Public build settings.
    int StokDurum = 1;
    QString StokDurumCaption = QStringLiteral("STOK DURUMU");
    QString StokDurumCaption1;
    QString StokDurumCaption2;
    int EuroID = 2;
    int DolarID = 1;
    QString MusteriID = QStringLiteral("31");
    bool ZEVHost = true;
    QString Company;

    // --- Program settings, filled from the server settings row after login.
    QString IskKolon1, IskKolon2, IskKolon3, IskKolon4, IskKolon5, IskKolon6, IskKolon7;
    QString KmpIskontosu, CepIsk;
    bool DovizVisible = false;
    bool IsHesapPassword = false;
    bool IsIrsaliye = false;
    bool FaturaKilit = false;
    bool TumKilit = false;
    bool IsSepetSorgu = false;
    bool IsPrintCheck = false;
    bool MinSiparisGelsin = false;
    bool IsPlasiyerChange = false;
    bool SiparisLimitAktif = false;
    bool KargoLimitAktif = false;
    bool Yaslandirma = false;
    bool IrsaliyeOzelBasim = false;
    bool Vade_UyariSistemi = false;
    bool BakiyeTakibi = false;
    bool KalemNot = false;
    bool CokluCari = false;
    bool ProjeAktif = false;
    bool AktarimAktif = false;
    bool MuadilVarYok = false;
    bool EkrarKarartma = false;
    bool MuadilUygulama = false;
    bool IsCokluSube = false;
    bool PuanUygulamasi = false;
    bool PuanDeger = false;
    bool MuadilCokluEkleme = false;
    bool SiparisDegisim = false;
    bool SiparisIskontoDegistiremesin = false;
    bool PosExternal = false;
    bool SanalPos = false;
    bool MuadilGelsin = false;
    double SiparisLimitTutar = 0;
    double KargoLimitTutar = 0;
    double Vade_AltLimit = 0;
    int Vade_GecmisGun = 0;
    QString FaturaMesaj, TumMesaj, SiparisLimitMesaj, KargoLimitMesaj, Vade_Mesaj;
    QString ProjeKodu, AktarimSirketi, AktarimTipi, DekSeriNo;
    QString vtHostName, vtUserName, vtPassword;
    QString SanalPosUrl, SanalPOsUrl2, FirmaUnvan;

private:
    QString readConnect(const QString &key, const QString &defaultValue) const;
    QString readSecret(const QString &section, const QString &key, const QString &builtIn) const;
    void writeRegistryAlias();

    const IniAccess &m_ini;
    QString FUserName;
    QString FPassword;
    QString FDatabase;
    QString FProgramKey;
    QString FEmailPass;
    QString FCompanyWeb;
    QString FCompanyBr = QStringLiteral("Velmora");
    QString FDefaultPort;
    bool FAracMarka = true;
    bool FGirisResmi = false;
    bool FLocalConnection = false;
    QString FP_Skin = QStringLiteral("DevExpressStyle");
    SettingsCipher m_cipher;
    QString m_databaseServerAddress;
    bool m_registryAliasWritten = false;

    int FP_FormColor = rgb(244, 241, 234);
    int FP_FormTextColor = rgb(0, 0, 0);
    int FP_TopBarColorStart = rgb(0, 65, 145);
    int FP_TopBarColorStop = rgb(81, 201, 253);
    int FP_TopBarTextColor = rgb(0, 0, 0);
    int FP_TopBarButtonColorStart = rgb(255, 237, 191);
    int FP_TopBarButtonColorStop = rgb(255, 186, 82);
    int FP_NameBarColorStar = rgb(255, 255, 255);
    int FP_NameBarColorStop = rgb(200, 200, 200);
    int FP_NameBarTextColor = rgb(56, 48, 29);
    int FP_HeaderTextColor = rgb(0, 0, 0);
    int FP_GridFirstColor = rgb(255, 255, 255);
    int FP_GridNextColor = rgb(211, 218, 236);
    int FP_GridCostCoulmn = rgb(255, 255, 91);
    int FP_GridKmpColor = rgb(198, 255, 198);
    int FP_GridActiveColor = rgb(0, 40, 90);
    int FP_GridActiveTextColor = rgb(255, 255, 255);
    int FP_ComponentsFocusColor = rgb(255, 255, 255);
};
