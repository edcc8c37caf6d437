#pragma once

#include <QtGlobal>
#include <functional>

class CredentialStore;
class TfrmPreloader;

// What the login window borrows from the program around it; everything may be left empty.
struct LoginServices {
    // The program's wait window; the login makes its own when none is given.
    TfrmPreloader *waitWindow = nullptr;
    // Where "Şifremi Hatırla" keeps the password; the platform's store when none is given.
    CredentialStore *credentials = nullptr;
    // "Yardım": starts the remote-help tool. The link is hidden when nobody handles it.
    std::function<void()> remoteHelp;
    // Port of the service host, probed by "Port Kontrol".
    quint16 serviceLinkPort = 10255;
    // How long the web picture may take, when the settings ask for it.
    int pictureTimeoutMs = 5000;
};
