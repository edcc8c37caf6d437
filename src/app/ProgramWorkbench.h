#pragma once

#include "ui/Workbench.h"

#include <functional>

class Session;
class TfrmListeMain;

// Hands the requests one work area makes of another to the area that owns them.
class ProgramWorkbench : public Workbench {
public:
    ProgramWorkbench(Session &session, TfrmListeMain &mainWindow);

    // What areas built later plug in; an empty one leaves the request unserved.
    std::function<void(const QString &, const QString &)> orderEntry;
    std::function<void(const QString &, const QString &)> search;

    void SiparisEkleAc(const QString &stokKodu, const QString &origin) override;
    void showProductPictures(const QString &stokKodu, const QString &stokAdi,
                             ProductCursor *list) override;
    void runSearch(const QString &text, const QString &brand) override;

private:
    Session &m_session;
    TfrmListeMain &m_mainWindow;
};
