/*
 * Puts typed values on top of the raw rows that a derived store reads and writes. Save encodes the
 * value and pairs it with its type name; Load turns the name back into a type and lets that steer
 * decoding. Failures to encode or decode end here as a log line and an empty answer.
 */
#include "engine/save/SaveStore.h"

#include "engine/core/Log.h"
#include "engine/save/SaveCodec.h"

namespace yuki {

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
