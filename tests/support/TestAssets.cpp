// Linked into every test program: the build's asset folder is handed in before main(), as the game's own
// program hands in the one beside it, so that fonts, sounds and the shipped content are found alike.
#include "engine/content/AssetFolder.h"

namespace {

const bool handedIn = [] {
    yuki::AssetFolder::Use(yuki::AssetFolder::At(YUKI_TEST_ASSET_DIR));
    return true;
}();

}  // namespace
