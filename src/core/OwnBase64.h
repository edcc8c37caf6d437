#pragma once

#include <QString>

// The program's own Base64-style encoding: 64 symbols in an order of its own, no padding.
// It hides values such as a remembered password from a casual look; it is no cipher.
// Texts are taken as their Windows-1254 bytes, so Turkish letters survive a round trip.
class OwnBase64 {
public:
    static QString encode(const QString &text);
    // Stops at the first character outside the alphabet and returns what it had so far.
    static QString decode(const QString &text);

    static const char *alphabet();
};
