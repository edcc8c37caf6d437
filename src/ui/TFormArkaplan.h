#pragma once

#include <QWidget>

// The dark see-through layer over the screen that sets a modal window apart from the rest.
class TFormArkaplan : public QWidget {
    Q_OBJECT

public:
    explicit TFormArkaplan(QWidget *parent = nullptr);

    // Covers the screen the user is working on, beneath the modal window about to open.
    void showBehindModal();
    void hideAfterModal();
};
