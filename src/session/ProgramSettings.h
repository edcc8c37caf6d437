#pragma once

#include <QByteArray>
#include <QString>

class TAyar;
class TProperties;

namespace db {
class Connection;
}

// Loads the server's settings row (tb_ayarlar) into the settings objects, and tells the main
// window the switches that change it at once.
class ProgramSettings {
public:
    // The settings that act on the main window directly.
    struct WindowEffects {
        bool found = false; // false: no settings row, everything stays at its default
        bool katalogVisible = false;
        QString katalogCaption;
        QString prgBilgi;          // status bar panel 5
        bool musteriIsim = false;  // customer-name bar
        bool yuruyenYazi = false;  // ticker and its timer
        QByteArray posImage;       // PNG for the payment page; empty when null
        bool altBanner = false;    // footer panel and tmrFooter
        bool ustBanner = false;    // tmrBanner
        bool fiyatSekmesi = false; // product information panel
    };

    static WindowEffects load(db::Connection &connection, TProperties &properties, TAyar &ayar);
};
