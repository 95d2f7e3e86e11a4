// Every text the game ships, laid out where the game shows it at four window sizes, with the phrase table
// the build wrote, and judged by the phrases ICU (with the phrase tool's joins) finds in the text as it is
// drawn, whether the table knew it or not (texts joined at run time): no line may end inside a phrase when
// it could have ended between two, no caption of a button may wrap, and no paragraph may end on a line of
// one or two characters that the line above could have fed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/AssetFolder.h"
#include "engine/content/PhraseTableFile.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/font/LineBreak.h"
#include "engine/font/Utf8.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextGlyphs.h"
#include "engine/ui/UiTree.h"
#include "game/endings/EndingManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/foundation/Texts.h"
#include "game/hints/HintContainer.h"
#include "game/hints/HintPanel.h"
#include "game/session/GameContent.h"
#include "game/session/GameScene.h"
#include "game/title/Credits.h"
#include "game/title/TitleScene.h"
#include "game/ui/AlertDialogue.h"
#include "game/ui/AnswerDialogue.h"
#include "game/ui/Dialogue.h"
#include "game/ui/SimpleDialogue.h"
#include "tests/support/Frames.h"
#include "tests/support/ShippedContent.h"
#include "tools/phrasebreak/Phrases.h"

namespace yuki {
namespace {

using test::ShippedContent;

using test::StepFrames;

// The default window, three phones (390 x 844 at two device pixels a point among them) and a landscape
// desktop, whose whole-pixel glyph widths each break lines
// elsewhere.
constexpr Vec2 kWindows[] = {{540, 960}, {720, 1280}, {780, 1688}, {1080, 1920}, {1920, 1080}};

// The reference column's scale in a window: it fits the window's width, or its height when that is less.
float ColumnScale(Vec2 window) { return std::min(window.x / 1080, window.y / 1920); }

// The phrases a reader sees in `text`, one mark per position as PhraseTable::Marks gives them, worked out
// by the phrase tool from the text itself.
std::vector<BreakMark> ReaderMarks(const std::u32string& text) {
    static phrasebreak::PhraseSplitter splitter;
    static std::map<std::u32string, std::vector<BreakMark>> cache;
    std::vector<BreakMark> marks(text.size() + 1, BreakMark::Unknown);
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = std::min(text.find(U'\n', begin), text.size());
        std::u32string paragraph = text.substr(begin, end - begin);
        auto found = cache.find(paragraph);
        if (found == cache.end()) {
            std::vector<BreakMark> own(paragraph.size() + 1, BreakMark::Inside);
            own.front() = own.back() = BreakMark::Edge;
            std::size_t at = 0;
            for (const std::string& phrase : splitter.Split(EncodeUtf8(paragraph))) {
                at += DecodeUtf8(phrase).size();
                if (at < own.size()) own[at] = BreakMark::Edge;
            }
            found = cache.emplace(paragraph, std::move(own)).first;
        }
        for (std::size_t i = 1; i < paragraph.size(); ++i) marks[begin + i] = found->second[i];
        begin = end + 1;
    }
    return marks;
}

// A button's caption: the text on the button's own object or on the label that spans it (a row's other
// labels, the gallery's number under its name, may take two lines).
bool IsCaption(const Text& text) {
    const GameObject& object = text.gameObject();
    if (object.GetComponent<Button>()) return true;
    bool label = object.name() == "Text" || object.name() == "Caption";
    return label && object.parent() && object.parent()->GetComponent<Button>();
}

class ShippedTextBreaks : public ::testing::Test {
  protected:
    void SetUp() override {
        // The layout takes its phrase table from a setting shared by the whole process, so it is
        // set before anything is laid out and cleared again in TearDown.
        UsePhraseTable(LoadPhraseTable(YUKI_PHRASE_TABLE));
        Time::Reset();
    }
    void TearDown() override { UsePhraseTable(nullptr); }

    // Shows `text` in `widget` (opening what holds it), draws the UI and checks how the text broke.
    // `open`: the widget must be shown at full size; else what a closing animation has shrunk to nothing (the
    // closed message window's arrow) is passed over.
    void Check(World& world, Text& widget, const std::string& text, const std::string& where,
               bool open = true) {
        if (text.empty()) return;
        widget.text = text;
        widget.visibleCharacters = -1;
        for (GameObject* o = &widget.gameObject(); o; o = o->parent())
            if (!o->activeSelf()) o->SetActive(true);
        for (Vec2 window : kWindows) {
            UiTree tree = UiTree::Collect(world, window);
            int node = tree.IndexOf(widget.gameObject());
            ASSERT_GE(node, 0) << where << ": not laid out: " << text;
            UiDrawList::TextRun run = UiDrawList::RunOf(tree.nodes()[static_cast<std::size_t>(node)], widget);
            if (!open && run.pixelScale == 0) return;
            ASSERT_NEAR(run.pixelScale, ColumnScale(window), 0.01) << where << " is drawn scaled: " << text;
            std::string at = where + " at " + std::to_string(static_cast<int>(window.x)) + "x" +
                             std::to_string(static_cast<int>(window.y));
            TextLayout layout = UiTextGlyphs::Layout(atlas, run);
            if (IsCaption(widget) && text.find('\n') == std::string::npos && layout.lineCount > 1)
                wrapped.push_back(at + ": " + text);
            CheckLines(layout, run, at);
        }
    }

    void CheckAll(World& world, Text& widget, const std::vector<std::string>& texts,
                  const std::string& where) {
        for (const std::string& text : texts) Check(world, widget, text, where);
    }

    // Every text of the world's interface as it was built: captions, titles, pages, the credits.
    void CheckBuilt(World& world, const std::string& where) {
        // The texts are copied before the first check, because Check overwrites widgets and
        // activates objects while it works.
        std::vector<std::pair<Text*, std::string>> built;
        for (const auto& root : world.roots())
            for (Text* text : root->GetComponentsInChildren<Text>(true))
                if (!text->text.empty()) built.emplace_back(text, text->text);
        ASSERT_GT(built.size(), 5u) << where;
        for (auto& [widget, text] : built)
            Check(world, *widget, text, where + " " + widget->gameObject().name(), false);
    }

    // A line is the half-open range from begin to end in code points, so its length is end -
    // begin.
    static std::string Shown(const std::u32string& text, const TextLine& line) {
        return EncodeUtf8(std::u32string_view(text).substr(static_cast<std::size_t>(line.begin),
                                                           static_cast<std::size_t>(line.end - line.begin)));
    }

    void CheckLines(const TextLayout& layout, const UiDrawList::TextRun& run, const std::string& where) {
        std::u32string text = DecodeUtf8(run.text);
        std::vector<BreakMark> marks = ReaderMarks(text);
        const std::vector<TextLine>& lines = layout.lines;
        ++texts;
        auto phraseEdge = [&](int from, int to) {
            for (int q = to; q > from; --q)
                if (LineBreak::CanBreakBetween(text[q - 1], text[q]) && marks[q] != BreakMark::Inside)
                    return q;
            return -1;
        };
        auto shown = [&](int from, int to) {
            int n = 0;
            for (int i = from; i < to; ++i) n += !LineBreak::IsSpace(text[i]);
            return n;
        };
        for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
            const TextLine& line = lines[k];
            const TextLine& next = lines[k + 1];
            if (next.begin != line.end) continue;  // a line feed, not a break
            ++breaks;
            if (marks[line.end] == BreakMark::Inside && phraseEdge(line.begin, line.end - 1) > 0)
                faults.push_back(where + ": " + Shown(text, line) + " / " + Shown(text, next));
            bool lastOfParagraph = k + 2 == lines.size() || lines[k + 2].begin != next.end;
            int stray = shown(next.begin, next.end);
            if (!lastOfParagraph || stray == 0 || stray > 2) continue;
            int q = phraseEdge(line.begin, line.end - 1);
            // A stray the line above could have fed: its last phrase fits beside it, and it keeps more.
            int pixels = static_cast<int>(std::round(layout.fontSize * run.pixelScale));
            float width = 0;
            for (int i = q; q > 0 && i < next.end; ++i) width += font->Advance(text[i], pixels);
            if (q > 0 && shown(line.begin, q) > 2 && width <= run.rect.width)
                strays.push_back(where + ": " + Shown(text, line) + " / " + Shown(text, next));
        }
    }

    void ExpectClean() {
        RecordProperty("texts", texts);
        RecordProperty("breaks", breaks);
        std::printf("%d texts, %d breaks, %zu inside a phrase, %zu stray last lines, %zu wrapped captions\n",
                    texts, breaks, faults.size(), strays.size(), wrapped.size());
        EXPECT_GT(breaks, 50) << "the check saw few broken lines: is it looking at the shipped texts?";
        std::string list;
        for (const std::string& f : faults) list += "\n  " + f;
        EXPECT_TRUE(faults.empty()) << faults.size() << " of " << breaks << " breaks in " << texts
                                    << " texts fall inside a phrase:" << list;
        list.clear();
        for (const std::string& s : strays) list += "\n  " + s;
        EXPECT_TRUE(strays.empty()) << strays.size() << " paragraphs end on a stray line:" << list;
        list.clear();
        for (const std::string& w : wrapped) list += "\n  " + w;
        EXPECT_TRUE(wrapped.empty()) << wrapped.size() << " captions wrap:" << list;
    }

    std::unique_ptr<Font> font = Font::OpenDefault(AssetFolder::Current().fonts());
    GlyphAtlas atlas{*font};
    std::vector<std::string> faults, strays, wrapped;
    int texts = 0, breaks = 0;
};

TEST_F(ShippedTextBreaks, GameSceneTextsBreakBetweenPhrases) {
    World world;
    MemorySaveStore store;
    BuildGameScene(store, ShippedContent());
    StepFrames(world, 45);
    CheckBuilt(world, "game scene");

    Dialogue& dialogue = *Dialogue::instance();
    dialogue.StartDialogue({"…"});
    StepFrames(world, 15);
    std::vector<std::string> said;
    for (const Event& event : ShippedContent().events.eventList)
        said.insert(said.end(), event.sentences.begin(), event.sentences.end());
    for (const Item& item : ShippedContent().items.itemList) {
        said.insert(said.end(), item.itemDescription.begin(), item.itemDescription.end());
        said.push_back(TextOf("dialogue.itemGot", {{"item", item.itemNameForDisplay}}));
    }
    // Every run of lines in the catalogue is said in the message window.
    for (const TextNeed& need : TextsTheGameShows())
        if (need.lines)
            for (const std::string& line : LinesOf(need.key)) said.push_back(line);
    CheckAll(world, *dialogue.dialogueText, said, "message window");
    for (const Event& event : ShippedContent().events.eventList) {
        Check(world, *dialogue.yesButtonText, event.yesOptionString, "first option");
        Check(world, *dialogue.noButtonText, event.noOptionString, "second option");
    }

    SimpleDialogue& simple = *SimpleDialogue::instance();
    AnswerDialogue& answer = *AnswerDialogue::instance();
    for (const HintContainer* row : HintPanel::instance()->hintContainers()) {
        Check(world, *simple._contents, row->hint1, "hint");
        Check(world, *simple._contents, row->hint2, "hint");
        Check(world, *answer._contents, row->answer, "answer");
    }
    for (const char* question : {"settings.startFromFirstQuestion", "hints.answerAfterVideo"})
        Check(world, *AlertDialogue::instance()->text, TextOf(question), "alert");

    EndingManager& endings = *EndingManager::instance();
    for (const Ending& ending : ShippedContent().endings.endingList) {
        Check(world, *endings.titleText, ending.endingNameForDisplay, "ending title");
        Check(world, *endings.tips, ending.endingDescription, "ending screen");
        Check(world, *endings.endingNoText, endings.GetEndingDataBase().NumberLabel(ending.endingNo),
              "ending number");
    }
    ExpectClean();
}

TEST_F(ShippedTextBreaks, TitleAndBonusModeTextsBreakBetweenPhrases) {
    auto checkScene = [this](const std::string& where, const std::function<void(SaveStore&)>& build) {
        World world;
        MemorySaveStore store;
        build(store);
        StepFrames(world, 40);
        CheckBuilt(world, where);
    };
    checkScene("title", [](SaveStore& store) { BuildTitleScene(store, ShippedCredits()); });
    checkScene("title over a play", [](SaveStore& store) {
        store.Save(SaveKeys::EventFlagList, SaveValue{BoolList{true}});
        BuildTitleScene(store, ShippedCredits());
    });
    checkScene("bonus mode", [](SaveStore& store) {
        store.Save(SaveKeys::TitleSceneButton, SaveValue{std::int32_t{1}});
        BuildGameScene(store, ShippedContent());
    });
    ExpectClean();
}

}  // namespace
}  // namespace yuki
