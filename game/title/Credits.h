#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentNode.h"

namespace yuki {

// What the title's credits panel shows.
struct Credits {
    std::string title;
    std::vector<std::string> lines;
};

Credits ReadCredits(const ContentNode& root);
// credits.json from `folder`; throws ContentError at the first fault.
Credits LoadCredits(const std::filesystem::path& folder);
// credits.json of this build's shipped content, read once.
const Credits& ShippedCredits();

}  // namespace yuki
