#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/save/SaveValue.h"

namespace yuki {

// Turns save values into the JSON text a store keeps, and back. Every store goes through here, so
// they all accept and refuse the same values.
//
// Floats: a finite float is written as a JSON number with enough digits to come back bit for bit;
// infinities and NaNs, which JSON cannot hold, are written as their bit pattern in a string ("0x7fc00000").
class SaveCodec {
  public:
    // nullopt when the value cannot be written, which is a string that is not valid UTF-8.
    static std::optional<std::string> Encode(const SaveValue& value);
    // nullopt when the text does not parse or does not have the shape of `type`.
    static std::optional<SaveValue> Decode(SaveType type, std::string_view json);
};

}  // namespace yuki
