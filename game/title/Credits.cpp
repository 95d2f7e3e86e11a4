/*
 * Turns a content node into the title screen's Credits and keeps one shared copy of the shipped
 * set, loaded on first request.
 */
#include "game/title/Credits.h"

#include "engine/content/AssetFolder.h"

namespace yuki {

Credits ReadCredits(const ContentNode& root) {
    Credits credits{root["title"].String(),
                    root["lines"].Strings(),
                    root.String("continueCaption", ""),
                    root.String("newGameCaption", ""),
                    root.String("newGameQuestion", ""),
                    root.String("newGameYes", ""),
                    root.String("newGameNo", "")};
    // These lines are the panel's whole body text.
    if (credits.lines.empty()) root["lines"].Fail("needs at least one line");
    return credits;
}

Credits LoadCredits(const std::filesystem::path& folder) {
    return ReadCredits(ContentNode::LoadFile((folder / "credits.json").string()));
}

const Credits& ShippedCredits() {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const Credits credits = LoadCredits(AssetFolder::Current().content());
    return credits;
}

}  // namespace yuki
