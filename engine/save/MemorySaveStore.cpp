/*
 * Keeps save rows in a vector and looks them up by a linear search for the key. The base class
 * encodes and decodes the values, so only finished rows pass through here, and writes cannot be
 * refused.
 */
#include "engine/save/MemorySaveStore.h"

#include <algorithm>

namespace yuki {

bool MemorySaveStore::HasKey(std::string_view key) const { return find(key) != _entries.end(); }

void MemorySaveStore::Delete(std::string_view key) {
    auto it = find(key);
    if (it != _entries.end()) _entries.erase(it);
}

std::vector<std::string> MemorySaveStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const auto& entry : _entries) keys.push_back(entry.first);
    return keys;
}

bool MemorySaveStore::writeRow(std::string_view key, const Row& row) {
    auto it = find(key);
    if (it != _entries.end()) {
        // Overwriting in place keeps the key's position, and so the order of Keys(); a key that
        // was deleted and saved again goes to the end.
        it->second = row;
    } else {
        _entries.emplace_back(std::string(key), row);
    }
    return true;
}

std::optional<SaveStore::Row> MemorySaveStore::readRow(std::string_view key) const {
    auto it = find(key);
    if (it == _entries.end()) return std::nullopt;
    // The caller gets a copy, so later writes do not affect it.
    return it->second;
}

std::vector<MemorySaveStore::Entry>::iterator MemorySaveStore::find(std::string_view key) {
    return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
}

std::vector<MemorySaveStore::Entry>::const_iterator MemorySaveStore::find(std::string_view key) const {
    return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
}

}  // namespace yuki
