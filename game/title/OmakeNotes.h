#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentNode.h"
#include "game/ui/ExplainPages.h"

namespace yuki {

// What bonus mode shows over the dawn view: its heading and caption, and the survival notes the
// player pages through.
struct OmakeNotes {
    std::string heading;
    std::string caption;
    std::string notesTitle;
    std::vector<ExplainPage> pages;
};

// {"heading", "caption", "notesTitle", "pages": [{"title", "text"}, ...]}; at least one page.
OmakeNotes ReadOmakeNotes(const ContentNode& root);
// omake.json from `folder`; throws ContentError at the first fault.
OmakeNotes LoadOmakeNotes(const std::filesystem::path& folder);
// omake.json of this build's shipped content, read once.
const OmakeNotes& ShippedOmakeNotes();

}  // namespace yuki
