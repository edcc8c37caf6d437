#pragma once

#include <QByteArray>
#include <QString>
#include <QTime>

// Free routines that many parts of the program share: version text, password digest,
// registry access and text replacements.
class Utilities {
public:
    // "%d.%d.%d.%d" of the file's version; the running program's own file carries the
    // build's version, any other file none (empty text).
    static QString versionText(const QString &fileName);
    static QString programVersionText();

    // MD5 of the bytes, written as 32 upper-case hexadecimal digits.
    static QString md5Text(const QByteArray &bytes);
    // MD5 of a text taken in the terminal's ANSI code page (Windows-1254), the form in
    // which passwords are compared and stored.
    static QString md5Text(const QString &text);
    // The first `count` bytes as upper-case hexadecimal digits.
    static QString hexText(const QByteArray &bytes, int count);

    // Writes a string value under HKEY_LOCAL_MACHINE\SOFTWARE + keyPath. Only Windows has a
    // registry: elsewhere nothing is written and the result is false.
    static bool registryWrite(const QString &keyPath, const QString &valueName,
                              const QString &value);

    static void replaceCharacter(QString &text, QChar from, QChar to);
    // Replaces each of "ŞşİıĞğ" by the character whose Windows-1252 code equals the letter's
    // Windows-1254 code (Þ, þ, Ý, ý, Ð, ð), the form in which search texts meet database text.
    static QString replaceTurkishLetters(const QString &text);
    // Minutes of a time of day: hours × 60 + minutes (seconds are dropped).
    static int TimeToMinute(const QTime &time);
};
