#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

class QWidget;

// The look the start-up windows share: the distributor's blue and orange, the status lamps of
// the port check, the small pictures drawn for them.
class StartupStyle {
public:
    static QColor brandBlue() { return QColor(0, 65, 145); }
    static QColor brandOrange() { return QColor(232, 120, 20); }

    enum class Lamp { Waiting, On, Off };
    // A round status lamp: grey while waiting, green when on, red when off.
    static QPixmap lamp(Lamp state, int diameter, qreal devicePixelRatio = 1.0);
    // A globe for "İnternet" and a building for the distributor, drawn in the brand's blue.
    static QPixmap globe(const QSize &size, qreal devicePixelRatio = 1.0);
    static QPixmap building(const QSize &size, qreal devicePixelRatio = 1.0);

    // A colour as TProperties holds it (red in the low byte).
    static QColor fromSettings(int value);
    // Gives window the settings' form colour as its background.
    static void applyFormColor(QWidget *window, int settingsColor);
};
