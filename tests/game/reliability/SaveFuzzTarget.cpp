// One libFuzzer entry over everything a save can feed the game. The first byte picks the way in:
//   'd'  "TYPE\nJSON": the value decoding, for the named type or (an unknown name) every type; a value
//        that decodes must encode and decode again to the same text.
//   's'  lines "KEY\tTYPE\tJSON": rows of a save store, then the title and the game scene start over it
//        and run their first frames.
//   'f'  the bytes of a save file: the SQLite store opens it (or sets it aside), then both scenes start.
// Anything else is decoding, the cheapest way in; built with YUKI_FUZZ_DECODE_ONLY every input is, for
// runs that want many executions a second. A crash, a sanitizer report or an abort is a
// finding; a refused value is not.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SqliteSaveStore.h"
#include "game/events/EventManager.h"
#include "game/events/EventSaves.h"
#include "game/foundation/SaveDataManager.h"
#include "game/session/GameContent.h"
#include "game/session/GameScene.h"
#include "game/title/TitleScene.h"
#include "tests/support/Frames.h"
#include "tests/support/ShippedContent.h"

namespace yuki {
namespace {

using test::ShippedContent;

using test::kFrame;

// A store whose rows are written as they come, so the fuzzer reaches rows no save would write.
class RowStore final : public SaveStore {
  public:
    void Put(std::string key, std::string type, std::string json) {
        for (auto& entry : _rows) {
            if (entry.first == key) {
                entry.second = Row{std::move(type), std::move(json)};
                return;
            }
        }
        _rows.emplace_back(std::move(key), Row{std::move(type), std::move(json)});
    }
    bool HasKey(std::string_view key) const override { return _Find(key) != nullptr; }
    void Delete(std::string_view key) override {
        std::erase_if(_rows, [&](const auto& e) { return e.first == key; });
    }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& entry : _rows) keys.push_back(entry.first);
        return keys;
    }

  protected:
    bool writeRow(std::string_view key, const Row& row) override {
        Put(std::string(key), row.type, row.json);
        return true;
    }
    std::optional<Row> readRow(std::string_view key) const override {
        const Row* row = _Find(key);
        return row ? std::optional<Row>(*row) : std::nullopt;
    }

  private:
    const Row* _Find(std::string_view key) const {
        for (const auto& entry : _rows)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    std::vector<std::pair<std::string, Row>> _rows;
};

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "save fuzz: %s\n", what);
    abort();
}

void RoundTrip(SaveType type, std::string_view json) {
    auto value = SaveCodec::Decode(type, json);
    if (!value) return;
    Require(TypeOf(*value) == type, "a value decoded as another type");
    auto text = SaveCodec::Encode(*value);
    Require(text.has_value(), "a decoded value does not encode");
    auto again = SaveCodec::Decode(type, *text);
    Require(again.has_value(), "an encoded value does not decode");
    Require(SaveCodec::Encode(*again) == text, "a value changed on its way through the store");
}

void FuzzDecode(std::string_view input) {
    auto newline = input.find('\n');
    std::string_view name = input.substr(0, newline);
    std::string_view json =
        newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    if (auto type = TypeFromName(name)) {
        RoundTrip(*type, json);
        return;
    }
    for (std::size_t t = 0; t < kSaveTypeCount; ++t) RoundTrip(static_cast<SaveType>(t), json);
}

// The title, then the game scene over `store`, its first frames, and every key listed as by hand.
void StartGame(SaveStore& store) {
    Time::Reset();
    World world;
    RegisterTitleScene(world, store);
    RegisterGameScene(world, store, ShippedContent());
    world.LoadSceneNow("TitleScene");
    world.Step(kFrame);
    world.LoadSceneNow("GameScene");
    for (int frame = 0; frame < 3; ++frame) world.Step(kFrame);
    if (auto* save = SaveDataManager::instance()) {
        save->GetAllSavedData();
        if (auto* events = EventManager::instance())
            EventSaves::SaveEventFlagList(events->GetEventFlagList());
    }
}

void FuzzRows(std::string_view input) {
    RowStore store;
    while (!input.empty()) {
        auto end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        auto tab = line.find('\t');
        auto tab2 = tab == std::string_view::npos ? tab : line.find('\t', tab + 1);
        if (tab2 == std::string_view::npos) continue;
        store.Put(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1, tab2 - tab - 1)),
                  std::string(line.substr(tab2 + 1)));
    }
    StartGame(store);
}

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "yuki-fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr, "no temp folder");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void FuzzFile(std::string_view bytes) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), error))
        std::filesystem::remove(entry.path(), error);
    auto file = Folder() / "save.db";
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    SqliteSaveStore store(file);
    StartGame(store);
}

}  // namespace
}  // namespace yuki

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace yuki;
    if (size == 0) return 0;
    Log::SetEcho(false);
    Log::Clear();
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
#ifdef YUKI_FUZZ_DECODE_ONLY
    FuzzDecode(input);
    return 0;
#endif
    switch (data[0]) {
        case 's':
            FuzzRows(input);
            break;
        case 'f':
            FuzzFile(input);
            break;
        default:
            FuzzDecode(input);
            break;
    }
    return 0;
}
