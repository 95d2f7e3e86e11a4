/*
 * Turns omake.json into the texts of bonus mode, leaving the page list to the shared
 * ReadExplainPages.
 */
#include "game/title/OmakeNotes.h"

#include "engine/content/AssetFolder.h"

namespace yuki {

OmakeNotes ReadOmakeNotes(const ContentNode& root) {
    return {root["heading"].String(), root["caption"].String(), root["notesTitle"].String(),
            ReadExplainPages(root)};
}

OmakeNotes LoadOmakeNotes(const std::filesystem::path& folder) {
    return ReadOmakeNotes(ContentNode::LoadFile((folder / "omake.json").string()));
}

const OmakeNotes& ShippedOmakeNotes() {
    // A load that throws leaves this unset, so the next call reads the file again.
    static const OmakeNotes notes = LoadOmakeNotes(AssetFolder::Current().content());
    return notes;
}

}  // namespace yuki
