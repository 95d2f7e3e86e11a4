#include "game/quiz/Quiz0.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/quiz/NumButton.h"

namespace yuki {

bool Quiz0::CheckAllAnswer() const {
    for (const NumButton* button : numButtons)
        if (!button->CheckAnswer()) return false;
    return true;
}

void Quiz0::_ShuffleDisplayOrder() {
    const int count = static_cast<int>(_transeforms.size());
    for (int i = 0; i < count; ++i) {
        GameObject* entry = _transeforms[static_cast<std::size_t>(Random::Range(0, count))];
        // Past the last place: with the entries as all of one parent's children, this puts it last.
        entry->transform().SetSiblingIndex(count);
    }
}

void Quiz0::OnCloned(const CloneMap& map) {
    for (auto*& button : numButtons) button = map.Remap(button);
    for (auto*& entry : _transeforms) entry = map.Remap(entry);
}

}  // namespace yuki
