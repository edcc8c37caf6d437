#pragma once

#include <QHash>
#include <list>
#include <optional>
#include <utility>

namespace db {

// A small map that forgets its least recently used entry when full.
template <typename Key, typename Value> class LruCache {
public:
    explicit LruCache(int capacity) : m_capacity(capacity > 0 ? capacity : 1) {}

    // The value for key, which becomes the most recently used; nothing when absent.
    std::optional<Value> find(const Key &key) {
        const auto found = m_index.constFind(key);
        if (found == m_index.cend())
            return std::nullopt;
        m_entries.splice(m_entries.begin(), m_entries, found.value());
        return m_entries.front().second;
    }

    void insert(const Key &key, Value value) {
        const auto found = m_index.constFind(key);
        if (found != m_index.cend()) {
            found.value()->second = std::move(value);
            m_entries.splice(m_entries.begin(), m_entries, found.value());
            return;
        }
        if (int(m_entries.size()) >= m_capacity) {
            m_index.remove(m_entries.back().first);
            m_entries.pop_back();
        }
        m_entries.emplace_front(key, std::move(value));
        m_index.insert(key, m_entries.begin());
    }

    int size() const { return int(m_entries.size()); }

private:
    using Entries = std::list<std::pair<Key, Value>>;
    int m_capacity;
    Entries m_entries;
    QHash<Key, typename Entries::iterator> m_index;
};

} // namespace db
