#pragma once

#include <QByteArray>
#include <QString>

// Enciphers and deciphers the settings of a terminal: connection values in Ayarlar.ini with
// AES-128 and the built-in database login with two-key Triple-DES, both in ECB mode and
// written as standard Base64 text. The key is never stored: it is derived from the program
// key each time (see passphrase()).
class SettingsCipher {
public:
    // programKey: the program key as the build holds it, in the program's own encoding.
    explicit SettingsCipher(const QString &programKey);

    // The settings passphrase: 16 upper-case hexadecimal digits computed from the program key.
    static QString passphrase(const QString &programKey);

    QString encryptAes(const QString &plainText) const;
    QString encryptTripleDes(const QString &plainText) const;
    // An empty text deciphers to an empty text; anything that is not a cipher text of this
    // key throws SettingsError.
    QString decryptAes(const QString &cipherText) const;
    QString decryptTripleDes(const QString &cipherText) const;

private:
    QByteArray m_key; // 16 bytes
};
