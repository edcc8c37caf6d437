#include "Session.h"

#include "core/IniAccess.h"
#include "core/TProperties.h"
#include "core/TerminalIdentity.h"

Session::Session(QString programFolder, Dialogs &dialogs, ModalRunner &modalRunner)
    : m_programFolder(std::move(programFolder)), m_dialogs(dialogs), m_modalRunner(modalRunner),
      m_ini(std::make_unique<IniAccess>(m_programFolder, m_dialogs)),
      m_terminal(std::make_unique<TerminalIdentity>(*m_ini)) {}

Session::~Session() {
    freeUserObjects();
    freeSettings();
}

void Session::createSettings() {
    if (!m_properties)
        m_properties = std::make_unique<TProperties>(*m_ini);
}

void Session::freeSettings() {
    m_properties.reset();
}

void Session::createUserObjects() {
    m_userObjects = true;
}

void Session::freeUserObjects() {
    m_userObjects = false;
}

void Session::setApplicationActive(bool active) {
    applicationActive = active;
    if (active)
        tmrAktif.start();
    else
        tmrAktif.stop();
}
