/*
 * Checks that a damaged content file is reported in one line that names the file, then the place,
 * then the reason. A table pairs each file name with its loader, and the parameterised tests run
 * once for each row of it. Each test works on its own temporary copy of the content folder,
 * damages a single file there and compares the message with the expected start. A last test walks
 * the real folder, so that a file added without a row in the table is noticed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/content/ContentNode.h"
#include "game/foundation/Texts.h"
#include "game/services/AdvertSettings.h"
#include "game/session/GameContent.h"
#include "game/title/Credits.h"
#include "game/title/OmakeNotes.h"
#include "game/ui/ExplainPages.h"
#include "tests/support/ContentErrors.h"
#include "tests/support/TempDir.h"

namespace yuki {
namespace {

using test::ContentErrorOf;

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Every content file the game reads, each with the loader that start-up reads it through.
struct ContentFile {
    const char* name;
    std::function<void(const fs::path&)> load;
};

const std::vector<ContentFile>& ContentFiles() {
    static const std::vector<ContentFile> files = [] {
        auto game = [](const fs::path& folder) { LoadGameContent(folder); };
        std::vector<ContentFile> list;
        // These share one loader that takes the whole folder, so the message has to pick out the
        // broken file among its intact neighbours.
        for (const char* name : {"items.json", "events.json", "hints.json", "endings.json", "inventory.json",
                                 "quizzes.json", "world.json"})
            list.push_back({name, game});
        list.push_back({"credits.json", [](const fs::path& f) { LoadCredits(f); }});
        list.push_back({"explain.json", [](const fs::path& f) { LoadExplainPages(f); }});
        list.push_back({"adverts.json", [](const fs::path& f) { LoadAdvertSettings(f); }});
        list.push_back({"omake.json", [](const fs::path& f) { LoadOmakeNotes(f); }});
        list.push_back({"texts.json", [](const fs::path& f) { TextCatalogue::Load(f); }});
        return list;
    }();
    return files;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The first value under the root, swapped for one of another kind; and its place.
std::pair<Json, std::string> WithFirstValueOfAnotherKind(Json root) {
    // The reference points into root, so the assignment below changes the document that is
    // returned. Json keeps object keys sorted, so the first value is the one with the
    // alphabetically first key, which need not be the first in the file. The root must not be
    // empty.
    Json& first = root.is_array() ? root[0] : root.begin().value();
    // The place is a slash and the key or index: an object whose first key is "a" gives "/a", an
    // array gives "/0".
    std::string place = root.is_array() ? "/0" : "/" + root.begin().key();
    // A string becomes a number and anything else becomes a string, so the kind differs from what
    // was there whatever the file holds.
    first = first.is_string() ? Json(7) : Json("seven");
    return {root, place};
}

// The message of the fault, or "" when the folder loads.
std::string FaultOf(const ContentFile& file, const fs::path& folder) {
    return ContentErrorOf([&] { file.load(folder); });
}

class BrokenContent : public ::testing::TestWithParam<std::size_t> {
  protected:
    // The tests overwrite and delete files, so they do it in a copy. The whole folder is copied
    // because a loader may read more than the file under test.
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(YUKI_CONTENT_DIR))
            fs::copy_file(entry.path(), dir.File(entry.path().filename().string()));
    }
    const ContentFile& file() const { return ContentFiles()[GetParam()]; }
    fs::path path() const { return dir.File(file().name); }

    // One line that names the file, then the place, then why.
    void ExpectOneLine(const std::string& fault, const std::string& place) {
        SCOPED_TRACE(fault);
        EXPECT_EQ(fault.find('\n'), std::string::npos);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(fault.rfind(path().string() + ": " + place, 0), 0u);
    }

    TempDir dir;
};

TEST_P(BrokenContent, ShippedFileLoads) { EXPECT_EQ(FaultOf(file(), dir.path()), ""); }

TEST_P(BrokenContent, CutShortNamesLineAndColumn) {
    std::string text = Read(path());
    // Half of the text has lost the closing bracket of its root, so the parser itself must fail,
    // and the place is a line instead of a key.
    Write(path(), text.substr(0, text.size() / 2));
    ExpectOneLine(FaultOf(file(), dir.path()), "line ");
}

TEST_P(BrokenContent, ValueOfAnotherKindNamesItsPlace) {
    auto [broken, place] = WithFirstValueOfAnotherKind(Json::parse(Read(path())));
    Write(path(), broken.dump(2));
    ExpectOneLine(FaultOf(file(), dir.path()), place);
}

TEST_P(BrokenContent, MissingFileIsNamed) {
    fs::remove(path());
    ExpectOneLine(FaultOf(file(), dir.path()), "cannot be read");
}

// Test names may hold only letters, digits and underscores, so the extension is cut off:
// "items.json" becomes "items".
std::string FileName(const ::testing::TestParamInfo<std::size_t>& info) {
    std::string name = ContentFiles()[info.param].name;
    return name.substr(0, name.find('.'));
}

// The range leaves out its end, so the parameters are exactly the valid indexes into ContentFiles,
// and a new row is tested without a change here.
INSTANTIATE_TEST_SUITE_P(EveryFile, BrokenContent, ::testing::Range<std::size_t>(0, ContentFiles().size()),
                         FileName);

// The table above covers every shipped file.
TEST(ContentFiles, EveryShippedFileIsCovered) {
    for (const auto& entry : fs::directory_iterator(YUKI_CONTENT_DIR)) {
        std::string name = entry.path().filename().string();
        bool known = false;
        for (const auto& file : ContentFiles()) known = known || name == file.name;
        EXPECT_TRUE(known) << name;
    }
}

}  // namespace
}  // namespace yuki
