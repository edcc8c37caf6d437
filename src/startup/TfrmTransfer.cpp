/*
 * Builds the "Port Kontrol" dialog as a diagram: the Internet end box on the left, the company end
 * box on the right, and two port rows between them, each with a lamp, a caption and a state text.
 * The constructor shows both rows as waiting. showEvent defers FormShow to the event loop.
 * FormShow reads the host and the database port from TProperties, probes the service-link port and
 * then the database port with NetworkProbe::portCheck, and updates the lamps, captions and info
 * line. m_probed limits the probes to one run per window, whether FormShow is called directly or
 * through the show.
 */
#include "TfrmTransfer.h"

#include "StartupStyle.h"
#include "core/AppError.h"
#include "core/NetworkProbe.h"
#include "core/TProperties.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Side of each port lamp, passed to StartupStyle::lamp together with the device pixel ratio.
constexpr int kLampSize = 16;
constexpr QSize kPictureSize(44, 44);

// The label is owned by parent and gets an object name, so it can later be found by name.
QLabel *label(QWidget *parent, const char *name, const QString &text = {}) {
    auto *result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(name));
    return result;
}

// One end of the connection: a picture above a caption, in a white rounded box.
QFrame *endPoint(QWidget *parent, QLabel *picture, QLabel *caption) {
    auto *box = new QFrame(parent);
    box->setObjectName(QStringLiteral("pnlUc"));
    // The #pnlUc selector limits the border and background to the box itself; a plain QFrame
    // selector would also match the QLabel children, which are QFrames too.
    box->setStyleSheet(QStringLiteral("QFrame#pnlUc { background: white; border: 1px solid "
                                      "#9fb3cc; border-radius: 6px; }"));
    // Both end boxes get the same fixed width, so any spare width goes to the port grid between
    // them.
    box->setFixedWidth(96);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 10, 6, 8);
    layout->setSpacing(4);
    picture->setAlignment(Qt::AlignCenter);
    caption->setAlignment(Qt::AlignCenter);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(picture);
    layout->addWidget(caption);
    return box;
}

// The line uses the end boxes' border colour and sits on both sides of each port row to join the
// end boxes to the lamps; the minimum width keeps a visible stub when space is short.
QFrame *wire(QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: #9fb3cc;"));
    line->setMinimumWidth(14);
    return line;
}

} // namespace

// properties is held by reference and read again by probeHost and FormShow, so it must outlive the
// window. The service-link port appears in its caption at once, while the database port is only
// read when probing, because Port() may throw.
TfrmTransfer::TfrmTransfer(const TProperties &properties, QWidget *parent, quint16 serviceLinkPort,
                           int timeoutMs)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_properties(properties),
      m_serviceLinkPort(serviceLinkPort), m_timeoutMs(timeoutMs) {
    setObjectName(QStringLiteral("frmTransfer"));
    setWindowTitle(QStringLiteral("Port Kontrol"));
    StartupStyle::applyFormColor(this, properties.P_FormColor());
    const qreal ratio = devicePixelRatioF();

    imgInternet = label(this, "imgInternet");
    imgInternet->setPixmap(StartupStyle::globe(kPictureSize, ratio));
    lblInternet = label(this, "lblInternet", QStringLiteral("İnternet"));
    imgFirma = label(this, "imgFirma");
    imgFirma->setPixmap(StartupStyle::building(kPictureSize, ratio));
    lblFirma = label(this, "lblFirma", properties.CompanyBr());

    imgZevPort = label(this, "imgZevPort");
    lblZevPort = label(this, "lblZevPort",
                       QStringLiteral("ZEV Port (%1)").arg(QString::number(serviceLinkPort)));
    lblZevDurum = label(this, "lblZevDurum");
    imgSqlPort = label(this, "imgSqlPort");
    lblSqlPort = label(this, "lblSqlPort", QStringLiteral("SQL Port"));
    lblSqlDurum = label(this, "lblSqlDurum");

    // Grid columns: 0 and 4 hold wires, 1 the lamp, 2 the caption and 3 the state. Stretching only
    // columns 0 and 4 lets the wires take up the extra width.
    auto *ports = new QGridLayout;
    ports->setHorizontalSpacing(6);
    ports->setVerticalSpacing(14);
    // Each call creates two new wire lines, so each row gets its own pair.
    const auto addPort = [&](int row, QLabel *lamp, QLabel *caption, QLabel *state) {
        ports->addWidget(wire(this), row, 0);
        ports->addWidget(lamp, row, 1);
        ports->addWidget(caption, row, 2);
        ports->addWidget(state, row, 3);
        ports->addWidget(wire(this), row, 4);
    };
    addPort(0, imgZevPort, lblZevPort, lblZevDurum);
    addPort(1, imgSqlPort, lblSqlPort, lblSqlDurum);
    ports->setColumnStretch(0, 1);
    ports->setColumnStretch(4, 1);

    auto *diagram = new QHBoxLayout;
    diagram->setSpacing(0);
    diagram->addWidget(endPoint(this, imgInternet, lblInternet));
    diagram->addLayout(ports, 1);
    diagram->addWidget(endPoint(this, imgFirma, lblFirma));

    lblBilgi = label(this, "lblBilgi");
    lblBilgi->setWordWrap(true);
    QPalette grey = lblBilgi->palette();
    grey.setColor(QPalette::WindowText, QColor(0x55, 0x5b, 0x66));
    lblBilgi->setPalette(grey);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    btnTamam->setMinimumWidth(88);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblBilgi, 1);
    buttons->addWidget(btnTamam, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(14);
    layout->addLayout(diagram);
    layout->addLayout(buttons);

    // Both states start as Waiting, so the rows read "bekleniyor" until FormShow has run.
    showState(imgZevPort, lblZevDurum, m_zevPort);
    showState(imgSqlPort, lblSqlDurum, m_sqlPort);
    lblBilgi->setText(QStringLiteral("Sunucu bağlantı noktaları denetleniyor..."));
    // The width is fixed at 440; the height is the layout's preferred height, but never below 150.
    setFixedSize(440, qMax(150, sizeHint().height()));
}

// Example: "db01\SQLEXPRESS" gives "db01", and a value with no backslash is only trimmed. An
// AppError from HostName gives an empty host, which FormShow reports in lblBilgi.
QString TfrmTransfer::probeHost() const {
    try {
        const QString host = m_properties.HostName();
        const qsizetype backslash = host.indexOf(u'\\');
        return (backslash < 0 ? host : host.left(backslash)).trimmed();
    } catch (const AppError &) {
        return {};
    }
}

// The On and Off texts are rich text, which QLabel's automatic format detection renders in bold
// green or red.
void TfrmTransfer::showState(QLabel *lamp, QLabel *text, PortState state) {
    const qreal ratio = devicePixelRatioF();
    switch (state) {
    case PortState::Waiting:
        lamp->setPixmap(StartupStyle::lamp(StartupStyle::Lamp::Waiting, kLampSize, ratio));
        text->setText(QStringLiteral("bekleniyor"));
        break;
    case PortState::On:
        lamp->setPixmap(StartupStyle::lamp(StartupStyle::Lamp::On, kLampSize, ratio));
        text->setText(QStringLiteral("<b style=\"color:#178a2e\">açık</b>"));
        break;
    case PortState::Off:
        lamp->setPixmap(StartupStyle::lamp(StartupStyle::Lamp::Off, kLampSize, ratio));
        text->setText(QStringLiteral("<b style=\"color:#c41e1e\">kapalı</b>"));
        break;
    }
}

// m_probed is set first so that a timer call already queued by showEvent does nothing after a
// direct call. The two probes run one after the other on the calling thread, each with
// m_timeoutMs.
void TfrmTransfer::FormShow() {
    m_probed = true;
    const QString host = probeHost();
    // If Port() throws, databasePort stays 0 and the SQL row is shown as Off without being probed,
    // because the && below short-circuits.
    int databasePort = 0;
    try {
        databasePort = m_properties.Port();
        lblSqlPort->setText(QStringLiteral("SQL Port (%1)").arg(QString::number(databasePort)));
    } catch (const AppError &) {
        lblSqlPort->setText(QStringLiteral("SQL Port"));
    }
    m_zevPort = NetworkProbe::portCheck(host, m_serviceLinkPort, m_timeoutMs) ? PortState::On
                                                                              : PortState::Off;
    showState(imgZevPort, lblZevDurum, m_zevPort);
    m_sqlPort = databasePort > 0 && NetworkProbe::portCheck(host, databasePort, m_timeoutMs)
                    ? PortState::On
                    : PortState::Off;
    showState(imgSqlPort, lblSqlDurum, m_sqlPort);
    lblBilgi->setText(host.isEmpty() ? QStringLiteral("Sunucu adresi okunamadı.")
                                     : QStringLiteral("Sunucu: ") + host);
}

void TfrmTransfer::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The probes wait for the network; the window is painted first.
    if (!m_probed)
        QTimer::singleShot(0, this, [this] {
            // Checked again here, because FormShow may have been called directly between the show
            // and the timer firing. Since the timer's context object is this, it does not fire
            // once the window is destroyed.
            if (!m_probed)
                FormShow();
        });
}
