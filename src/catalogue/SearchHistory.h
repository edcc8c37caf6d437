#pragma once

#include <QString>
#include <array>

// One search as the history keeps it: the criteria the user can type or pick again.
struct TArama {
    QString Hizli;       // quick-search text
    bool Kmp = false;    // campaign products only
    bool Yeni = false;   // new products only
    int StokDurumu = -1; // item index of the stock-state list, -1 for none
    QString Tedarikci;   // brand
    QString AracMarka;   // vehicle make
    QString AracModel;   // vehicle model
    QString OrjinalKodu; // typed main-group code
    QString GrupKodu;    // typed sub-group code

    bool operator==(const TArama &) const = default;
};

// The last four searches ("<" steps back through them). Slot 3 always holds the most recent
// search; stepping back goes 3, 2, 1, 0 and then starts again at 3.
class SearchHistory {
public:
    static constexpr int kSlots = 4;

    // Pushes a search: the older slots move down one place and the oldest one is gone.
    void AramaSakla(const TArama &search);
    // The slot the next step back shows, after moving AramaIndex to it.
    const TArama &stepBack();
    // Every search and every clear start the stepping again from the most recent search.
    void restart() { m_index = 0; }

    int AramaIndex() const { return m_index; }
    const TArama &slot(int index) const { return m_slots.at(std::size_t(index)); }

private:
    std::array<TArama, kSlots> m_slots;
    int m_index = 0;
};
