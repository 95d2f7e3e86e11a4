/*
 * Answers the save data's calls about endings by passing them to the live scene objects: the
 * reached flags and the survival flag go to and from EndingManager, while showing, refreshing and
 * closing the gallery go to EndingScrollView. It holds no state of its own.
 */
#include "game/endings/EndingSaves.h"

#include "game/endings/EndingManager.h"
#include "game/endings/EndingScrollView.h"
#include "game/foundation/SeamCalls.h"

namespace yuki {
namespace {

using namespace seams;

class Saves final : public EndingSeam {
  public:
    std::optional<BoolList> GetEndingFlagList() override {
        // The lambda returns by value, so the caller gets a copy of the list.
        return From<EndingManager>([](auto& m) { return m.GetEndingFlagList(); });
    }
    std::optional<bool> GetSurvivedFlag() override {
        return From<EndingManager>([](auto& m) { return m.GetSurvivedFlag(); });
    }
    void SetEndingFlagList(const BoolList& flags, bool survived) override {
        On<EndingManager>([&](auto& m) { m.SetEndingFlagList(flags, survived); });
    }
    void ShowEndingScrollView() override {
        On<EndingScrollView>([](auto& m) { m.ShowEndingScrollView(); });
    }
    void SetEndingFlagState() override {
        On<EndingScrollView>([](auto& m) { m.SetEndingFlagState(); });
    }
    void CloseEndingScrollView() override {
        On<EndingScrollView>([](auto& m) { m.CloseEndingScrollView(); });
    }
};

}  // namespace

EndingSeam& EndingSaves() {
    static Saves saves;
    return saves;
}

}  // namespace yuki
