#pragma once

#include <QString>

class LayoutTargets;
class QWidget;
class Session;
class Workbench;

// Putting one product into the basket, or changing its basket row: the checks before the
// order-line window opens, and the window itself. Every product list and the basket grid
// come through here.
class OrderLineEntry {
public:
    OrderLineEntry(Session &session, Workbench &workbench, QWidget *dialogParent = nullptr);

    // The catalogue grid's layout decides which prices and stock states the window shows.
    void setLayoutTargets(const LayoutTargets *layout) { m_layout = layout; }

    // `gonderimYeri` is "liste" from a product list and "sepet" from the basket grid. True
    // when a basket row was written; the basket grid reads the basket again afterwards.
    bool SiparisEkleAc(const QString &stokKodu, const QString &gonderimYeri);

private:
    Session &m_session;
    Workbench &m_workbench;
    QWidget *m_dialogParent;
    const LayoutTargets *m_layout = nullptr;
};
