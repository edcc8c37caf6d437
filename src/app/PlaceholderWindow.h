#pragma once

#include <QMainWindow>

class TProperties;
class TerminalIdentity;

// A first main window that shows which settings the program read from its folder; the real
// main window takes its place once it exists.
class PlaceholderWindow : public QMainWindow {
    Q_OBJECT

public:
    PlaceholderWindow(const QString &programFolder, const TProperties &properties,
                      const TerminalIdentity &identity);
};
