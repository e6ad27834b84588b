// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace rtf {

// Control words to what they do. The lookup runs for every control word
// read, so it is open addressing over a power-of-two table with a hash of a
// few instructions rather than a node-based map with a division per lookup.
template <class Value> class WordTable {
public:
    WordTable() = default;
    WordTable(std::initializer_list<std::pair<std::string_view, Value>> entries)
    {
        for (const auto& [word, value] : entries)
            emplace(word, value);
    }

    // Like a map's emplace: a word already there keeps its value.
    void emplace(std::string_view word, const Value& value)
    {
        if (find(word))
            return;
        m_entries.push_back({word, value});
        if (m_slots.size() < m_entries.size() * 2)
            rebuild();
        else
            place(m_entries.size() - 1);
    }

    // Like a map's insert_or_assign: a word already there takes this value.
    void insert_or_assign(std::string_view word, const Value& value)
    {
        for (Entry& e : m_entries)
            if (e.word == word) {
                e.value = value;
                return;
            }
        emplace(word, value);
    }

    const Value* find(std::string_view word) const
    {
        if (m_slots.empty())
            return nullptr;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash(word) & mask;; i = (i + 1) & mask) {
            const int slot = m_slots[i];
            if (slot < 0)
                return nullptr;
            const Entry& e = m_entries[size_t(slot)];
            if (e.word == word)
                return &e.value;
        }
    }

private:
    struct Entry {
        std::string_view word;
        Value value;
    };

    static size_t hash(std::string_view w)
    {
        uint32_t h = 2166136261u;
        for (char c : w)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h ^ (h >> 15);
    }
    void place(size_t entry)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = hash(m_entries[entry].word) & mask;
        while (m_slots[i] >= 0)
            i = (i + 1) & mask;
        m_slots[i] = int(entry);
    }
    void rebuild()
    {
        size_t n = 16;
        while (n < m_entries.size() * 4)
            n *= 2;
        m_slots.assign(n, -1);
        for (size_t e = 0; e < m_entries.size(); ++e)
            place(e);
    }

    std::vector<Entry> m_entries;
    std::vector<int> m_slots; // index into m_entries, -1 empty
};

} // namespace rtf
