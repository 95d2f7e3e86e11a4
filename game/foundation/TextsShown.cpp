#include "game/foundation/Texts.h"

namespace yuki {

// Each key the code asks the catalogue for, as it asks: one text or lines, and the placeholders it fills.
const std::vector<TextNeed>& TextsTheGameShows() {
    static const std::vector<TextNeed> needs = {
        {"ending.whoa"},
        {"ending.rescueThoughts", true},
        {"ending.fog"},
        {"ending.snowEaten", true},
        {"ending.shivering", true},
        {"ending.coldNight", true},
        {"ending.foundUnconscious", true},
        {"ending.wokenByCold", true},
        {"ending.helicopterAfterStorm", true},
        {"ending.rescueUnconscious", true},
        {"ending.dawn", true},
        {"ending.helicopterAtDawn", true},
        {"ending.rescueWalking", true},
        {"ending.phoneCall", true},
        {"ending.othersFirst", true},
    };
    return needs;
}

}  // namespace yuki
