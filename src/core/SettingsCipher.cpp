#include "SettingsCipher.h"

#include "AppError.h"
#include "OwnBase64.h"
#include "Utilities.h"
#include "Windows1254.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/hmac.h>

// How the key comes about (one scheme serves the installation tool and the program):
//  1. The program key is decoded with the program's own Base64-style decoding.
//  2. The decoded text (Windows-1254 bytes), a '|' and a fixed date are run through
//     HMAC-SHA-256 under a fixed 16-byte internal key; the first 8 bytes of the result, as 16
//     upper-case hexadecimal digits, are the passphrase.
//  3. The MD5 digest of the passphrase's 16 ASCII digits is the 16-byte cipher key. AES-128
//     uses it as it is; two-key Triple-DES uses its first half as keys 1 and 3 and its second
//     half as key 2.
// Both ciphers pad the last block as PKCS #7 does, so 8 to 15 bytes of text become 16 bytes
// of cipher text (24 Base64 characters).
namespace {

constexpr unsigned char kInternalKey[16] = {0x5A, 0x31, 0xC4, 0x07, 0x9E, 0x62, 0xB8, 0x1D,
                                            0xF0, 0x4B, 0x27, 0x83, 0x6C, 0xD5, 0x19, 0xA2};
constexpr char kFixedDate[] = "2009-04-21";

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};

// Runs one whole ECB operation; false when the input is no valid cipher text.
bool runCipher(const EVP_CIPHER *cipher, const QByteArray &key, const QByteArray &input,
               bool encrypt, QByteArray &output) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context)
        return false;
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1)
        return false;
    output.resize(input.size() + EVP_MAX_BLOCK_LENGTH);
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out, &written,
                         reinterpret_cast<const unsigned char *>(input.constData()),
                         int(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1)
        return false;
    output.resize(written + finalWritten);
    return true;
}

QByteArray tripleDesKey(const QByteArray &key) {
    return key + key.left(8);
}

QString encrypt(const EVP_CIPHER *cipher, const QByteArray &key, const QString &plainText) {
    QByteArray output;
    if (!runCipher(cipher, key, plainText.toUtf8(), true, output))
        throw SettingsError(QStringLiteral("Ayar değeri şifrelenemedi."));
    return QString::fromLatin1(output.toBase64());
}

QString decrypt(const EVP_CIPHER *cipher, const QByteArray &key, const QString &cipherText) {
    if (cipherText.isEmpty())
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(cipherText.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    QByteArray output;
    if (!decoded || decoded.decoded.isEmpty() ||
        !runCipher(cipher, key, decoded.decoded, false, output))
        throw SettingsError(QStringLiteral("Şifreli ayar değeri çözülemedi."));
    return QString::fromUtf8(output);
}

} // namespace

QString SettingsCipher::passphrase(const QString &programKey) {
    const QByteArray message =
        Windows1254::fromUnicode(OwnBase64::decode(programKey)) + '|' + kFixedDate;
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), kInternalKey, sizeof kInternalKey,
         reinterpret_cast<const unsigned char *>(message.constData()), std::size_t(message.size()),
         mac, &length);
    return Utilities::hexText(QByteArray(reinterpret_cast<const char *>(mac), int(length)), 8);
}

SettingsCipher::SettingsCipher(const QString &programKey) {
    const QByteArray digest =
        QByteArray::fromHex(Utilities::md5Text(passphrase(programKey).toLatin1()).toLatin1());
    m_key = digest;
}

QString SettingsCipher::encryptAes(const QString &plainText) const {
    return encrypt(EVP_aes_128_ecb(), m_key, plainText);
}

QString SettingsCipher::decryptAes(const QString &cipherText) const {
    return decrypt(EVP_aes_128_ecb(), m_key, cipherText);
}

QString SettingsCipher::encryptTripleDes(const QString &plainText) const {
    return encrypt(EVP_des_ede3_ecb(), tripleDesKey(m_key), plainText);
}

QString SettingsCipher::decryptTripleDes(const QString &cipherText) const {
    return decrypt(EVP_des_ede3_ecb(), tripleDesKey(m_key), cipherText);
}
