/*
 * Forwards the save data's request to build the hint rows to the HintPanel, through one object
 * shared by all callers.
 */
#include "game/hints/HintSaves.h"

#include "game/foundation/SeamCalls.h"
#include "game/hints/HintPanel.h"

namespace yuki {
namespace {

using namespace seams;

class Saves final : public HintSeam {
  public:
    void CreateHintContainerPrefab() override {
        On<HintPanel>([](auto& p) { p.CreateHintContainerPrefab(); });
    }
};

}  // namespace

HintSeam& HintSaves() {
    static Saves saves;
    return saves;
}

}  // namespace yuki
