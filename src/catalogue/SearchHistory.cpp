/*
 * Keeps the last four searches in a fixed array, with a step-back index that wraps.
 */
#include "SearchHistory.h"

void SearchHistory::AramaSakla(const TArama &search) {
    // Shifts every slot down one place: A,B,C,D plus E gives B,C,D,E.
    for (int slot = 0; slot + 1 < kSlots; ++slot)
        m_slots[std::size_t(slot)] = m_slots[std::size_t(slot + 1)];
    m_slots[kSlots - 1] = search;
}

const TArama &SearchHistory::stepBack() {
    // From 0 the index goes to 3, the most recent slot, then 2, 1, 0 and back to 3.
    m_index = m_index == 0 ? kSlots - 1 : m_index - 1;
    return slot(m_index);
}
