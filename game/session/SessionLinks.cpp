/*
 * Fills a table of callbacks through which code can reach the session's managers without including
 * their headers. Three adapters wrap the manager calls: On for commands, To for saved data that
 * may be refused, and From for values read. Each looks its manager up when the link is called, not
 * when it is made, so the table can be built before the managers exist and no link holds a pointer
 * to one.
 */
#include "game/foundation/SessionLinks.h"

#include "game/endings/EndingManager.h"
#include "game/endings/EndingScrollView.h"
#include "game/events/EventManager.h"
#include "game/hints/HintPanel.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz4.h"
#include "game/quiz/QuizPanel.h"
#include "game/world/CameraController.h"
#include "game/world/CanvasManager.h"
#include "game/world/ColliderManager.h"
#include "game/world/FieldItemManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"

namespace yuki {
namespace {

// A call on manager M's instance; nothing while the session has none.
template <class M, class F>
auto On(F f) {
    // The inner function holds f by value, since it is called long after On has returned. Whatever
    // f returns is dropped, so a call that must report success belongs in To.
    return [f](auto&&... args) {
        if (auto* m = M::instance()) f(*m, std::forward<decltype(args)>(args)...);
    };
}

// Saved data offered to manager M's instance; with none there is nobody to refuse it.
template <class M, class F>
auto To(F f) {
    return [f](auto&&... args) {
        auto* m = M::instance();
        // A missing manager yields true and f is not run; otherwise the manager's own verdict is
        // passed on. With no Quiz1, for instance, setQuiz1MapData reports true, so true alone does
        // not prove that the data was stored.
        return !m || f(*m, std::forward<decltype(args)>(args)...);
    };
}

// A value read from manager M's instance; nothing while the session has none.
template <class M, class F>
auto From(F f) {
    // The return type is spelled out because the two returns differ, a value and nullopt, and
    // decayed because an optional cannot hold a reference. An absent manager thus stays distinct
    // from a real zero: without a TimeController, getCurrentTime gives nullopt, not 0.
    return [f]() -> std::optional<std::decay_t<decltype(f(std::declval<M&>()))>> {
        if (auto* m = M::instance()) return f(*m);
        return std::nullopt;
    };
}

void LinkCamera(SessionLinks& l) {
    using C = CameraController;
    l.getSceneState = From<C>([](C& m) { return m.GetSceneState(); });
    l.setSceneState = On<C>([](C& m, int scene, int direction) { m.SetSceneState(scene, direction); });
    // Written out by hand because none of the adapters fits: the question takes arguments and
    // needs a plain bool. Without a camera the answer is false, the opposite of what To would
    // give.
    l.hasSceneDirection = [](int scene, int direction) {
        auto* m = C::instance();
        return m && m->HasSceneDirection(scene, direction);
    };
    l.changeCameraPositionForOmake = On<C>([](C& m, int scene) { m.ChangeCameraPositionForOmake(scene); });
    l.zoomCameraOnImmediately = On<C>([](C& m, int zoom) { m.ZoomCameraOnImmediately(zoom); });
}

void LinkTapTargets(SessionLinks& l) {
    // Reaches ColliderManager alone. Field items have a manager and links of their own below, so
    // shutting off both kinds of tap target takes both calls.
    l.disableAllColliders = On<ColliderManager>([](ColliderManager& m) { m.DisableAllColliders(); });
    l.abledCollider = On<ColliderManager>([](ColliderManager& m, int scene) { m.AbledCollider(scene); });
    using F = FieldItemManager;
    l.disableAllFieldItemColliders = On<F>([](F& m) { m.DisableAllColliders(); });
    l.ableSceneCollider = On<F>([](F& m, int scene) { m.AbleSceneCollider(scene); });
    l.getFieldItemsState = From<F>([](F& m) { return m.GetFieldItemsState(); });
    l.setFieldItemsState = On<F>([](F& m, const BoolList& shown) { m.SetFieldItemsState(shown); });
}

void LinkInventory(SessionLinks& l) {
    l.getOwnedItems = From<ItemBox>([](ItemBox& m) { return m.GetOwnedItems(); });
    l.setOwnedItems =
        On<ItemBox>([](ItemBox& m, const std::vector<ItemName>& items) { m.SetOwnedItems(items); });
    using R = RequiredItemBox;
    l.getOwnedRequiredItems = From<R>([](R& m) { return m.GetOwnedRequiredItems(); });
    // Ticks are a BoolList, whereas the item box above exchanges a list of item names; the two
    // kinds of state are not interchangeable.
    l.setOwnedRequiredItems = On<R>([](R& m, const BoolList& ticks) { m.SetOwnedRequiredItems(ticks); });
    l.closeRequiredItemsPanel = On<R>([](R& m) { m.CloseRequiredItemsPanel(); });
}

void LinkEvents(SessionLinks& l) {
    using E = EventManager;
    l.getEventFlagList = From<E>([](E& m) { return m.GetEventFlagList(); });
    l.setEventFlagList = On<E>([](E& m, const BoolList& flags) { m.SetEventFlagList(flags); });
    l.checkSceneEvent = On<E>([](E& m, const IntList& state) { m.CheckSceneEvent(state); });
    l.checkHaveTorch = On<E>([](E& m) { m.CheckHaveTorch(); });
}

void LinkQuizzes(SessionLinks& l) {
    l.getQuiz1MapData = From<Quiz1>([](Quiz1& q) { return q.GetQuiz1MapData(); });
    // The braces make the value a plain int and refuse, at compile time, a conversion that would
    // narrow.
    l.getQuiz1Answer = From<Quiz1>([](Quiz1& q) { return int{q.GetQuiz1Answer()}; });
    // Map and answer are read through two links but go back in one call, so a single bool answers
    // for both. The same holds for the three parts of the second quiz and of the fourth.
    l.setQuiz1MapData = To<Quiz1>(
        [](Quiz1& q, const IntListList& map, int answer) { return q.SetQuiz1MapData(map, answer); });
    l.createQuiz1 = On<Quiz1>([](Quiz1& q) { q.CreateQuiz(); });

    l.getQuiz2Map = From<Quiz2>([](Quiz2& q) { return q.GetQuiz2Map(); });
    l.getAnswerCells = From<Quiz2>([](Quiz2& q) { return q.GetAnswerCells(); });
    l.getAnswerCost = From<Quiz2>([](Quiz2& q) { return int{q.GetAnswerCost()}; });
    l.setQuiz2Data = To<Quiz2>([](Quiz2& q, const StringListList& map, const std::deque<Cell>& cells,
                                  int cost) { return q.SetQuiz2Data(map, cells, cost); });
    l.createQuiz2 = On<Quiz2>([](Quiz2& q) { q.CreateQuiz(); });

    // The code is copied element by element into an IntList, so the caller's list does not depend
    // on the container that the quiz keeps it in.
    l.getQuiz4Answer = From<Quiz4>([](Quiz4& q) {
        const auto& code = q.GetQuiz4Answer();
        return IntList(code.begin(), code.end());
    });
    l.getQuiz4MapData = From<Quiz4>([](Quiz4& q) { return q.GetQuiz4MapData(); });
    l.getFillingNumbers = From<Quiz4>([](Quiz4& q) { return q.GetFillingNumbers(); });
    l.setQuiz4Datas = To<Quiz4>([](Quiz4& q, const IntList& code, const IntListList& map,
                                   const IntList& filling) { return q.SetQuiz4Datas(code, map, filling); });
    l.createQuiz4Map = On<Quiz4>([](Quiz4& q) { q.CreateQuiz4Map(); });

    l.allQuizOpen = On<QuizPanel>([](QuizPanel& p) { p.AllQuizOpen(); });
    l.closeQuizPanel = On<QuizPanel>([](QuizPanel& p) { p.CloseQuizPanel(); });
}

void LinkClock(SessionLinks& l) {
    using T = TimeController;
    l.getCurrentTime = From<T>([](T& m) { return m.GetCurrentTime(); });
    l.setCurrentTime = On<T>([](T& m, float minutes) { m.SetCurrentTime(minutes); });
}

void LinkSound(SessionLinks& l) {
    l.turnAudioSwitch = On<SoundManager>([](SoundManager& m, bool on) { m.TurnAudioSwitch(on); });
}

void LinkEndings(SessionLinks& l) {
    using E = EndingManager;
    l.getEndingFlagList = From<E>([](E& m) { return m.GetEndingFlagList(); });
    l.getSurvivedFlag = From<E>([](E& m) { return m.GetSurvivedFlag(); });
    // Flags and survival are read separately but written together, so a caller that changes one
    // must supply the other as well.
    l.setEndingFlagList =
        On<E>([](E& m, const BoolList& flags, bool survived) { m.SetEndingFlagList(flags, survived); });
}

void LinkGallery(SessionLinks& l) {
    using G = EndingScrollView;
    l.showEndingScrollView = On<G>([](G& m) { m.ShowEndingScrollView(); });
    l.setEndingFlagState = On<G>([](G& m) { m.SetEndingFlagState(); });
    l.closeEndingScrollView = On<G>([](G& m) { m.CloseEndingScrollView(); });
}

void LinkCanvases(SessionLinks& l) {
    l.switchToOmakeCanvas = On<CanvasManager>([](CanvasManager& m) { m.SwitchToOmakeCanvas(); });
    l.switchToMainCanvas = On<CanvasManager>([](CanvasManager& m) { m.SwitchToMainCanvas(); });
}

void LinkHints(SessionLinks& l) {
    l.createHintContainerPrefab = On<HintPanel>([](HintPanel& p) { p.CreateHintContainerPrefab(); });
}

}  // namespace

// The helpers set separate members of the table, so their order does not matter. A link that no
// helper sets keeps the default that SessionLinks gives it.
SessionLinks LinkSessionManagers() {
    SessionLinks l;
    LinkCamera(l);
    LinkTapTargets(l);
    LinkInventory(l);
    LinkEvents(l);
    LinkQuizzes(l);
    LinkClock(l);
    LinkSound(l);
    LinkCanvases(l);
    LinkEndings(l);
    LinkGallery(l);
    LinkHints(l);
    return l;
}

}  // namespace yuki
