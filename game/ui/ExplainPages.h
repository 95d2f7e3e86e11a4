#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentNode.h"

namespace yuki {

// One page of the how-to-play pop-up.
struct ExplainPage {
    std::string title;
    std::string text;
};

// {"pages": [{"title": ..., "text": ...}, ...]}; at least one page.
std::vector<ExplainPage> ReadExplainPages(const ContentNode& root);
// explain.json from `folder`; throws ContentError at the first fault.
std::vector<ExplainPage> LoadExplainPages(const std::filesystem::path& folder);
// explain.json of this build's shipped content, read once.
const std::vector<ExplainPage>& ShippedExplainPages();

}  // namespace yuki
