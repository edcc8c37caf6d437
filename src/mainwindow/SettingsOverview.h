#pragma once

#include <QWidget>

class TProperties;
class TerminalIdentity;

// Shows which settings the program read from its folder, until the work areas fill the main
// window.
class SettingsOverview : public QWidget {
    Q_OBJECT

public:
    SettingsOverview(const QString &programFolder, const TProperties &properties,
                     const TerminalIdentity &identity, QWidget *parent = nullptr);
};
