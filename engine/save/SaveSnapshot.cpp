/*
 * Turns a store into JSON rows of key, type name and encoded value, and back. Both directions use
 * SaveCodec and the type names, so a row reads back only while these agree. Restoring parses the
 * whole text first, then deletes the keys it lacks, then saves its entries in order.
 */
#include "engine/save/SaveSnapshot.h"

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/save/SaveCodec.h"

namespace yuki {

namespace {

struct Entry {
    std::string key;
    SaveValue value;
};

// Every entry read before anything is written, so a text that is not a snapshot changes nothing.
std::optional<std::vector<Entry>> Read(std::string_view snapshot) {
    // With exceptions off, a parse failure gives a discarded value, which is no array and so ends
    // at the next check.
    nlohmann::json rows = nlohmann::json::parse(snapshot, nullptr, false);
    if (!rows.is_array()) return std::nullopt;
    std::vector<Entry> entries;
    for (const nlohmann::json& row : rows) {
        if (!row.is_array() || row.size() != 3 || !row[0].is_string() || !row[1].is_string() ||
            !row[2].is_string())
            return std::nullopt;
        auto type = TypeFromName(row[1].get<std::string>());
        if (!type) return std::nullopt;
        auto value = SaveCodec::Decode(*type, row[2].get<std::string>());
        if (!value) return std::nullopt;
        entries.push_back({row[0].get<std::string>(), std::move(*value)});
    }
    return entries;
}

}  // namespace

std::string SaveSnapshot::Take(const SaveStore& store) {
    nlohmann::json rows = nlohmann::json::array();
    for (const std::string& key : store.Keys()) {
        auto value = store.Load(key);
        if (!value) continue;
        auto json = SaveCodec::Encode(*value);
        if (!json) continue;
        rows.push_back({key, std::string(TypeName(TypeOf(*value))), *json});
    }
    // The default handler throws on a key that is not valid UTF-8; this one writes a replacement
    // character.
    return rows.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool SaveSnapshot::Restore(SaveStore& store, std::string_view snapshot) {
    auto entries = Read(snapshot);
    if (!entries) {
        Log::Error("save: a snapshot that does not read as a save was left aside");
        return false;
    }
    std::set<std::string, std::less<>> kept;
    for (const Entry& entry : *entries) kept.insert(entry.key);
    // Keys() answers its own list, so deleting does not disturb the loop.
    for (const std::string& key : store.Keys())
        if (!kept.contains(key)) store.Delete(key);
    bool all = true;
    // Save stands before && so that one failure does not skip the entries after it.
    for (const Entry& entry : *entries) all = store.Save(entry.key, entry.value) && all;
    return all;
}

}  // namespace yuki
