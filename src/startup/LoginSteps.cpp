/*
 * Runs the start-up dialogs modally through the session's ModalRunner and reports their outcome
 * through Session flags. Login resets loggedIn and returns its value once the window closes.
 * ForcedPasswordChange clears forcedPasswordChange only after an accepted change.
 */
#include "LoginSteps.h"

#include "TfrmGirisEkrani.h"
#include "TfrmUserPasswordChange.h"
#include "core/Dialogs.h"
#include "ui/ModalRunner.h"
#include "ui/Session.h"

QString LoginSteps::identityMissingMessage() {
    return QStringLiteral("Programın ayarları bulunamadı (terminal bilgileri okunamadı). "
                          "Satıcınızı arayın...");
}

bool LoginSteps::Login(Session &session, LoginServices services) {
    session.loggedIn = false;
    // Its own window on the task bar, not a child of the main window.
    TfrmGirisEkrani window(session, std::move(services));
    // The identity is read in the window's constructor. When that fails, the window is never shown
    // and the user sees only this warning.
    if (!window.identityRead()) {
        session.dialogs().uyari(identityMissingMessage(), Dialogs::Dikkat);
        return false;
    }
    session.modalRunner().exec(window);
    return session.loggedIn;
}

bool LoginSteps::ForcedPasswordChange(Session &session, QWidget *parent) {
    if (!session.forcedPasswordChange)
        return true;
    // true selects the mandatory mode; ChangePassword below passes false for the free mode.
    TfrmUserPasswordChange window(session, true, parent);
    const bool changed = session.modalRunner().exec(window) == QDialog::Accepted;
    if (changed)
        session.forcedPasswordChange = false;
    return changed;
}

bool LoginSteps::ChangePassword(Session &session, QWidget *parent) {
    TfrmUserPasswordChange window(session, false, parent);
    return session.modalRunner().exec(window) == QDialog::Accepted;
}
