#pragma once

namespace yuki {

// How fast the message window types: one character a frame, three a frame, or the whole sentence at once.
enum class TextSpeed { normal, fast, instant };

}  // namespace yuki
