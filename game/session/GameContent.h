#pragma once

#include <filesystem>

#include "game/foundation/Records.h"
#include "game/inventory/InventoryContent.h"
#include "game/quiz/QuizContent.h"
#include "game/world/WorldContent.h"

namespace yuki {

// Everything authored that the game scene is built from, read and checked once at start.
struct GameContent {
    ItemDataBase items;
    EventDataBase events;
    HintDataBase hints;
    EndingDataBase endings;
    InventoryContent inventory;
    QuizContent quizzes;
    WorldContent world;
};

// Reads items.json, events.json, hints.json, endings.json, inventory.json, quizzes.json and world.json from
// `folder`; throws ContentError (file, place, reason) at the first fault.
GameContent LoadGameContent(const std::filesystem::path& folder);

}  // namespace yuki
