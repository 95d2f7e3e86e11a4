/*
 * Turns the page list of a JSON file into title and text pairs, and caches the shipped set after
 * its first load.
 */
#include "game/ui/ExplainPages.h"

#include "engine/content/AssetFolder.h"

namespace yuki {

std::vector<ExplainPage> ReadExplainPages(const ContentNode& root) {
    ContentNode list = root["pages"];
    if (!list.isArray() || list.size() == 0) list.Fail("needs at least one page");
    std::vector<ExplainPage> pages;
    list.Each([&pages](const ContentNode& page) {
        pages.push_back({page["title"].String(), page["text"].String()});
    });
    return pages;
}

std::vector<ExplainPage> LoadExplainPages(const std::filesystem::path& folder) {
    return ReadExplainPages(ContentNode::LoadFile((folder / "explain.json").string()));
}

const std::vector<ExplainPage>& ShippedExplainPages() {
    // The asset folder is looked up only until a load succeeds. If loading throws, pages stays
    // unset and the next call tries again.
    static const std::vector<ExplainPage> pages = LoadExplainPages(AssetFolder::Current().content());
    return pages;
}

}  // namespace yuki
