/*
 * Forwards the save code's event calls to the event manager's instance and keeps no state of its
 * own.
 */
#include "game/events/EventSaves.h"

#include "game/events/EventManager.h"
#include "game/foundation/SeamCalls.h"

namespace yuki {
namespace {

using namespace seams;

class Saves final : public EventSeam {
  public:
    std::optional<BoolList> GetEventFlagList() override {
        return From<EventManager>([](auto& m) { return m.GetEventFlagList(); });
    }
    void SetEventFlagList(const BoolList& flags) override {
        On<EventManager>([&](auto& m) { m.SetEventFlagList(flags); });
    }
    void CheckSceneEvent(const IntList& state) override {
        On<EventManager>([&](auto& m) { m.CheckSceneEvent(state); });
    }
    void CheckHaveTorch() override {
        On<EventManager>([](auto& m) { m.CheckHaveTorch(); });
    }
};

}  // namespace

// Built on the first call and shared by every caller; being stateless, it stays usable when the
// manager is replaced.
EventSeam& EventSaves() {
    static Saves saves;
    return saves;
}

}  // namespace yuki
