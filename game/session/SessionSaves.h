#pragma once

namespace yuki {

class SaveDataManager;

// Registers every subsystem's save seam with `save`: what the game scene's start-up restores and its
// managers' saves write goes through them. Every builder of a save manager over real managers calls it.
void LinkSaveSeams(SaveDataManager& save);

}  // namespace yuki
