#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/save/SaveValue.h"

namespace yuki {

// A persistent key-value store of typed values. A value loads back exactly as saved, with its type.
// Nothing here throws: a failed write answers false, bad data reads as missing, each with a log line.
//
// Every store keeps a row per key (the type's tag and the value as JSON) and goes through SaveCodec,
// so the stores differ only in where the rows live.
//
// A store on disk gathers the saves of one frame and commits them together (Commit), so what one player
// action saved lands whole or not at all. The frame loop commits every open store at the end of each
// frame, before the frame is shown (CommitOpenStores); loads answer from the saves not yet committed.
class SaveStore {
  public:
    SaveStore();
    SaveStore(const SaveStore& other);
    SaveStore& operator=(const SaveStore&) = default;
    virtual ~SaveStore();

    // True when a row exists for the key, even one whose value no longer reads.
    virtual bool HasKey(std::string_view key) const = 0;
    // Replaces any old value; loads answer it at once, a store on disk keeps it from its next Commit. False
    // (with a log line) when the value cannot be taken at all (no store is open, a string that is not
    // UTF-8); the old value then stays.
    bool Save(std::string_view key, const SaveValue& value);
    // Missing when there is no such key or its row does not read as the type it names.
    std::optional<SaveValue> Load(std::string_view key) const;
    // A key that does not exist is no error.
    virtual void Delete(std::string_view key) = 0;
    // Every key, in the order the keys were first saved.
    virtual std::vector<std::string> Keys() const = 0;

    // Makes every save and delete not yet committed lasting, in one transaction: all of them or none.
    // Those that fail (a full disk) stay owed and go with the next commit. True when nothing is owed.
    // A store that writes each save at once has nothing to commit.
    virtual bool Commit() { return true; }
    // Asks that the next commit also fold the write-ahead log into the file (the end of a day), so a
    // damaged log can cost no more than what came after.
    virtual void RequestCheckpoint() {}

    // The end of a frame, before it is shown: each store of the process commits what the frame saved; at
    // a scene change it also retries what is owed and folds its log in.
    static void CommitOpenStores(bool sceneChanged);

    // Typed loads: a value of another type reads as missing and writes one log line.
    template <class T>
    std::optional<T> LoadAs(std::string_view key) const;

    std::optional<std::int32_t> LoadInt(std::string_view key) const { return LoadAs<std::int32_t>(key); }
    std::optional<float> LoadFloat(std::string_view key) const { return LoadAs<float>(key); }
    std::optional<bool> LoadBool(std::string_view key) const { return LoadAs<bool>(key); }
    std::optional<std::string> LoadString(std::string_view key) const { return LoadAs<std::string>(key); }
    std::optional<IntList> LoadIntList(std::string_view key) const { return LoadAs<IntList>(key); }
    std::optional<BoolList> LoadBoolList(std::string_view key) const { return LoadAs<BoolList>(key); }
    std::optional<StringList> LoadStringList(std::string_view key) const { return LoadAs<StringList>(key); }
    std::optional<IntListList> LoadIntListList(std::string_view key) const {
        return LoadAs<IntListList>(key);
    }
    std::optional<StringListList> LoadStringListList(std::string_view key) const {
        return LoadAs<StringListList>(key);
    }
    std::optional<IntPairList> LoadIntPairList(std::string_view key) const {
        return LoadAs<IntPairList>(key);
    }
    std::optional<IntList> LoadIntArray(std::string_view key) const;

  protected:
    // At the end of a frame: commit what is new (owed saves alone wait for a new save, a scene change or
    // the store's closing, so a full disk is not tried again every frame).
    virtual void endOfFrame(bool /*sceneChanged*/) {}

    struct Row {
        std::string type;
        std::string json;
    };

    // Writes the row in one go, replacing an old one but keeping the key's place in Keys().
    virtual bool writeRow(std::string_view key, const Row& row) = 0;
    virtual std::optional<Row> readRow(std::string_view key) const = 0;

  private:
    static void reportWrongType(std::string_view key, SaveType found, SaveType wanted);
};

template <class T>
std::optional<T> SaveStore::LoadAs(std::string_view key) const {
    auto value = Load(key);
    if (!value) return std::nullopt;
    if (auto* typed = std::get_if<T>(&*value)) return std::move(*typed);
    reportWrongType(key, TypeOf(*value), SaveTypeOf<T>());
    return std::nullopt;
}

inline std::optional<IntList> SaveStore::LoadIntArray(std::string_view key) const {
    auto array = LoadAs<IntArray>(key);
    if (!array) return std::nullopt;
    return std::move(array->values);
}

}  // namespace yuki
