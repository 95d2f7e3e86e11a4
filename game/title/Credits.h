#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentNode.h"

namespace yuki {

// What the title's credits panel shows, and the captions of the start buttons while a play is in progress.
struct Credits {
    std::string title;
    std::vector<std::string> lines;
    std::string continueCaption;  // the start button over a play in progress: it goes on with that play
    std::string newGameCaption;   // the button beside it that begins a new day instead
    // The question it asks first, and its two answers.
    std::string newGameQuestion, newGameYes, newGameNo;
};

Credits ReadCredits(const ContentNode& root);
// credits.json from `folder`; throws ContentError at the first fault.
Credits LoadCredits(const std::filesystem::path& folder);
// credits.json of this build's shipped content, read once.
const Credits& ShippedCredits();

}  // namespace yuki
