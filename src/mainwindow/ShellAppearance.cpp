/*
 * Converts the integer colours of the appearance settings into Qt colours, and builds from them
 * the font and the style-sheet text that the main window applies to its tool bars and status bar.
 * colours() passes each settings colour through color(), and verticalGradient() supplies the
 * gradient text that both style-sheet builders embed. Every method is static and keeps no state,
 * so they can be called in any order.
 */
#include "ShellAppearance.h"

#include "core/TProperties.h"

#include <QFontDatabase>

// Each byte is masked out in turn: for 0x123456 the red is 0x56, the green 0x34 and the blue 0x12.
// Bits above the third byte are dropped, and alpha stays opaque.
QColor ShellAppearance::color(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The braces fill Colours in declaration order, so these getters must stay in the order of the
// struct's fields; swapping two lines would silently swap two colours.
ShellAppearance::Colours ShellAppearance::colours(const TProperties &properties) {
    return Colours{
        color(properties.P_FormColor()),
        color(properties.P_FormTextColor()),
        color(properties.P_TopBarColorStart()),
        color(properties.P_TopBarColorStop()),
        color(properties.P_TopBarTextColor()),
        color(properties.P_TopBarButtonColorStart()),
        color(properties.P_TopBarButtonColorStop()),
        color(properties.P_NameBarColorStart()),
        color(properties.P_NameBarColorStop()),
        color(properties.P_NameBarTextColor()),
    };
}

QFont ShellAppearance::frameFont() {
    const QString tahoma = QStringLiteral("Tahoma");
    QString family = tahoma;
    // The fallback chain is Tahoma, then DejaVu Sans, then the family of the system's general
    // font, so the frame always gets an installed family.
    if (!QFontDatabase::hasFamily(tahoma)) {
        const QString dejaVu = QStringLiteral("DejaVu Sans");
        family = QFontDatabase::hasFamily(dejaVu)
                     ? dejaVu
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QString ShellAppearance::verticalGradient(const QColor &top, const QColor &bottom) {
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(top.name(), bottom.name());
}

QString ShellAppearance::toolBarStyleSheet(const QString &objectName, const Colours &colours,
                                           const QColor &text) {
    const QString bar = verticalGradient(colours.topBarStart, colours.topBarStop);
    const QString button = verticalGradient(colours.buttonStart, colours.buttonStop);
    // Hover lightens the gradient start by 4% and the stop by 15%. Pressed reverses the button
    // gradient so that the button looks pushed in.
    const QString hover =
        verticalGradient(colours.buttonStart.lighter(104), colours.buttonStop.lighter(115));
    const QString pressed = verticalGradient(colours.buttonStop, colours.buttonStart);
    // Both borders and the disabled text derive from the button's stop colour, darkened by 150%,
    // 190% and 170%, so they follow the settings without colours of their own.
    const QString border = colours.buttonStop.darker(150).name();
    const QString hoverBorder = colours.buttonStop.darker(190).name();
    // The current="true" selector matches the dynamic property that
    // TfrmListeMain::markCurrentButton sets, so the button of the page on show keeps the pressed
    // look. %7 appears twice because hover and pressed share the darker border.
    return QStringLiteral("QFrame#%1 { background: %2; border: none; }\n"
                          "QToolButton { background: %3; color: %4; border: 1px solid %5;"
                          " border-radius: 4px; padding: 2px 3px; }\n"
                          "QToolButton:hover { background: %6; border-color: %7; }\n"
                          "QToolButton:pressed, QToolButton[current=\"true\"] {"
                          " background: %8; border-color: %7; }\n"
                          "QToolButton:disabled { color: %9; }\n")
        .arg(objectName, bar, button, text.name(), border, hover, hoverBorder, pressed,
             colours.buttonStop.darker(170).name());
}

QString ShellAppearance::statusBarStyleSheet(const Colours &colours) {
    const QColor background = colours.form.darker(104);
    return QStringLiteral("QStatusBar { background: %1; color: %2;"
                          " border-top: 1px solid %3; }\n"
                          "QStatusBar::item { border: none; }\n"
                          "QStatusBar QLabel { background: %4; border: 1px solid %3;"
                          " border-radius: 2px; padding: 1px 6px; }\n")
        .arg(background.name(), colours.formText.name(), colours.form.darker(125).name(),
             colours.form.lighter(103).name());
}
