#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace yuki {

class Quiz6Button;

// The music notes: a row of symbols, right when each shows its symbol.
class Quiz6 : public ComponentOf<Quiz6>, public SingleInstance<Quiz6> {
  public:
    // Authored: the buttons that are checked.
    std::vector<Quiz6Button*> _quiz6Buttons;
    // How many buttons have been given away by Reveal.
    std::int32_t revealOfNum = 0;

    bool CheckAllAnswers() const;

    void OnCloned(const CloneMap& map) override;
};

}  // namespace yuki
