// Each of the seven puzzles worked out as a player works it out: from what the game draws (the open
// quiz's tiles, the zoomed memo's writing, the notes' texts) as `state` reports it, by solvers of the
// test's own, and then entered through taps until the game takes the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <queue>
// GCC 12 at -O2 warns of an uninitialised std::function deep inside its own <regex> (a known false alarm).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <set>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/control/ControlSession.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/scene/Camera.h"
#include "engine/ui/UiDrawList.h"
#include "game/foundation/SaveKeys.h"
#include "game/inventory/InkText.h"
#include "game/inventory/ZoomPanel.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/ShippedGameScene.h"

namespace yuki {
namespace {

using test::ShippedContent;

using nlohmann::json;

// A play resumed at a view with some items in hand and some events done; the puzzles it generates
// follow `seed`.
class Play {
  public:
    Play(std::uint64_t seed, int scene, int direction, const std::vector<ItemName>& items,
         const std::vector<EventName>& done = {}) {
        Random::Seed(seed);
        store.Save(SaveKeys::SceneState, SaveValue{IntList{scene, direction}});
        IntList owned;
        for (ItemName item : items) owned.push_back(static_cast<std::int32_t>(item));
        store.Save(SaveKeys::OwnedItems, SaveValue{owned});
        BoolList flags(ShippedContent().events.eventList.size(), false);
        flags[static_cast<std::size_t>(EventName::OPEvent)] = true;
        for (EventName e : done) flags[static_cast<std::size_t>(e)] = true;
        store.Save(SaveKeys::EventFlagList, SaveValue{flags});
        host = std::make_unique<GameHost>(store, ShippedContent());
        session = std::make_unique<ControlSession>(*host);
        Do("advance 1.1");
        Do("tap ui/StartButton");
        Do("advance 3.5");
    }

    json Do(const std::string& command) {
        json answer = session->Execute(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    json State() { return session->Execute("state")["state"]; }
    // Every line the message window shows until it closes, the window read to its end.
    std::string ReadDialogue() {
        std::string read;
        for (int i = 0; i < 12 && State()["dialogue"]["open"].get<bool>(); ++i) {
            Do("advance 1");
            read += State()["dialogue"]["text"].get<std::string>() + "\n";
            if (!HasTarget("ui/NextButton")) break;
            Do("tap ui/NextButton");
        }
        Do("advance 0.5");
        return read;
    }
    bool HasTarget(const std::string& name) {
        const json targets = session->Execute("targets")["targets"];
        for (const auto& t : targets)
            if (t["name"] == name) return true;
        return false;
    }
    // Opens the zoom view of the item in `slot`, reading its description; answers what the window said.
    std::string Zoom(int slot) {
        Do("tap ui/Slot/" + std::to_string(slot));
        Do("advance 0.5");
        Do("tap ui/Slot/" + std::to_string(slot));
        Do("advance 0.5");
        return ReadDialogue();
    }
    // Taps tile `index` of the open quiz, named `kind` ("Dial", "Picture"), until it shows `label`; false
    // when it never does.
    bool TurnTo(int index, const std::string& label, const std::string& kind = "Dial") {
        for (int i = 0; i < 12; ++i) {
            if (State()["quiz"]["tiles"][index]["label"] == label) return true;
            Do("tap ui/" + kind + "/" + std::to_string(index));
        }
        return false;
    }
    // The text of a free hint (`button` of the row of hint `name`) of the hint list, read through its pop-up.
    std::string ReadHint(const std::string& button, const std::string& name) {
        Do("tap ui/HintButton");
        Do("advance 1");
        std::string row;
        const json rows = State()["hintRows"];
        for (const auto& shown : rows)
            if (shown["name"] == name) row = shown["row"].dump();
        EXPECT_NE(row, "") << "no row " << name;
        Do("tap ui/" + button + "/" + row);
        // An advert may stand before the hint until its own close button is tapped.
        for (int i = 0; i < 20 && !HasTarget("ui/SimpleCloseButton"); ++i)
            Do(HasTarget("ui/CloseButton") ? "tap ui/CloseButton" : "advance 0.5");
        const std::string text = State()["popup"]["text"].get<std::string>();
        Do("tap ui/SimpleCloseButton");
        Do("advance 0.5");
        Do("tap ui/CloseButton");
        Do("advance 0.5");
        return text;
    }
    // The inventory slot that holds `item`, -1 for none.
    int SlotOf(const char* item) {
        const json inventory = State()["inventory"];
        for (std::size_t i = 0; i < inventory.size(); ++i)
            if (inventory[i] == item) return static_cast<int>(i);
        return -1;
    }
    bool EventDone(const char* event) {
        const json flags = State()["eventFlags"];
        for (const auto& e : flags)
            if (e == event) return true;
        return false;
    }

    MemorySaveStore store;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<ControlSession> session;
};

// ---------------------------------------------------------------------------------------------------
// Quiz 4: the memo's grid, clue lines and code line.

// The digits as a 5 x 5 digital font draws them, in the test's own hand.
const std::array<std::array<const char*, 5>, 10> kDigitalDigits = {{
    {".###.", ".#.#.", ".#.#.", ".#.#.", ".###."},
    {".##..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "...#.", ".###.", ".#...", ".###."},
    {".###.", "...#.", ".###.", "...#.", ".###."},
    {".#.#.", ".#.#.", ".###.", "...#.", "...#."},
    {".###.", ".#...", ".###.", "...#.", ".###."},
    {".###.", ".#...", ".###.", ".#.#.", ".###."},
    {".###.", "...#.", "...#.", "...#.", "...#."},
    {".###.", ".#.#.", ".###.", ".#.#.", ".###."},
    {".###.", ".#.#.", ".###.", "...#.", ".###."},
}};

// Paints the cells whose digit is a clue digit and reads the shape they make; nullopt when it is no digit.
std::optional<int> ReadPaintedDigit(const json& cells, const json& clues) {
    std::set<std::string> paint;
    for (const auto& clue : clues) {
        const std::string line = clue.get<std::string>();
        // "d = ■": the digit to paint.
        if (line.size() < 2 || line.substr(1).find("= ■") == std::string::npos) return std::nullopt;
        paint.insert(line.substr(0, 1));
    }
    for (int digit = 0; digit < 10; ++digit) {
        bool same = true;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                same = same && (kDigitalDigits[digit][r][c] == '#') ==
                                   (paint.count(cells[r][c].get<std::string>()) > 0);
        if (same) return digit;
    }
    return std::nullopt;
}

std::optional<Vec2> OnPhone(Vec3 world) {
    constexpr Vec2 kPhone{540, 960};
    auto view = test::MainRenderCamera();
    if (!view) return std::nullopt;
    Vec4 clip = view->ViewProjection(kPhone.x / kPhone.y) * Vec4{world.x, world.y, world.z, 1};
    if (clip.w <= 0) return std::nullopt;
    return Vec2{(clip.x / clip.w + 1) * 0.5f * kPhone.x, (1 - clip.y / clip.w) * 0.5f * kPhone.y};
}

// How tall the ink of a written thing stands on a 540 x 960 phone screen, in pixels.
float InkPixels(const GameObject& written) {
    const auto* renderer = written.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh || renderer->mesh->vertices.empty()) return 0;
    Bounds b = renderer->mesh->ComputeBounds();
    const Transform& t = written.transform();
    auto top = OnPhone(t.TransformPoint({b.Center().x, b.max.y, b.Center().z}));
    auto bottom = OnPhone(t.TransformPoint({b.Center().x, b.min.y, b.Center().z}));
    return top && bottom ? bottom->y - top->y : 0;
}

TEST(PuzzlesFromTheScreen, TheCaveMemoShowsTheCodeOfQuiz4AndItOpensThePhone) {
    for (std::uint64_t seed : {3u, 7u, 11u, 19u, 42u}) {
        SCOPED_TRACE(seed);
        Play play(seed, 0, 0, {ItemName::Quiz4Hint, ItemName::SmartPhone_on});
        play.Zoom(0);
        json zoom = play.State()["zoom"];
        ASSERT_EQ(zoom["item"], "Quiz4Hint");
        EXPECT_EQ(play.State()["panels"], json::array({"zoom"}));
        EXPECT_EQ(zoom["side"], "front");
        const json memo = zoom["memo"];
        ASSERT_EQ(memo["cells"].size(), 5u);
        ASSERT_EQ(memo["clues"].size(), 3u);
        std::optional<int> last = ReadPaintedDigit(memo["cells"], memo["clues"]);
        ASSERT_TRUE(last) << memo.dump();

        // A tap paints a cell and a second one shows its digit again.
        const std::string first = memo["cells"][2][2].get<std::string>();
        play.Do("tap camera/ZoomPoint/Quiz4Hint/Row2/Cell2");
        EXPECT_EQ(play.State()["zoom"]["memo"]["cells"][2][2], "■");
        play.Do("tap camera/ZoomPoint/Quiz4Hint/Row2/Cell2");
        EXPECT_EQ(play.State()["zoom"]["memo"]["cells"][2][2], first);

        // Turned over by dragging, the back shows the code; the cells cannot be tapped through the paper.
        for (int i = 0; i < 8 && play.State()["zoom"]["side"] != "back"; ++i)
            play.Do("drag 540 800 900 800 2");
        ASSERT_EQ(play.State()["zoom"]["side"], "back");
        EXPECT_FALSE(play.HasTarget("camera/ZoomPoint/Quiz4Hint/Row2/Cell2"));
        const std::string codeLine = play.State()["zoom"]["memo"]["code"].get<std::string>();
        ASSERT_TRUE(std::regex_match(codeLine, std::regex("[0-9]{3}\\?"))) << codeLine;
        const std::string code = codeLine.substr(0, 3) + std::to_string(*last);

        std::string saved;
        for (std::int32_t d : play.store.LoadIntArray(SaveKeys::Quiz4Answer).value_or(IntList{}))
            saved += std::to_string(d);
        EXPECT_EQ(code, saved);

        // The warm phone, tapped in the zoom view, asks for it.
        play.Do("tap ui/ZoomCloseButton");
        play.Zoom(1);
        play.Do("tap camera/ZoomPoint/SmartPhone_on");
        play.ReadDialogue();
        ASSERT_EQ(play.State()["quiz"]["number"], 4);
        for (int dial = 0; dial < 4; ++dial) ASSERT_TRUE(play.TurnTo(dial, code.substr(dial, 1)));
        play.Do("tap ui/Answer");
        play.ReadDialogue();
        EXPECT_TRUE(play.EventDone("Quiz4"));
    }
}

TEST(PuzzlesFromTheScreen, TheMemoCanBeReadOnAPhoneScreen) {
    Play play(7, 0, 0, {ItemName::Quiz4Hint});
    play.Zoom(0);
    ZoomPanel* view = ZoomPanel::instance();
    ASSERT_TRUE(view && view->zoomedPrefab);
    int cells = 0;
    for (const InkText* ink : view->zoomedPrefab->GetComponentsInChildren<InkText>()) {
        SCOPED_TRACE(ink->gameObject().name());
        const float pixels = InkPixels(ink->gameObject());
        // A digit of the grid or a clue line at least as tall as the interface's small print; the code
        // larger.
        EXPECT_GE(pixels, ink->gameObject().name() == "Code" ? 40.0f : 18.0f);
        cells += ink->gameObject().name().starts_with("Cell");
    }
    EXPECT_EQ(cells, 25);
    // The whole memo stands inside the screen and above the turn buttons.
    const GameObject& memo = *view->zoomedPrefab;
    Bounds b = memo.GetComponent<MeshRenderer>()->mesh->ComputeBounds();
    for (float x : {b.min.x, b.max.x})
        for (float y : {b.min.y, b.max.y}) {
            auto at = OnPhone(memo.transform().TransformPoint({x, y, b.min.z}));
            ASSERT_TRUE(at);
            EXPECT_GT(at->x, 0);
            EXPECT_LT(at->x, 540);
            EXPECT_GT(at->y, 120);
            EXPECT_LT(at->y, 600);
        }
}

// ---------------------------------------------------------------------------------------------------
// Quizzes 0 and 6: numbered dials set by the rules of a note.

const std::array<std::string, 4> kMarks = {"①", "②", "③", "④"};

// The note's rules for the numbers ① to ④: "①は2", "②は①の2倍", "③は②に3を足す", "④は③から6を引く".
std::map<std::string, int> WorkOutNumbers(const std::string& note) {
    std::map<std::string, int> value;
    for (int pass = 0; pass < 4; ++pass) {
        for (const std::string& mark : kMarks) {
            std::smatch m;
            if (std::regex_search(note, m, std::regex(mark + "は([0-9]+)"))) value[mark] = std::stoi(m[1]);
            for (const std::string& base : kMarks) {
                if (!value.count(base)) continue;
                if (std::regex_search(note, m, std::regex(mark + "は" + base + "の([0-9]+)倍")))
                    value[mark] = value[base] * std::stoi(m[1]);
                if (std::regex_search(note, m, std::regex(mark + "は" + base + "に([0-9]+)を足す")))
                    value[mark] = value[base] + std::stoi(m[1]);
                if (std::regex_search(note, m, std::regex(mark + "は" + base + "から([0-9]+)を引く")))
                    value[mark] = value[base] - std::stoi(m[1]);
            }
        }
    }
    return value;
}

// Each numbered dial of the open quiz turned to what `wanted` gives its number; false when a dial
// wears no number the player could go by, or cannot show what it should.
bool SetNumberedDials(Play& play, const std::map<std::string, std::string>& wanted) {
    const json tiles = play.State()["quiz"]["tiles"];
    int dials = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i]["label"] == "決定") continue;
        ++dials;
        auto it = tiles[i].contains("mark") ? wanted.find(tiles[i]["mark"].get<std::string>()) : wanted.end();
        if (it == wanted.end()) {
            ADD_FAILURE() << "dial " << i << " wears no number: " << tiles[i].dump();
            return false;
        }
        if (!play.TurnTo(static_cast<int>(i), it->second)) return false;
    }
    return dials == static_cast<int>(wanted.size());
}

TEST(PuzzlesFromTheScreen, TheSlopesNoteSetsTheDialsOfQuiz0) {
    Play play(7, 1, 2, {ItemName::Quiz0Hint});
    play.ReadDialogue();  // the deep snow, noticed on arrival
    std::map<std::string, int> numbers = WorkOutNumbers(play.Zoom(0));
    ASSERT_EQ(numbers.size(), 4u);
    play.Do("tap ui/ZoomCloseButton");
    play.Do("tap world/1/event/Quiz0/0");
    play.ReadDialogue();
    play.Do("tap ui/YesButton");
    play.Do("advance 1.5");
    ASSERT_EQ(play.State()["quiz"]["number"], 0);
    std::map<std::string, std::string> wanted;
    for (const auto& [mark, number] : numbers) wanted[mark] = std::to_string(number);
    ASSERT_TRUE(SetNumberedDials(play, wanted));
    play.Do("tap ui/Answer");
    play.ReadDialogue();
    EXPECT_TRUE(play.EventDone("Quiz0"));
}

// The tin sheet: "③♭　①♪　④♯　②♫", each number with the note symbol that follows it.
std::map<std::string, std::string> SymbolsByNumber(const std::string& sheet) {
    std::map<std::string, std::string> symbols;
    for (const std::string& mark : kMarks) {
        std::size_t at = sheet.find(mark);
        if (at == std::string::npos) continue;
        std::size_t from = at + mark.size();
        std::size_t length = 1;
        while (from + length < sheet.size() &&
               (static_cast<unsigned char>(sheet[from + length]) & 0xC0) == 0x80)
            ++length;
        symbols[mark] = sheet.substr(from, length);
    }
    return symbols;
}

TEST(PuzzlesFromTheScreen, TheTinSheetSetsTheDialsOfQuiz6) {
    Play play(7, 0, 0, {ItemName::Quiz6Hint, ItemName::Knife});
    std::map<std::string, std::string> symbols = SymbolsByNumber(play.Zoom(0));
    ASSERT_EQ(symbols.size(), 4u);
    play.Do("tap ui/Slot/1");
    play.Do("advance 0.5");
    play.Do("tap camera/ZoomPoint/Quiz6Hint");
    play.ReadDialogue();
    ASSERT_EQ(play.State()["quiz"]["number"], 6);
    ASSERT_TRUE(SetNumberedDials(play, symbols));
    play.Do("tap ui/Answer");
    play.ReadDialogue();
    EXPECT_TRUE(play.EventDone("Quiz6"));
    EXPECT_EQ(play.State()["inventory"][0], "FishHook");
}

// ---------------------------------------------------------------------------------------------------
// Quizzes 1 and 2: the route grids.

// Cell (x, y) of a 5 x 5 grid of tiles, row by row.
std::size_t At(int x, int y) { return static_cast<std::size_t>(y * 5 + x); }

// The least-sum route from the "●" to the "★" through side-sharing cells, as cells in order.
std::vector<std::pair<int, int>> LeastRoute(const json& tiles) {
    auto cost = [&](int x, int y) {
        const std::string label = tiles[At(x, y)]["label"].get<std::string>();
        return label == "●" || label == "★" ? 0 : std::stoi(label);
    };
    std::pair<int, int> start{-1, -1}, goal{-1, -1};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            if (tiles[At(x, y)]["label"] == "●") start = {x, y};
            if (tiles[At(x, y)]["label"] == "★") goal = {x, y};
        }
    std::map<std::pair<int, int>, int> best;
    std::map<std::pair<int, int>, std::pair<int, int>> from;
    using Entry = std::pair<int, std::pair<int, int>>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    best[start] = 0;
    open.push({0, start});
    while (!open.empty()) {
        auto [sum, cell] = open.top();
        open.pop();
        if (sum > best[cell]) continue;
        for (auto [dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}}) {
            std::pair<int, int> next{cell.first + dx, cell.second + dy};
            if (next.first < 0 || next.first > 4 || next.second < 0 || next.second > 4) continue;
            int through = sum + cost(next.first, next.second);
            if (best.count(next) && best[next] <= through) continue;
            best[next] = through;
            from[next] = cell;
            open.push({through, next});
        }
    }
    std::vector<std::pair<int, int>> route;
    for (auto cell = goal; cell != start; cell = from.at(cell)) route.insert(route.begin(), cell);
    return route;
}

TEST(PuzzlesFromTheScreen, TheIcyWallsGridIsClimbedByItsLeastRoute) {
    for (std::uint64_t seed : {3u, 7u, 23u}) {
        SCOPED_TRACE(seed);
        Play play(seed, 1, 1, {ItemName::IceAxe});
        play.Do("tap world/1/event/Check_goto_upperpos/0");
        play.ReadDialogue();
        ASSERT_EQ(play.State()["quiz"]["number"], 1);
        const json tiles = play.State()["quiz"]["tiles"];
        ASSERT_EQ(tiles.size(), 26u);
        for (auto [x, y] : LeastRoute(tiles)) {
            if (tiles[At(x, y)]["label"] == "★") continue;
            play.Do("tap ui/Cell/" + std::to_string(At(x, y)));
            EXPECT_EQ(play.State()["quiz"]["tiles"][At(x, y)]["lit"], true);
        }
        play.Do("tap ui/Answer");
        play.ReadDialogue();
        EXPECT_TRUE(play.EventDone("Quiz1"));
        EXPECT_EQ(play.State()["camera"]["scene"], 2);
    }
}

// A path from the "10" in the corner, up or left seven times, whose expression reaches the goal's number,
// ending on the "=" that submits it.
bool FindCrossing(const json& tiles, int x, int y, int value, const std::string& sign, int target,
                  std::vector<std::size_t>& path) {
    const std::string label = tiles[At(x, y)]["label"].get<std::string>();
    path.push_back(At(x, y));
    if (label == "=") {
        if (value == target) return true;
        path.pop_back();
        return false;
    }
    std::string nextSign = sign;
    if (label == "+" || label == "−")
        nextSign = label;
    else
        value += (sign == "−" ? -1 : 1) * std::stoi(label);
    for (auto [dx, dy] : {std::pair{0, -1}, {-1, 0}}) {
        if (x + dx < 0 || y + dy < 0) continue;
        if (FindCrossing(tiles, x + dx, y + dy, value, nextSign, target, path)) return true;
    }
    path.pop_back();
    return false;
}

TEST(PuzzlesFromTheScreen, TheFrozenRiversGridIsCrossedByAPathThatMakesTheGoal) {
    for (std::uint64_t seed : {3u, 7u, 23u}) {
        SCOPED_TRACE(seed);
        Play play(seed, 8, 0, {ItemName::IceAxe});
        play.Do("tap world/8/event/Check_goto_riverside2/0");
        play.ReadDialogue();
        ASSERT_EQ(play.State()["quiz"]["number"], 2);
        // The crossing is looked at from the river's zoom point.
        EXPECT_EQ(play.State()["camera"]["zoom"], 0);
        const json tiles = play.State()["quiz"]["tiles"];
        ASSERT_EQ(tiles.size(), 25u);
        ASSERT_EQ(tiles[At(4, 4)]["label"], "10");
        std::vector<std::size_t> path;
        ASSERT_TRUE(
            FindCrossing(tiles, 4, 4, 0, "+", std::stoi(tiles[At(0, 0)]["label"].get<std::string>()), path));
        // Before the walk only the goal is lit; each cell walked turns yellow as it is tapped.
        for (std::size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]["lit"], i == At(0, 0)) << i;
        for (std::size_t cell : path) {
            ASSERT_EQ(play.State()["quiz"]["tiles"][cell]["tappable"], true) << cell;
            play.Do("tap ui/Cell/" + std::to_string(cell));
            if (cell == path.back()) break;  // the "=" submits, and the panel closes
            EXPECT_EQ(play.State()["quiz"]["tiles"][cell]["lit"], true) << cell;
        }
        play.ReadDialogue();
        EXPECT_TRUE(play.EventDone("Quiz2"));
        EXPECT_EQ(play.State()["camera"]["scene"], 9);
        EXPECT_EQ(play.State()["camera"]["zoom"], nullptr);
    }
}

// ---------------------------------------------------------------------------------------------------
// Quiz 3: the snow cave's entrance away from the wind, by the stand's signs, and a round ceiling.

std::string Opposite(const std::string& direction) {
    static const std::map<std::string, std::string> opposite = {
        {"北", "南"}, {"南", "北"}, {"東", "西"}, {"西", "東"}};
    auto it = opposite.find(direction);
    return it == opposite.end() ? "" : it->second;
}

TEST(PuzzlesFromTheScreen, TheCompassAndTheStandsSignsShapeTheSnowCaveOfQuiz3) {
    Play play(7, 7, 1, {ItemName::Compass, ItemName::Compass_Part, ItemName::Shovel});
    std::smatch m;
    const std::string compass = play.Zoom(0);
    ASSERT_TRUE(std::regex_search(compass, m, std::regex("(北|東|南|西)から吹"))) << compass;
    const std::string entrance = Opposite(m[1]);
    play.Do("tap ui/ZoomCloseButton");

    play.Do("tap ui/Slot/1");
    play.Do("advance 0.5");
    play.Do("tap world/7/event/CompassPart_Set/0");
    const std::string stand = play.ReadDialogue();
    std::map<std::string, std::string> signs;
    const std::regex sign("(北|東|南|西)は([^、。]+)");
    for (std::sregex_iterator it(stand.begin(), stand.end(), sign), end; it != end; ++it)
        signs[(*it)[1]] = (*it)[2];
    ASSERT_EQ(signs.size(), 4u) << stand;
    ASSERT_TRUE(play.EventDone("CompassPart_Set"));

    // The ceiling: the free hint tells its shape.
    const std::string hint = play.ReadHint("Hint2Button", "Quiz3Hint");
    ASSERT_NE(hint.find("丸い"), std::string::npos) << hint;
    EXPECT_EQ(play.State()["hintRows"][0]["title"], "雪洞の掘り方");
    const std::map<std::string, std::string> wanted = {{"入口", signs[entrance]}, {"天井", "●"}};

    play.Do("tap ui/TurnLeft");
    play.Do("advance 1.5");
    play.Do("tap ui/Slot/" + std::to_string(play.SlotOf("Shovel")));
    play.Do("advance 0.5");
    play.Do("tap world/7/items/EventBivouacCollider");
    play.ReadDialogue();
    ASSERT_EQ(play.State()["quiz"]["number"], 3);
    const json tiles = play.State()["quiz"]["tiles"];
    for (std::size_t i = 0; i + 1 < tiles.size(); ++i) {
        ASSERT_TRUE(tiles[i].contains("mark")) << "picture " << i << " does not say what it stands for";
        auto it = wanted.find(tiles[i]["mark"].get<std::string>());
        ASSERT_NE(it, wanted.end()) << tiles[i].dump();
        ASSERT_TRUE(play.TurnTo(static_cast<int>(i), it->second, "Picture"));
    }
    play.Do("tap ui/Answer");
    play.Do("advance 6");
    play.ReadDialogue();
    EXPECT_TRUE(play.EventDone("Quiz3"));
    EXPECT_TRUE(play.EventDone("CanBivouac"));
}

// ---------------------------------------------------------------------------------------------------
// Quiz 5: the hills to the east, the south and the west of the big tree, as the player sees them: the
// view with the sun in it faces south (the sun watch taught that), the view to its right west, to its left
// east; each hill is as high as its top stands on the screen, over the trees before it.

// Where the sun drawn in the scene's sky stands on the screen, if it does: at its lowest, as at the day's
// start and end; it climbs from there with the clock.
std::optional<Vec2> SunOnScreen(const WorldScene& scene) {
    const WorldTerrain& ground = *scene.scenery.terrain;
    for (const WorldProp& prop : scene.scenery.props) {
        if (prop.kind != "sun") continue;
        Vec3 at = prop.position;
        at.y += ground.HeightAt(at.x, at.z);
        auto seen = OnPhone(at);
        if (seen && seen->x > 0 && seen->x < 540 && seen->y > 0 && seen->y < 960) return seen;
    }
    return std::nullopt;
}

// The screen height (pixels from the top) of the highest ground the camera sees over the scene's trees.
float SkylineTop(const WorldScene& scene) {
    const WorldTerrain& ground = *scene.scenery.terrain;
    const Camera* camera = Camera::main();
    const Vec3 eye = camera->transform().position();
    const Vec3 ahead = camera->transform().rotation() * Vec3::Forward();
    const float yaw = std::atan2(ahead.x, ahead.z);
    const float halfWidth = std::atan(std::tan(camera->fieldOfView * 0.5f * kDegToRad) * 540.0f / 960.0f);
    float top = 960;
    for (int column = 0; column <= 90; ++column) {
        const float bearing = yaw + halfWidth * (column / 45.0f - 1);
        const Vec2 way{std::sin(bearing), std::cos(bearing)};
        // A tree standing across this line hides what lies lower on the screen than its crown.
        float crown = 960;
        for (const WorldProp& prop : scene.scenery.props) {
            if (prop.kind != "pine" && prop.kind != "bigtree") continue;
            const float dx = prop.position.x - eye.x, dz = prop.position.z - eye.z;
            const float along = dx * way.x + dz * way.y, across = std::abs(dx * way.y - dz * way.x);
            if (along <= 0 || across > 1.7f * prop.scale.x) continue;
            const float tiers = prop.kind == "pine" ? 3 : 5;
            const float height = (0.9f + 1.45f * (tiers - 1) + 2.5f) * prop.scale.y;
            Vec3 tip{eye.x + way.x * along,
                     ground.HeightAt(prop.position.x, prop.position.z) + prop.position.y + height,
                     eye.z + way.y * along};
            if (auto seen = OnPhone(tip)) crown = std::min(crown, seen->y);
        }
        for (float d = 4; d < 85; d += 0.5f) {
            const Vec2 p{eye.x + way.x * d, eye.z + way.y * d};
            auto seen = OnPhone({p.x, ground.HeightAt(p.x, p.y), p.y});
            if (seen && seen->y < crown) top = std::min(top, seen->y);
        }
    }
    return top;
}

TEST(PuzzlesFromTheScreen, TheHillsAroundTheBigTreeAnswerQuiz5) {
    const WorldScene& scene = ShippedContent().world.scenes.at(6);
    Play play(7, 6, 0, {}, {EventName::CheckTimeForSunMove});
    std::array<float, 4> top{};
    std::optional<int> south;
    for (int turn = 0; turn < 4; ++turn) {
        const int direction = play.State()["camera"]["direction"].get<int>();
        top[static_cast<std::size_t>(direction)] = SkylineTop(scene);
        if (SunOnScreen(scene)) {
            EXPECT_FALSE(south) << "the sun shows in two views";
            south = direction;
        }
        play.Do("tap ui/TurnRight");
        play.Do("advance 1.5");
    }
    ASSERT_TRUE(south) << "no view shows the sun";
    ASSERT_EQ(play.State()["camera"]["direction"], 0);
    // Facing the sun at noon, the west is on the right hand, the east on the left.
    const std::map<std::string, float> seen = {{"南", top[static_cast<std::size_t>(*south)]},
                                               {"西", top[static_cast<std::size_t>((*south + 1) % 4)]},
                                               {"東", top[static_cast<std::size_t>((*south + 3) % 4)]}};
    std::vector<std::pair<float, std::string>> highestFirst;
    for (const auto& [way, y] : seen) highestFirst.push_back({y, way});
    std::sort(highestFirst.begin(), highestFirst.end());
    // Each a plain step above the next: a player compares them by eye.
    EXPECT_GT(highestFirst[1].first - highestFirst[0].first, 40)
        << highestFirst[0].second << " " << highestFirst[1].second;
    EXPECT_GT(highestFirst[2].first - highestFirst[1].first, 40)
        << highestFirst[1].second << " " << highestFirst[2].second;
    std::map<std::string, std::string> hill;
    const std::array<std::string, 3> marks = {"高", "中", "低"};
    for (std::size_t i = 0; i < 3; ++i) hill[highestFirst[i].second] = marks[i];
    // The hint list's answer tells the same.
    std::string answer;
    for (const Hint& hint : ShippedContent().hints.hintsList)
        if (hint.hintName == HintName::Quiz5Hint) answer = hint.answer;
    std::map<std::string, std::string> told;
    const std::regex said("(東|南|西)が(低い|高い|中くらいの)山");
    for (std::sregex_iterator it(answer.begin(), answer.end(), said), end; it != end; ++it)
        told[(*it)[1]] = std::string((*it)[2]).substr(0, 3);  // 低, 高 or 中, as the pictures are marked
    EXPECT_EQ(told, hill) << answer;

    // The carving is on the trunk in the south view.
    play.Do("tap world/6/event/Quiz5/0");
    play.ReadDialogue();
    play.Do("tap ui/YesButton");
    play.Do("advance 2.5");
    ASSERT_EQ(play.State()["quiz"]["number"], 5);
    const json tiles = play.State()["quiz"]["tiles"];
    for (std::size_t i = 0; i + 1 < tiles.size(); ++i) {
        ASSERT_TRUE(tiles[i].contains("mark")) << "picture " << i << " does not say which way it stands for";
        ASSERT_TRUE(
            play.TurnTo(static_cast<int>(i), hill.at(tiles[i]["mark"].get<std::string>()), "Picture"));
    }
    play.Do("tap ui/Answer");
    play.ReadDialogue();
    EXPECT_TRUE(play.EventDone("Quiz5"));
}

// ---------------------------------------------------------------------------------------------------
// The turn buttons during the camera's cooldown: no target, and drawn dimmed.

float ArrowAlpha(Play& play, const std::string& arrow) {
    for (const auto& item : UiDrawList::Build(play.host->world(), {1080, 1920}).items)
        if (const auto* run = std::get_if<UiDrawList::TextRun>(&item); run && run->text == arrow)
            return run->color.a;
    return -1;
}

TEST(PuzzlesFromTheScreen, TheTurnButtonsLeaveTheTargetsAndDimWhileTheCameraCoolsDown) {
    Play play(7, 1, 0, {});
    ASSERT_TRUE(play.HasTarget("ui/TurnRight"));
    EXPECT_EQ(ArrowAlpha(play, "▶"), 1.0f);
    play.Do("tap ui/TurnRight");
    EXPECT_EQ(play.State()["camera"]["direction"], 1);
    EXPECT_FALSE(play.HasTarget("ui/TurnRight"));
    EXPECT_FALSE(play.HasTarget("ui/TurnLeft"));
    EXPECT_LT(ArrowAlpha(play, "▶"), 0.5f);
    EXPECT_LT(ArrowAlpha(play, "◀"), 0.5f);
    play.Do("advance 1.3");
    EXPECT_TRUE(play.HasTarget("ui/TurnRight"));
    EXPECT_EQ(ArrowAlpha(play, "◀"), 1.0f);
    play.Do("tap ui/TurnRight");
    EXPECT_EQ(play.State()["camera"]["direction"], 2);
}

}  // namespace
}  // namespace yuki
