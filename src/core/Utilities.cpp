/*
 * Small shared helpers: version text, MD5 digests of Windows-1254 bytes through OpenSSL, registry
 * writes through QSettings, and character replacements.
 */
#include "Utilities.h"

#include "Windows1254.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <openssl/evp.h>

QString Utilities::programVersionText() {
    return QStringLiteral(VELMORA_VERSION_TEXT);
}

QString Utilities::versionText(const QString &fileName) {
    // Without an application object the program's own path is unknown, so the result is empty.
    if (!QCoreApplication::instance())
        return {};
    const QFileInfo file(fileName);
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // Comparing canonical paths lets a relative or linked name of the running program still match.
    if (file.exists() && file.canonicalFilePath() == program.canonicalFilePath())
        return programVersionText();
    return {};
}

QString Utilities::md5Text(const QByteArray &bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.constData(), std::size_t(bytes.size()), digest, &length, EVP_md5(),
                   nullptr) != 1)
        return {};
    return hexText(QByteArray(reinterpret_cast<const char *>(digest), int(length)), int(length));
}

QString Utilities::md5Text(const QString &text) {
    // Characters outside the code page become '?' before hashing, so texts that differ only in
    // such characters hash alike.
    return md5Text(Windows1254::fromUnicode(text));
}

QString Utilities::hexText(const QByteArray &bytes, int count) {
    return QString::fromLatin1(bytes.left(count).toHex().toUpper());
}

bool Utilities::registryWrite(const QString &keyPath, const QString &valueName,
                              const QString &value) {
#ifdef Q_OS_WIN
    QSettings registry(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE") + keyPath,
                       QSettings::NativeFormat);
    if (!registry.isWritable())
        return false;
    registry.setValue(valueName, value);
    registry.sync();
    // Checking the status after sync tells whether the write actually reached the registry.
    return registry.status() == QSettings::NoError;
#else
    Q_UNUSED(keyPath);
    Q_UNUSED(valueName);
    Q_UNUSED(value);
    return false;
#endif
}

void Utilities::replaceCharacter(QString &text, QChar from, QChar to) {
    text.replace(from, to);
}

QString Utilities::replaceTurkishLetters(const QString &text) {
    static const QString kTurkish = QStringLiteral("ŞşİıĞğ");
    static const QString kWestern = QStringLiteral("ÞþÝýÐð");
    QString result = text;
    // Letters are paired by position, so both strings must keep the same length and order.
    for (qsizetype i = 0; i < kTurkish.size(); ++i)
        result.replace(kTurkish.at(i), kWestern.at(i));
    return result;
}

int Utilities::TimeToMinute(const QTime &time) {
    // An invalid time counts as 0. 13:45 gives 13 × 60 + 45 = 825.
    return time.isValid() ? time.hour() * 60 + time.minute() : 0;
}
