// The game in a browser page. The page (page.js) has loaded the program and its data; pre.js has
// brought the save folder back from IndexedDB before main runs. Each animation frame runs a game frame
// when 1/30 s has passed, as the desktop's 30 Hz; `window.yuki.command(line)` answers the control
// protocol's commands with the same JSON as `--control`. With `?control` in the address the page's
// own clock stands and only commands step the game, as `--script` does.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/ShippedContent.h"
#include "app/control/ControlSession.h"
#include "app/web/WebControlHost.h"
#include "app/web/WebGame.h"
#include "engine/content/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/web/WebAudioOutput.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/save/SaveSnapshot.h"
#include "engine/save/SqliteSaveStore.h"
#include "engine/synth/Recipes.h"
#include "game/services/AdvertService.h"

// The page's side (page.js and pre.js).
// The JavaScript inside EM_JS is not C++: left as written.
// clang-format off
EM_JS(void, PageFail, (const char* kind, const char* detail), { yukiPage.fail(UTF8ToString(kind), UTF8ToString(detail)); });
EM_JS(void, PageReady, (), { yukiPage.ready(); });
// Steps of the start-up, for the start-up benchmark to tell where the time goes.
EM_JS(void, PageMark, (const char* name), { performance.mark(UTF8ToString(name)); });
EM_JS(int, PageFirstFrameShown, (), { return yukiPage.firstFrameAt !== null ? 1 : 0; });
EM_JS(void, PageFirstFrameDrawn, (), { yukiPage.firstFrameDrawn(); });
EM_JS(void, SaveCommitted, (const char* rows), { yukiSave.committed(UTF8ToString(rows)); });
// The journal's rows when they are newer than IndexedDB's copy (pre.js), or nothing.
EM_JS(char*, SaveJournalRows, (), {
  if (yukiJournal === null) return 0;
  var size = lengthBytesUTF8(yukiJournal) + 1;
  var at = _malloc(size);
  stringToUTF8(yukiJournal, at, size);
  yukiJournal = null;
  return at;
});
EM_JS(int, PageAsked, (const char* name), { return new URLSearchParams(location.search).has(UTF8ToString(name)) ? 1 : 0; });
// ?seed=N seeds the random generator, as --seed does; -1 without it.
EM_JS(int, PageSeed, (), { const v = new URLSearchParams(location.search).get("seed"); const n = v === null || v === "" ? NaN : Number(v); return Number.isInteger(n) && n >= 0 ? n % 2147483648 : -1; });
EM_JS(void, PageFrameTime, (double ms), { yukiPage.frameTime(ms); });
// clang-format on

namespace {

using namespace yuki;

constexpr double kFrameMs = 1000.0 / 30.0;
// A page in the background gets no animation frames; coming back, the game goes on from where it
// was instead of running the missed time at once.
constexpr double kLongestStepSeconds = 0.1;

struct Page {
    GameContent content;
    std::unique_ptr<SqliteSaveStore> store;
    std::unique_ptr<WebGame> game;
    std::unique_ptr<WebControlHost> host;
    std::unique_ptr<ControlSession> session;
    bool controlled = false;
    bool bench = false;
    std::unique_ptr<MemorySaveStore> benchStore;
    bool firstFrameReported = false;
    std::size_t clipsMade = 0;
    bool ready = false;
    double lastFrameAt = 0;
    std::string answer;
};

Page* page = nullptr;

void ReportFirstFrame() {
    if (page->firstFrameReported || page->game->session().framesDrawn() == 0) return;
    page->firstFrameReported = true;
    PageFirstFrameDrawn();
}

// The sound clips come from our synthesiser in the page, one an animation frame once the first frame is
// on screen, the title's music first: no sound file is downloaded.
void MakeNextClip() {
    auto recipes = synth::ClipRecipes();
    if (!page->firstFrameReported || page->clipsMade >= recipes.size()) return;
    std::size_t index = page->clipsMade++;
    auto title = std::find_if(recipes.begin(), recipes.end(),
                              [](const synth::ClipRecipe& r) { return r.name == "title"; });
    std::size_t first = static_cast<std::size_t>(title - recipes.begin());
    // The title's clip takes the first turn; the one it displaced takes the title's.
    if (index == 0)
        index = first;
    else if (index == first)
        index = 0;
    const synth::ClipRecipe& recipe = recipes[index];
    synth::Wave wave = recipe.render();
    WebAudioOutput::AddClip(std::string(recipe.name), wave.Channels(), synth::sampleRate,
                            wave.Samples().data(), wave.Frames());
}

// The commits that a reload or a closed tab cut off from IndexedDB's copy are in the journal: the
// save takes them before the game reads it, and the copy follows.
void TakeJournal(SqliteSaveStore& store) {
    std::unique_ptr<char, decltype(&std::free)> rows(SaveJournalRows(), &std::free);
    if (!rows) return;
    if (SaveSnapshot::Restore(store, rows.get()))
        Log::Info("save: the last commits were taken from the journal");
    SaveCommitted(SaveSnapshot::Take(store).c_str());
}

void Tick(void*) {
    // Once the first frame is on screen: drawn later, the pictures would hold it back.
    if (!page->ready && PageFirstFrameShown() != 0) {
        page->game->session().DrawItemPictures();
        page->ready = true;
        PageReady();
    }
    MakeNextClip();
    double now = emscripten_get_now();
    if (page->controlled) {
        ReportFirstFrame();
        return;
    }
    // The bench runs a frame at every animation frame and reports the time from the last one: what the
    // browser takes to draw and show it, as the bare page measures its own.
    if (page->bench) {
        PageFrameTime(now - page->lastFrameAt);
        page->lastFrameAt = now;
        page->game->RunFrame(1.0 / 30.0, true);
        ReportFirstFrame();
        return;
    }
    if (now - page->lastFrameAt < kFrameMs - 2) return;
    double seconds = std::min((now - page->lastFrameAt) / 1000.0, kLongestStepSeconds);
    page->lastFrameAt = now;
    page->game->RunFrame(seconds, true);
    ReportFirstFrame();
}

}  // namespace

extern "C" {

// One control command; the JSON answer stays valid until the next command.
EMSCRIPTEN_KEEPALIVE const char* yuki_command(const char* line) {
    page->answer = page->session->Reply(line);
    return page->answer.c_str();
}
}

int main() {
    PageMark("main-started");
    page = new Page();
    page->controlled = PageAsked("control") != 0;
    // ?bench: the game scene at its busiest view, over a save of its own, each frame's time reported.
    page->bench = PageAsked("bench") != 0;
    if (int seed = PageSeed(); seed >= 0) Random::Seed(static_cast<std::uint64_t>(seed));
    try {
        AssetFolder::Use(AssetFolder::At("/assets"));
        page->content = LoadShippedContent();
        // ?sample-adverts: the stand-in adverts of our own, for trying the advert flow; else none.
        if (PageAsked("sample-adverts")) UseSampleAdverts();
    } catch (const ContentError& error) {
        Log::Error(error.what());
        PageFail("crash", error.what());
        return 1;
    }
    PageMark("content-read");
    page->store = std::make_unique<SqliteSaveStore>("/save/save.db");
    TakeJournal(*page->store);
    // Each committed save goes into the journal and is copied out to IndexedDB at once (pre.js joins
    // copies that overlap).
    page->store->SetCommitListener([] { SaveCommitted(SaveSnapshot::Take(*page->store).c_str()); });
    if (page->bench) page->benchStore = std::make_unique<MemorySaveStore>();
    page->game = WebGame::Create(page->bench ? TheGame(*page->benchStore, page->content, "GameScene")
                                             : TheGame(*page->store, page->content));
    if (!page->game) {
        PageFail("webgl2", "the renderer did not start");
        return 1;
    }
    PageMark("game-made");
    if (page->bench) page->game->session().ShowBusiestView();
    page->host = std::make_unique<WebControlHost>(*page->game);
    page->session = std::make_unique<ControlSession>(*page->host);
    // The scene's first frame, drawn, as the desktop's hosts run it before the first command.
    page->game->RunFrame(1.0 / 30.0, true);
    page->lastFrameAt = emscripten_get_now();
    emscripten_set_main_loop_arg(Tick, nullptr, 0, false);
    return 0;
}
