#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace yuki {

// A digit dial of the password: each tap shows the next digit, 9 back to 0.
class Quiz4Button : public ComponentOf<Quiz4Button> {
public:
    void TapButton();
    std::int32_t GetSelectedNum() const { return _currentNum; }

private:
    std::int32_t _currentNum = 0;
};

}  // namespace yuki
