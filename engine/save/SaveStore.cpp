#include "engine/save/SaveStore.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/save/SaveCodec.h"

namespace yuki {
namespace {

// One thread: the stores alive in the process, for the frame loop's commit. Never freed, so a store that
// outlives main (a static one) can still leave it.
std::vector<SaveStore*>& OpenStores() {
    static auto* stores = new std::vector<SaveStore*>();
    return *stores;
}

}  // namespace

SaveStore::SaveStore() { OpenStores().push_back(this); }

SaveStore::SaveStore(const SaveStore&) { OpenStores().push_back(this); }

SaveStore::~SaveStore() { std::erase(OpenStores(), this); }

void SaveStore::CommitOpenStores(bool sceneChanged) {
    // A copy: a store's commit listener may open or close another store.
    std::vector<SaveStore*> stores = OpenStores();
    for (SaveStore* store : stores) {
        if (std::find(OpenStores().begin(), OpenStores().end(), store) != OpenStores().end())
            store->endOfFrame(sceneChanged);
    }
}

bool SaveStore::Save(std::string_view key, const SaveValue& value) {
    auto json = SaveCodec::Encode(value);
    if (!json) {
        Log::Error("save: '" + std::string(key) + "' not saved: a string in it is not valid UTF-8");
        return false;
    }
    return writeRow(key, Row{std::string(TypeName(TypeOf(value))), std::move(*json)});
}

std::optional<SaveValue> SaveStore::Load(std::string_view key) const {
    auto row = readRow(key);
    if (!row) return std::nullopt;
    auto type = TypeFromName(row->type);
    // A row with an unknown type name is left in the store, so HasKey still finds it.
    if (!type) {
        Log::Info("save: '" + std::string(key) + "' has unknown type '" + row->type + "', read as missing");
        return std::nullopt;
    }
    auto value = SaveCodec::Decode(*type, row->json);
    if (!value) {
        Log::Info("save: '" + std::string(key) + "' does not read as " + row->type + ", read as missing");
    }
    return value;
}

void SaveStore::reportWrongType(std::string_view key, SaveType found, SaveType wanted) {
    Log::Info("save: '" + std::string(key) + "' holds " + std::string(TypeName(found)) + ", not " +
              std::string(TypeName(wanted)) + ", read as missing");
}

}  // namespace yuki
