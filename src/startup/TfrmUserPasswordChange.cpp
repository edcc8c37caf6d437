/*
 * Builds the "Şifre Değiştirme" dialog with old, new and confirmation fields and the Tamam and
 * İptal buttons. Tamam first checks the three texts with PasswordChangeCheck and then calls
 * PasswordChangeStore on the session's company database. On any failure it shows a warning and
 * moves focus to the field at fault. Every close (the buttons, the close box, Esc, or a successful
 * change) goes through done, which asks FormCloseQuery. FormCloseQuery refuses every close while
 * Zorunlu is true. Within this class, only a successful change clears Zorunlu.
 */
#include "TfrmUserPasswordChange.h"

#include "EnterKeyNavigation.h"
#include "PasswordChangeCheck.h"
#include "PasswordChangeStore.h"
#include "StartupStyle.h"
#include "core/Dialogs.h"
#include "core/TProperties.h"
#include "ui/Session.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// zorunlu sets the starting value of Zorunlu and also chooses the description's wording and
// colour: orange text in mandatory mode, grey otherwise. The flags give a title bar with only a
// close button.
TfrmUserPasswordChange::TfrmUserPasswordChange(Session &session, bool zorunlu, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Zorunlu(zorunlu), m_session(session) {
    setObjectName(QStringLiteral("frmUserPasswordChange"));
    setWindowTitle(QStringLiteral("Şifre Değiştirme"));

    lblBaslik = new QLabel(QStringLiteral("Şifre Değiştirme"), this);
    lblBaslik->setObjectName(QStringLiteral("lblBaslik"));
    QFont title = lblBaslik->font();
    title.setPixelSize(16);
    title.setBold(true);
    lblBaslik->setFont(title);
    lblBaslik->setStyleSheet(QStringLiteral("color: #00418f;"));

    lblAciklama = new QLabel(this);
    lblAciklama->setObjectName(QStringLiteral("lblAciklama"));
    lblAciklama->setWordWrap(true);
    lblAciklama->setText(
        zorunlu ? QStringLiteral("İlk girişiniz: devam etmeden önce size verilen ilk şifreyi "
                                 "kendi belirleyeceğiniz bir şifreyle değiştirmeniz gerekiyor.")
                : QStringLiteral("Giriş şifrenizi değiştirmek için eski şifrenizi ve iki kez "
                                 "yeni şifrenizi yazın."));
    lblAciklama->setStyleSheet(zorunlu ? QStringLiteral("color: #b35a00;")
                                       : QStringLiteral("color: #5b6573;"));

    edtOldPassword = new QLineEdit(this);
    edtOldPassword->setObjectName(QStringLiteral("edtOldPassword"));
    edtNewPassword = new QLineEdit(this);
    edtNewPassword->setObjectName(QStringLiteral("edtNewPassword"));
    edtNewPassword->setEchoMode(QLineEdit::Password);
    edtConfirmPassword = new QLineEdit(this);
    edtConfirmPassword->setObjectName(QStringLiteral("edtConfirmPassword"));
    edtConfirmPassword->setEchoMode(QLineEdit::Password);

    auto *fields = new QFormLayout;
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(8);
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->addRow(QStringLiteral("Eski Şifre"), edtOldPassword);
    fields->addRow(QStringLiteral("Yeni Şifre"), edtNewPassword);
    fields->addRow(QStringLiteral("Şifre Tekrarı"), edtConfirmPassword);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    btnTamam->setMinimumWidth(88);
    connect(btnTamam, &QPushButton::clicked, this, [this] { btnTamamClick(); });
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    btnIptal->setMinimumWidth(88);
    connect(btnIptal, &QPushButton::clicked, this, [this] { btnIptalClick(); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnTamam);
    buttons->addWidget(btnIptal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 14);
    layout->setSpacing(10);
    layout->addWidget(lblBaslik);
    layout->addWidget(lblAciklama);
    layout->addSpacing(4);
    layout->addLayout(fields);
    layout->addSpacing(4);
    layout->addWidget(line);
    layout->addLayout(buttons);

    // Tab order runs down the form and then through the buttons; Enter-key handling is left to
    // EnterKeyNavigation.
    setTabOrder(edtOldPassword, edtNewPassword);
    setTabOrder(edtNewPassword, edtConfirmPassword);
    setTabOrder(edtConfirmPassword, btnTamam);
    setTabOrder(btnTamam, btnIptal);
    EnterKeyNavigation::install(this);
    // The height is fixed only after all widgets and layouts are in place, so the size hint covers
    // the whole form.
    setFixedWidth(380);
    setFixedHeight(sizeHint().height());
}

// Only shows that the program starts, such as show or exec, rerun FormShow; spontaneous shows from
// the window system do not reset the focus.
void TfrmUserPasswordChange::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmUserPasswordChange::FormShow() {
    // The form colour is read at each show, not in the constructor, so the window follows the
    // current settings.
    StartupStyle::applyFormColor(this, m_session.properties().P_FormColor());
    edtOldPassword->setFocus(Qt::OtherFocusReason);
}

// The local check runs before any database access, so empty or mismatching fields never reach the
// store. Field::None sends focus to the confirmation field, as Confirm does. Both failure paths
// return false and leave the window open.
bool TfrmUserPasswordChange::btnTamamClick() {
    Dialogs &dialogs = m_session.dialogs();
    const PasswordChangeCheck::Failure failure = PasswordChangeCheck::check(
        edtOldPassword->text(), edtNewPassword->text(), edtConfirmPassword->text());
    if (!failure.passed()) {
        dialogs.uyari(failure.message, Dialogs::Dikkat);
        switch (failure.field) {
        case PasswordChangeCheck::Field::Old:
            edtOldPassword->setFocus(Qt::OtherFocusReason);
            break;
        case PasswordChangeCheck::Field::New:
            edtNewPassword->setFocus(Qt::OtherFocusReason);
            break;
        case PasswordChangeCheck::Field::Confirm:
        case PasswordChangeCheck::Field::None:
            edtConfirmPassword->setFocus(Qt::OtherFocusReason);
            break;
        }
        return false;
    }

    const PasswordChangeStore::Outcome outcome =
        PasswordChangeStore::change(m_session.dataModule().dbSirket, m_session.user(),
                                    edtOldPassword->text(), edtNewPassword->text());
    // Any outcome other than WrongOldPassword is treated as a successful change.
    if (outcome == PasswordChangeStore::Outcome::WrongOldPassword) {
        dialogs.uyari(QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz..."),
                      Dialogs::Dikkat);
        edtOldPassword->setFocus(Qt::OtherFocusReason);
        return false;
    }
    dialogs.uyari(QStringLiteral("Şifreniz başarıyla değiştirildi...."), Dialogs::Olumlu);
    // Zorunlu must be cleared before done; otherwise FormCloseQuery would refuse this close as
    // well, and the window would stay open after a successful change.
    Zorunlu = false;
    done(QDialog::Accepted);
    return true;
}

void TfrmUserPasswordChange::btnIptalClick() {
    done(QDialog::Rejected);
}

// In mandatory mode, pressing İptal, pressing Esc or clicking the close box each show this warning
// again and leave the window open.
bool TfrmUserPasswordChange::FormCloseQuery() {
    if (!Zorunlu)
        return true;
    m_session.dialogs().uyari(QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor..."),
                              Dialogs::Dikkat);
    return false;
}

// QDialog's accept, reject and close box all end up in done, so this one check covers every way of
// closing.
void TfrmUserPasswordChange::done(int result) {
    if (!FormCloseQuery())
        return;
    QDialog::done(result);
}
