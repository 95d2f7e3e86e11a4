/*
 * Runs the game frame by frame: it advances the clock, starts and updates components, resumes
 * routines, runs the systems, then destroys queued objects and swaps scenes. Work that would free
 * objects in mid-frame is put off to EndOfFrame, so pointers gathered during Update stay usable.
 * Routines are kept as entries addressed by index, because a resumed routine can start or stop
 * others. Stopped entries are emptied in place and erased only after the pass in runRoutines.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace yuki {

// Worlds nest: each remembers the one it replaced and puts it back when destroyed, so they must be
// destroyed in the reverse order of their creation.
World::World() : _previous(_current) { _current = this; }

World::~World() {
    // Scene objects first, then those kept across loads, each with its callbacks.
    stopWhere([](const RoutineEntry&) { return true; });
    while (!_roots.empty()) destroyNow(*_roots.back());
    // Restored last, so callbacks run by the destruction above still reach this world through
    // Current.
    _current = _previous;
}

World& World::Current() {
    if (!_current) {
        Log::Error("no world is running");
        std::abort();
    }
    return *_current;
}

void World::BeginFrame(double seconds) { Time::Advance(seconds); }

void World::Update() {
    startAndUpdate();
    runRoutines();
    // The size is read again on each turn, so a system added by another system already runs in
    // this same pass.
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]();
}

void World::EndOfFrame() {
    // Objects queued while destroying others are handled in the same pass.
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
        // The pair is copied, not referenced, because destroyNow may queue more objects and
        // reallocate the vector. An expired token means the object has already gone, for instance
        // along with its parent, and its pointer must not be used.
        auto [object, life] = _destroyQueue[i];
        if (!life.expired()) destroyNow(*object);
    }
    _destroyQueue.clear();
    // The name is taken out before the swap, so a LoadScene call made by the new scene's builder
    // is kept for the end of the next frame. An empty name means that no swap is waiting.
    if (!_pendingScene.empty()) swapScene(std::exchange(_pendingScene, {}));
}

void World::Step(double seconds) {
    BeginFrame(seconds);
    Update();
    EndOfFrame();
}

namespace {
// Lists a parent's components before those of its children. An inactive or doomed object cuts off
// its whole subtree.
void CollectLive(const GameObject& object, std::vector<Component*>& out) {
    if (!object.activeInHierarchy() || object.destroyPending()) return;
    for (const auto& c : object.components())
        if (c->enabled()) out.push_back(c.get());
    for (const auto& child : object.children()) CollectLive(*child, out);
}
}  // namespace

void World::startAndUpdate() {
    // Nothing is freed before the end of the frame, so the snapshot stays valid.
    std::vector<Component*> live;
    for (const auto& root : _roots) CollectLive(*root, live);
    // All Start calls come before the first Update, so an Update can count on what the other
    // components in the snapshot set up. The state is checked again at each turn, since an earlier
    // callback may have disabled the component. Objects created meanwhile are not in the snapshot
    // and wait for the next frame.
    for (Component* c : live) {
        if (!c->_started && c->isActiveAndEnabled()) {
            c->_started = true;
            c->Start();
        }
    }
    for (Component* c : live)
        if (c->_started && c->isActiveAndEnabled() && !c->gameObject().destroyPending()) c->Update();
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    _scenes[std::move(name)] = std::move(builder);
}

void World::LoadScene(std::string_view name) { _pendingScene = std::string(name); }

void World::LoadSceneNow(std::string_view name) { swapScene(std::string(name)); }

void World::swapScene(const std::string& name) {
    auto it = _scenes.find(name);
    if (it == _scenes.end()) {
        Log::Error("scene not found: " + name);
        return;
    }
    // The leaving roots are gathered first because destroyNow takes them out of _roots, which
    // would upset a loop over it.
    std::vector<GameObject*> leaving;
    for (const auto& root : _roots)
        if (!root->persistent()) leaving.push_back(root.get());
    for (GameObject* root : leaving) destroyNow(*root);
    _sceneName = name;
    ++_sceneLoads;
    it->second();
}

// The first part of the path must name a root; deeper objects are reached only through a longer
// path. For "Canvas/Panel" the head is "Canvas" and the search below that root gets "Panel". If it
// fails there, the next root of the same name is tried.
GameObject* World::Find(std::string_view path) const {
    std::string_view head = path.substr(0, path.find('/'));
    for (const auto& root : _roots) {
        if (root->name() == head) {
            if (head.size() == path.size()) return root.get();
            if (Transform* t = root->transform().Find(path.substr(head.size() + 1))) return &t->gameObject();
        }
    }
    return nullptr;
}

// Deactivation and the destroy callbacks run while the object is still in the tree. Detaching then
// hands over its ownership, and the object is freed when the local pointer goes out of scope.
void World::destroyNow(GameObject& object) {
    if (object.activeInHierarchy()) object.deactivate();
    object.runOnDestroy();
    std::unique_ptr<GameObject> owned = object.detach();
}

// Routines -------------------------------------------------------------------

void World::StartRoutine(Component& owner, Routine routine) {
    // From here the handle is owned by hand: each way out must destroy it or store it in an entry.
    Routine::Handle handle = routine.Release();
    if (!handle) return;
    GameObject& object = owner.gameObject();
    if (!object.activeInHierarchy()) {
        Log::Info("routine not started: " + object.name() + " is inactive");
        handle.destroy();
        return;
    }
    _routines.push_back({handle, &owner, &object, object.lifeToken()});
    // The entry is resumed by index: resuming may start further routines.
    std::size_t index = _routines.size() - 1;
    // A coroutine must not be destroyed while it runs. The flag makes stopWhere leave a request
    // instead, which is honoured once resume returns.
    _routines[index].running = true;
    handle.resume();
    RoutineEntry& entry = _routines[index];
    entry.running = false;
    if (entry.handle.done() || entry.stopRequested) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

namespace {
bool WaitOver(const RoutineWait& wait) {
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::NextFrame:
            return Time::frameCount() > wait.sinceFrame;
        case RoutineWait::Kind::Seconds:
            // The frame test keeps a wait whose moment has already come from ending in the frame
            // it began.
            return Time::frameCount() > wait.sinceFrame && Time::Reached(wait.until);
        case RoutineWait::Kind::Until:
            return wait.condition();
    }
    return true;
}
}  // namespace

void World::runRoutines() {
    // The count is fixed beforehand, so routines started during this pass, which have already run
    // to their first wait, are not resumed twice in one frame.
    std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!_routines[i].handle) continue;
        if (_routines[i].life.expired() || !WaitOver(_routines[i].handle.promise().wait)) continue;
        _routines[i].running = true;
        _routines[i].handle.resume();
        // Looked up only after resume, as a routine started inside it may have moved the vector's
        // storage.
        RoutineEntry& entry = _routines[i];
        entry.running = false;
        if (entry.handle.done() || entry.stopRequested) {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
    std::erase_if(_routines, [](const RoutineEntry& e) { return !e.handle || e.life.expired(); });
}

// Entries are emptied but not erased, because this may be called from a routine while runRoutines
// is walking the indexes.
void World::stopWhere(const std::function<bool(const RoutineEntry&)>& match) {
    for (auto& entry : _routines) {
        if (!entry.handle || !match(entry)) continue;
        if (entry.running) {
            entry.stopRequested = true;
        } else {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
}

void World::StopRoutines(const Component& owner) {
    stopWhere([&](const RoutineEntry& e) { return e.owner == &owner; });
}

void World::StopRoutines(const GameObject& owner) {
    stopWhere([&](const RoutineEntry& e) { return e.object == &owner; });
}

std::size_t World::routineCount() const {
    return static_cast<std::size_t>(std::count_if(_routines.begin(), _routines.end(),
                                                  [](const RoutineEntry& e) { return bool(e.handle); }));
}

}  // namespace yuki
