/*
 * Reads one data file after another into a local record, so an exception from any reader leaves
 * the caller with no half-filled content.
 */
#include "game/session/GameContent.h"

#include "game/foundation/ContentLists.h"

namespace yuki {

GameContent LoadGameContent(const std::filesystem::path& folder) {
    auto file = [&](const char* name) { return ContentNode::LoadFile((folder / name).string()); };
    GameContent c;
    c.items = ReadItemDataBase(file("items.json"));
    c.events = ReadEventDataBase(file("events.json"));
    c.hints = ReadHintDataBase(file("hints.json"));
    c.endings = ReadEndingDataBase(file("endings.json"));
    c.inventory = ReadInventoryContent(file("inventory.json"));
    // Given the folder, not a loaded node as its neighbours are.
    c.quizzes = LoadQuizContent(folder);
    c.world = ReadWorldContent(file("world.json"));
    return c;
}

}  // namespace yuki
