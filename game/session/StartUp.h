#pragma once

namespace yuki {

class SaveDataManager;

// The start-up of the game scene, once per load after every manager has recorded its instance:
// restores each subsystem's saved state over `save`'s store, in a fixed order (the puzzles before the
// hint list that reveals them, the endings before the gallery that shows them), builds what is built
// from it, runs the restored place's checks and chooses between normal play and bonus mode. Steps
// whose manager the scene lacks are left out.
void StartUp(SaveDataManager& save);

}  // namespace yuki
