#pragma once

#include <QByteArray>
#include <QString>

// Converts text to and from the Windows-1254 (Turkish ANSI) code page, the byte form that
// password digests and the program's own encoding are computed over on every platform.
class Windows1254 {
public:
    // Characters the code page lacks become '?', as the system conversion does.
    static QByteArray fromUnicode(const QString &text);
    static QString toUnicode(const QByteArray &bytes);
};
