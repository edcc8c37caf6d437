#pragma once

#include <QToolButton>

// A tool button that shows only its icon while it has less room than its caption needs.
class CompactToolButton : public QToolButton {
    Q_OBJECT

public:
    explicit CompactToolButton(QWidget *parent = nullptr);

    // True while the button is too narrow for its caption.
    bool compact() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
