/*
 * Wires the start-up steps into the Shell. The constructor connects the tool button
 * btnSifreDegistir to the free password change. Login and ForcedPasswordChange forward to
 * LoginSteps with the shell's dialog parent. The session and shell are held by reference and must
 * outlive this object.
 */
#include "StartupArea.h"

#include "LoginSteps.h"
#include "session/TProgramUser.h"
#include "ui/ErrorBoundary.h"
#include "ui/Session.h"
#include "ui/Shell.h"

#include <QToolButton>

StartupArea::StartupArea(Session &session, Shell &shell, LoginServices services)
    : m_session(session), m_shell(shell), m_services(std::move(services)) {
    QToolButton *button = shell.toolButton(QStringLiteral("btnSifreDegistir"));
    // The button is the connection's context, so the connection ends with the button. The lambda
    // captures this, so this object must outlive the button.
    QObject::connect(button, &QToolButton::clicked, button, [this] {
        ErrorBoundary::run(m_session, QStringLiteral("TfrmUserPasswordChange"), [this] {
            LoginSteps::ChangePassword(m_session, m_shell.dialogParent());
        });
    });
}

void StartupArea::Login() {
    if (!LoginSteps::Login(m_session, m_services)) {
        m_shell.forceClose();
        return;
    }
    // LoginSteps::Login has already filled the user. For a user who is not a representative, the
    // shell then opens that user's own account by CariKodu.
    if (!m_session.user().isRepresentative())
        m_shell.loadCustomer(m_session.user().CariKodu);
}

void StartupArea::ForcedPasswordChange() {
    LoginSteps::ForcedPasswordChange(m_session, m_shell.dialogParent());
}
