#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace yuki {

// The running game: the scene's root objects, the routines, the systems that
// tick after Update (tweens), and the frame steps. One world is current at a
// time; a test makes its own and gets a clean slate.
class World {
  public:
    using SceneBuilder = std::function<void()>;
    using System = std::function<void()>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent() { return _current != nullptr; }

    // One frame: BeginFrame advances the clock; input goes in between;
    // Update runs Start/Update, routines and systems; the caller draws;
    // EndOfFrame removes destroyed objects and swaps scenes.
    void BeginFrame(double seconds);
    void Update();
    void EndOfFrame();
    // All four steps, for loops that neither read input nor draw.
    void Step(double seconds);

    void RegisterScene(std::string name, SceneBuilder builder);
    // Swaps scenes at the end of this frame.
    void LoadScene(std::string_view name);
    // Swaps scenes at once (start-up, tests).
    void LoadSceneNow(std::string_view name);
    const std::string& sceneName() const { return _sceneName; }
    // Scenes swapped in so far, the same scene loaded again included.
    std::size_t sceneLoads() const { return _sceneLoads; }

    void AddSystem(System system) { _systems.push_back(std::move(system)); }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }
    // The first object, depth-first over the roots, with this name or path ("Canvas/Panel").
    GameObject* Find(std::string_view path) const;

    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void StopRoutines(const GameObject& owner);
    std::size_t routineCount() const;

  private:
    friend class GameObject;
    friend class Transform;
    friend void Destroy(GameObject&);
    friend GameObject& Instantiate(const GameObject&, GameObject*, bool);

    struct RoutineEntry {
        Routine::Handle handle;
        const Component* owner;
        const GameObject* object;
        LifeToken life;
        bool running = false;
        bool stopRequested = false;
    };

    void startAndUpdate();
    void runRoutines();
    bool resume(RoutineEntry& entry);
    void stopWhere(const std::function<bool(const RoutineEntry&)>& match);
    void destroyNow(GameObject& object);
    void swapScene(const std::string& name);

    static inline World* _current = nullptr;
    World* _previous;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<std::pair<GameObject*, LifeToken>> _destroyQueue;
    std::vector<RoutineEntry> _routines;
    // A deque: a system may add another while it runs, and references must stay valid.
    std::deque<System> _systems;
    std::map<std::string, SceneBuilder, std::less<>> _scenes;
    std::string _sceneName;
    std::string _pendingScene;
    std::size_t _sceneLoads = 0;
};

}  // namespace yuki
