/*
 * Forwards requests between work areas: order entry and search go to whichever callbacks were
 * plugged in, and product pictures open directly over the main window using the session.
 */
#include "ProgramWorkbench.h"

#include "catalogue/TfrmResim.h"
#include "mainwindow/TfrmListeMain.h"
#include "ui/Session.h"

ProgramWorkbench::ProgramWorkbench(Session &session, TfrmListeMain &mainWindow)
    : m_session(session), m_mainWindow(mainWindow) {}

// Without a plugged-in callback, the request is dropped without notice.
void ProgramWorkbench::SiparisEkleAc(const QString &stokKodu, const QString &origin) {
    if (orderEntry)
        orderEntry(stokKodu, origin);
}

void ProgramWorkbench::showProductPictures(const QString &stokKodu, const QString &stokAdi,
                                           ProductCursor *list) {
    TfrmResim::open(m_session, stokKodu, stokAdi, list, &m_mainWindow);
}

void ProgramWorkbench::runSearch(const QString &text, const QString &brand) {
    if (search)
        search(text, brand);
}
