#pragma once

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <memory>

class QLocalServer;
class QWidget;

// Lets one copy of the program run per program folder. The first copy holds a lock file,
// which the system frees when the process ends in any way (so a crashed copy never locks the
// users out), and listens on a local socket through which a second start asks it to come to
// the front.
class SingleInstanceGuard : public QObject {
    Q_OBJECT

public:
    // The copy is known by its program file: `programFolder` plus the executable's name.
    explicit SingleInstanceGuard(const QString &programPath, QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    // True for the first copy. For a second copy, asks the first to come forward and returns
    // false; `firstWasRaised` tells whether the first copy answered.
    bool tryBecomeFirst(bool *firstWasRaised = nullptr);
    // The window the first copy brings forward when another start asks it to.
    void setWindow(QWidget *window) { m_window = window; }

    static QString serverName(const QString &programPath);
    static QString lockFilePath(const QString &programPath);

signals:
    void raiseRequested();

private:
    void answerSecondStart();
    void bringWindowForward();

    QString m_programPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    QPointer<QWidget> m_window;
};
