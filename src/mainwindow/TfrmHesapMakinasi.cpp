/*
 * Builds the calculator dialog around a CalculatorEngine that does the arithmetic. Buttons and
 * typed keys both end in the engine's press(), and refresh() then copies the engine's display and
 * pending expression into the two labels. addButton() lays the keypad on a five-row grid and
 * records each button in m_buttons under its key text, which button() reads. Because no button
 * takes focus, every key press reaches keyPressEvent, which maps Enter, Backspace and Delete to
 * engine actions and passes other single characters to the engine.
 */
#include "TfrmHesapMakinasi.h"

#include "MainWindowResources.h"
#include "ShellAppearance.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int buttonSide = 44;
} // namespace

TfrmHesapMakinasi::TfrmHesapMakinasi(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmHesapMakinasi"));
    setWindowTitle(QStringLiteral("Hesap Makinası"));
    setWindowIcon(MainWindowResources::toolBarIcon(QStringLiteral("hesapmakinasi"), 32));
    setFont(ShellAppearance::frameFont());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);

    auto *display = new QWidget(this);
    display->setObjectName(QStringLiteral("pnlEkran"));
    display->setStyleSheet(QStringLiteral(
        "#pnlEkran { background: #f7faf4; border: 1px solid #a9b3a0; border-radius: 3px; }"
        "#pnlEkran QLabel { color: #1e2a18; background: transparent; }"));
    auto *displayLayout = new QVBoxLayout(display);
    displayLayout->setContentsMargins(8, 4, 8, 4);
    displayLayout->setSpacing(0);
    lblIslem = new QLabel(display);
    lblIslem->setObjectName(QStringLiteral("lblIslem"));
    lblIslem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblIslem->setMinimumHeight(14);
    lblEkran = new QLabel(display);
    lblEkran->setObjectName(QStringLiteral("lblEkran"));
    lblEkran->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont large = lblEkran->font();
    large.setPixelSize(24);
    large.setBold(true);
    lblEkran->setFont(large);
    displayLayout->addWidget(lblIslem);
    displayLayout->addWidget(lblEkran);
    layout->addWidget(display);

    m_grid = new QGridLayout;
    m_grid->setSpacing(4);
    layout->addLayout(m_grid);
    addButton(QStringLiteral("C"), "btnTemizle", 0, 0);
    addButton(QStringLiteral("÷"), "btnBol", 0, 1);
    addButton(QStringLiteral("×"), "btnCarp", 0, 2);
    addButton(QStringLiteral("−"), "btnCikar", 0, 3);
    addButton(QStringLiteral("7"), "btn7", 1, 0);
    addButton(QStringLiteral("8"), "btn8", 1, 1);
    addButton(QStringLiteral("9"), "btn9", 1, 2);
    // + and = each span two rows and 0 spans two columns, so the four-column grid has no gaps:
    // rows 1–2 of column 3 hold +, and rows 3–4 hold =.
    addButton(QStringLiteral("+"), "btnTopla", 1, 3, 2, 1);
    addButton(QStringLiteral("4"), "btn4", 2, 0);
    addButton(QStringLiteral("5"), "btn5", 2, 1);
    addButton(QStringLiteral("6"), "btn6", 2, 2);
    addButton(QStringLiteral("1"), "btn1", 3, 0);
    addButton(QStringLiteral("2"), "btn2", 3, 1);
    addButton(QStringLiteral("3"), "btn3", 3, 2);
    addButton(QStringLiteral("="), "btnEsit", 3, 3, 2, 1);
    addButton(QStringLiteral("0"), "btn0", 4, 0, 1, 2);
    addButton(QStringLiteral(","), "btnVirgul", 4, 2);

    setStyleSheet(QStringLiteral(
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff,"
        " stop:1 #e6e9ee); border: 1px solid #aab1bc; border-radius: 4px; font-size: 15px; }"
        "QPushButton:hover { border-color: #5b87c5; }"
        "QPushButton:pressed { background: #d5dbe4; }"
        "QPushButton#btnEsit { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #ffedbf, stop:1 #ffba52); border-color: #c98a2e; }"
        "QPushButton#btnTemizle { color: #b02a2a; font-weight: bold; }"));
    // The size is fixed only after every button and the style sheet are in place, since both
    // change the size hint.
    setFixedSize(sizeHint());
    // Fills the labels from the engine's starting state; without this call they would stay empty
    // until the first key.
    refresh();
}

QPushButton *TfrmHesapMakinasi::addButton(const QString &key, const char *objectName, int row,
                                          int column, int rowSpan, int columnSpan) {
    auto *button = new QPushButton(key, this);
    button->setObjectName(QLatin1String(objectName));
    // The keyboard stays with the window, so Enter means "=" and never clicks a button.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setMinimumSize(buttonSide, buttonSide);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_grid->addWidget(button, row, column, rowSpan, columnSpan);
    // Only the first character of the key text goes to the engine, so every caption must be a
    // single character. The key is captured by value because the lambda outlives this call.
    connect(button, &QPushButton::clicked, this, [this, key] { press(key.at(0)); });
    m_buttons.insert(key, button);
    return button;
}

void TfrmHesapMakinasi::press(QChar key) {
    m_engine.press(key);
    refresh();
}

void TfrmHesapMakinasi::refresh() {
    lblEkran->setText(m_engine.display());
    lblIslem->setText(m_engine.expression());
}

void TfrmHesapMakinasi::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(u'=');
        return;
    case Qt::Key_Backspace:
        // Backspace has no button, so it calls the engine directly and refreshes here instead of
        // going through press().
        m_engine.backspace();
        refresh();
        return;
    case Qt::Key_Delete:
        press(u'C');
        return;
    case Qt::Key_Escape:
        QDialog::keyPressEvent(event); // closes the window
        return;
    default:
        break;
    }
    const QString text = event->text();
    // A key the engine refuses (its press() returns false) falls through to QDialog, so ordinary
    // dialog keys still work. Text that is not exactly one character is never sent to the engine.
    if (text.size() == 1 && m_engine.press(text.at(0))) {
        refresh();
        return;
    }
    QDialog::keyPressEvent(event);
}
