#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class TProperties;

// Turns the appearance settings into the colours, font and style sheets of the main window.
class ShellAppearance {
public:
    // The colours the settings give, as Qt colours.
    struct Colours {
        QColor form;
        QColor formText;
        QColor topBarStart;
        QColor topBarStop;
        QColor topBarText;
        QColor buttonStart;
        QColor buttonStop;
        QColor nameBarStart;
        QColor nameBarStop;
        QColor nameBarText;
    };

    // A settings colour: red in the low byte, then green, then blue.
    static QColor color(int value);
    static Colours colours(const TProperties &properties);

    // Tahoma at 11 pixels; where Tahoma is missing, the system's sans-serif face.
    static QFont frameFont();

    // A top-to-bottom qlineargradient for style sheets.
    static QString verticalGradient(const QColor &top, const QColor &bottom);
    // One tool bar frame (by object name) with its buttons: the bar's gradient behind
    // gradient buttons that light up under the mouse and look pressed for the page on show.
    static QString toolBarStyleSheet(const QString &objectName, const Colours &colours,
                                     const QColor &text);
    static QString statusBarStyleSheet(const Colours &colours);
};
