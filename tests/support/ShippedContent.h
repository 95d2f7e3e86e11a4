#pragma once

#include "game/session/GameContent.h"

// The test program is handed the content folder as YUKI_CONTENT_DIR.
namespace yuki::test {

// The shipped content, read once for the whole test program.
inline const GameContent& ShippedContent() {
    static const GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    return content;
}

}  // namespace yuki::test
