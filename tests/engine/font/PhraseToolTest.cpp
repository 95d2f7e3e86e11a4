/*
 * Checks the text tool in two halves: cutting Japanese into phrases, and pulling shown strings out
 * of source, JSON and plain text. SplitRaw gives the finer cut and Split is expected to join
 * pieces of it, so the phrase tests flatten a result into one bar-separated string and compare
 * that. The reader tests feed small inline samples to CppStrings, JsonStrings and ShownParagraphs
 * and compare whole lists, so order counts as well as content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/phrasebreak/Phrases.h"
#include "tools/phrasebreak/TextSources.h"

namespace yuki::phrasebreak {
namespace {

// The bar goes in only once out holds text, so {"足を", "滑らせて、"} gives "足を|滑らせて、" with no bar at
// either end. An empty phrase at the front would leave no trace.
std::string Joined(const std::vector<std::string>& phrases) {
    std::string out;
    for (const std::string& p : phrases) out += (out.empty() ? "" : "|") + p;
    return out;
}

TEST(PhraseTool, CutsJapaneseIntoPhrasesWithIcu) {
    PhraseSplitter splitter;
    EXPECT_EQ(Joined(splitter.SplitRaw("足を滑らせて、斜面を滑り落ちてしまったようだ。")),
              "足を|滑らせて、|斜面を|滑り|落ちてしまったようだ。");
    EXPECT_EQ(Joined(splitter.Split("")), "");
    EXPECT_EQ(TableLine("content/events.json", {"救助", "要請を"}), "content/events.json\t救助\t要請を");
}

// What ICU cuts and a reader takes in one look, and what stays cut.
TEST(PhraseTool, JoinsWhatOnlyCarriesThePhraseBeforeOn) {
    PhraseSplitter splitter;
    struct Case {
        const char* text;
        const char* phrases;
    };
    const Case cases[] = {
        {"困ったときは「ヒント」を開きましょう。", "困ったときは|「ヒント」を|開きましょう。"},
        {"気になる方向はよく見渡しましょう。", "気になる|方向は|よく|見渡しましょう。"},
        {"今日一日と夜を生き延びよう。", "今日一日と|夜を|生き延びよう。"},
        {"雪庇を足を踏み外した。", "雪庇を|足を|踏み外した。"},
        {"「雪庇」は風下にできる。", "「雪庇」は|風下にできる。"},
        {"まず落ち着こう。", "まず|落ち着こう。"},
        {"雪を払い落とす。", "雪を|払い落とす。"},
        {"尾根まで登り返そう。", "尾根まで|登り返そう。"},
        {"「必要なもの」ボタン", "「必要なもの」|ボタン"},
        // A particle that closes a phrase keeps the phrase after it apart.
        {"救助要請をするなら、一度だけにしよう。", "救助要請を|するなら、|一度だけにしよう。"},
        {"火を使うと一酸化炭素がたまる。", "火を|使うと|一酸化炭素が|たまる。"},
        {"入口は南に向ける。", "入口は|南に|向ける。"},
        {"焚き火からたいまつを作る。", "焚き火から|たいまつを|作る。"},
        {"深い吹きだまりなら、", "深い|吹きだまりなら、"},
    };
    // The text streamed after the check names the failing case. In the length check below, size()
    // counts bytes and each hiragana takes three in UTF-8, hence kMaxJoined * 3.
    for (const Case& c : cases) EXPECT_EQ(Joined(splitter.Split(c.text)), c.phrases) << c.text;
    // Joins stop short of phrases too long for a narrow line.
    for (const std::string& phrase : splitter.Split("ゆっくりしずかにそろそろとおそるおそるすすむ"))
        EXPECT_LE(phrase.size(), kMaxJoined * 3);
}

TEST(PhraseTool, ReadsTheLiteralsOfGameSource) {
    // The src delimiter lets the sample hold a raw string of its own. The '"' must not open a
    // string, nor the marks in 1'000'000 a character literal.
    const char* source = R"src(
// "コメントの中" is not shown
/* "これも" */
Say({"救助要請を" "行った。", u8"順番\n"
     "です"});
char quote = '"'; int big = 1'000'000;
auto raw = R"x(生の "文字列")x";
Log::Info("a \"quoted\" \\ \u3042");
f("残り:\n" + std::to_string(n) + " 分");
)src";
    std::vector<std::string> expected = {"救助要請を行った。", "順番\nです", "生の \"文字列\"",
                                         "a \"quoted\" \\ あ", "残り:\n",    " 分"};
    EXPECT_EQ(CppStrings(source), expected);
}

TEST(PhraseTool, ReadsEveryStringOfJsonAndKeepsShownParagraphs) {
    EXPECT_EQ(JsonStrings(R"({"a": ["救助", {"b": "順番"}], "n": 3, "c": "Compass"})"),
              (std::vector<std::string>{"救助", "順番", "Compass"}));
    EXPECT_THROW(JsonStrings("{\"a\": "), std::exception);
    // A closed placeholder such as {sum} splits its string, and one at the start leaves no empty
    // piece. Braces that never close stay as text.
    EXPECT_EQ(JsonStrings(R"(["合計は「{sum}」です。", "{number}日目", "{ {x"])"),
              (std::vector<std::string>{"合計は「", "」です。", "日目", "{ {x"}));
    EXPECT_EQ(ShownParagraphs("動画広告（見本）\n\nあと \nCompass"),
              (std::vector<std::string>{"動画広告（見本）", "あと "}));
    EXPECT_TRUE(ShownParagraphs("Compass_Part").empty());
}

}  // namespace
}  // namespace yuki::phrasebreak
