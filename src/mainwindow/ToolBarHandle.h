#pragma once

#include <QWidget>

// The thin grip under the tool bars that hides them for more work space and brings them back.
class ToolBarHandle : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool targetHidden READ targetHidden WRITE setTargetHidden)

public:
    ToolBarHandle(QWidget *target, QWidget *parent = nullptr);

    bool targetHidden() const;
    void setTargetHidden(bool hidden);

    QSize sizeHint() const override;

signals:
    void toggled(bool targetHidden);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_target;
    bool m_hovered = false;
};
