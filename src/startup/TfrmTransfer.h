#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TProperties;

// "Port Kontrol": whether the database server can be reached from this computer, on the
// service link's port ("ZEV Port") and on the database port ("SQL Port").
class TfrmTransfer : public QDialog {
    Q_OBJECT

public:
    enum class PortState { Waiting, On, Off };

    TfrmTransfer(const TProperties &properties, QWidget *parent = nullptr,
                 quint16 serviceLinkPort = 10255, int timeoutMs = 3000);

    // Probes both ports and shows the answers; the window runs it once it is on screen.
    void FormShow();

    // The server the probes go to: the database host value without an instance name after a
    // backslash. Empty when the value cannot be read.
    QString probeHost() const;

    PortState zevPort() const { return m_zevPort; }
    PortState sqlPort() const { return m_sqlPort; }

    QLabel *imgInternet;
    QLabel *lblInternet;
    QLabel *imgFirma;
    QLabel *lblFirma;
    QLabel *imgZevPort;
    QLabel *lblZevPort;
    QLabel *lblZevDurum;
    QLabel *imgSqlPort;
    QLabel *lblSqlPort;
    QLabel *lblSqlDurum;
    QLabel *lblBilgi;
    QPushButton *btnTamam;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showState(QLabel *lamp, QLabel *text, PortState state);

    const TProperties &m_properties;
    quint16 m_serviceLinkPort;
    int m_timeoutMs;
    PortState m_zevPort = PortState::Waiting;
    PortState m_sqlPort = PortState::Waiting;
    bool m_probed = false;
};
