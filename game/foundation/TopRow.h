#pragma once

namespace yuki {

// Reference canvas units of the screen's top row, which the button strip (ui) and the clock's plate (world)
// share: so both stand on one line whichever draws first.
inline constexpr float kUpperRowTop = 40;
inline constexpr float kUpperRowHeight = 130;
inline constexpr float kUpperRowMargin = 24;
inline constexpr float kUpperRowSpacing = 12;
inline constexpr float kClockPlateWidth = 220;
// One type size for every caption of the row.
inline constexpr float kUpperCaptionSize = 40;
inline constexpr float kUpperCaptionMinSize = 32;

}  // namespace yuki
