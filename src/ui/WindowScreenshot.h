#pragma once

#include <QString>

class QWidget;

// Saves a picture of a window once it is on screen and then ends the program: how the
// documentation and the README's run command on a machine without a display see a window.
class WindowScreenshot {
public:
    // Returns at once; the picture is taken from the event loop after the window has been
    // laid out and painted (of the modal window on top of it, when one is open). The program
    // ends with 0 when the file was written, else 1.
    static void takeAndQuit(QWidget *window, const QString &fileName);
    // Renders the window into a PNG file now.
    static bool save(QWidget *window, const QString &fileName);
};
