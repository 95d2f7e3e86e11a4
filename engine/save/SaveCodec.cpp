/*
 * Converts save values to JSON text and back, with the wanted type steering the way back. Encode
 * picks a JSON form by the variant's alternative; Decode parses the text and hands it to the
 * strict reader for the type. The readers do not coerce: a wrong kind, a number out of range or
 * one bad list item makes the whole value nullopt. Library exceptions are caught at the two public
 * entry points.
 */
#include "engine/save/SaveCodec.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/NumberText.h"

namespace yuki {
namespace {

using Json = nlohmann::json;

Json FloatToJson(float value) {
    // A double holds every float exactly, so widening loses nothing.
    if (std::isfinite(value)) return static_cast<double>(value);
    char bits[16];
    // The buffer needs 11 characters: \"0x\", eight digits and the terminator.
    std::snprintf(bits, sizeof bits, "0x%08x", static_cast<unsigned>(BitCast<std::uint32_t>(value)));
    return bits;
}

Json BoolListToJson(const BoolList& list) {
    Json out = Json::array();
    // Iterating a vector<bool> yields proxy objects; copying into a plain bool makes sure a JSON
    // boolean is stored.
    for (bool b : list) out.push_back(b);
    return out;
}

Json ToJson(const SaveValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, float>) {
                return FloatToJson(v);
            } else if constexpr (std::is_same_v<T, BoolList>) {
                return BoolListToJson(v);
            } else if constexpr (std::is_same_v<T, IntArray>) {
                // Only the numbers are written, so an array and a list give the same text, and the
                // type stored beside it must tell them apart.
                return v.values;
            } else {
                return v;
            }
        },
        value);
}

std::optional<std::int32_t> ReadInt(const Json& j) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // needs its own range check. Reading an unsigned value as int64 first could wrap a huge number
    // into range.
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) return std::nullopt;
        return static_cast<std::int32_t>(u);
    }
    // A number written with a fraction or exponent, such as 1.0, counts as floating point and is
    // refused.
    if (!j.is_number_integer()) return std::nullopt;
    auto i = j.get<std::int64_t>();
    if (i < lo || i > hi) return std::nullopt;
    return static_cast<std::int32_t>(i);
}

std::optional<float> ReadFloatBits(const std::string& text) {
    // The length must be exact, so shortened forms are refused; \"0x7f800000\" reads as positive
    // infinity.
    if (text.size() != 10 || text.compare(0, 2, "0x") != 0) return std::nullopt;
    std::uint32_t bits = 0;
    auto [end, ec] = std::from_chars(text.data() + 2, text.data() + text.size(), bits, 16);
    // from_chars stops at the first character that is not a hex digit, so the end must be checked
    // too: \"0x7f80zz00\" parses four digits and is refused.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return BitCast<float>(bits);
}

std::optional<float> ReadFloat(const Json& j) {
    if (j.is_string()) return ReadFloatBits(j.get_ref<const std::string&>());
    if (!j.is_number()) return std::nullopt;
    auto d = j.get<double>();
    // Converting a double beyond the float range is undefined, so it is refused before the cast.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<bool> ReadBool(const Json& j) {
    if (!j.is_boolean()) return std::nullopt;
    return j.get<bool>();
}

std::optional<std::string> ReadString(const Json& j) {
    if (!j.is_string()) return std::nullopt;
    return j.get<std::string>();
}

// Reads each item with `read`, which may itself read a list, so nested lists use the same code. An
// empty array gives an empty list, not nullopt.
template <class List, class Reader>
std::optional<List> ReadList(const Json& j, Reader read) {
    if (!j.is_array()) return std::nullopt;
    List out;
    out.reserve(j.size());
    for (const Json& item : j) {
        auto v = read(item);
        if (!v) return std::nullopt;
        out.push_back(std::move(*v));
    }
    return out;
}

std::optional<IntList> ReadIntList(const Json& j) { return ReadList<IntList>(j, ReadInt); }
std::optional<StringList> ReadStringList(const Json& j) { return ReadList<StringList>(j, ReadString); }

std::optional<IntPair> ReadIntPair(const Json& j) {
    auto list = ReadIntList(j);
    // A pair is stored as an array of exactly two integers; [1, 2] reads, while [1] and [1, 2, 3]
    // are refused.
    if (!list || list->size() != 2) return std::nullopt;
    return IntPair{(*list)[0], (*list)[1]};
}

template <class T>
std::optional<SaveValue> Wrap(std::optional<T> v) {
    if (!v) return std::nullopt;
    return SaveValue(std::move(*v));
}

// The text alone is ambiguous: [] fits every list type, and [1, 2] is both an IntList and an
// IntArray. The caller's type decides.
std::optional<SaveValue> FromJson(SaveType type, const Json& j) {
    switch (type) {
        case SaveType::Int:
            return Wrap(ReadInt(j));
        case SaveType::Float:
            return Wrap(ReadFloat(j));
        case SaveType::Bool:
            return Wrap(ReadBool(j));
        case SaveType::String:
            return Wrap(ReadString(j));
        case SaveType::IntList:
            return Wrap(ReadIntList(j));
        case SaveType::BoolList:
            return Wrap(ReadList<BoolList>(j, ReadBool));
        case SaveType::StringList:
            return Wrap(ReadStringList(j));
        case SaveType::IntListList:
            return Wrap(ReadList<IntListList>(j, ReadIntList));
        case SaveType::StringListList:
            return Wrap(ReadList<StringListList>(j, ReadStringList));
        case SaveType::IntPairList:
            return Wrap(ReadList<IntPairList>(j, ReadIntPair));
        case SaveType::IntArray: {
            auto list = ReadIntList(j);
            if (!list) return std::nullopt;
            return SaveValue(IntArray{std::move(*list)});
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SaveCodec::Encode(const SaveValue& value) {
    try {
        // dump() throws on a string that is not valid UTF-8, which becomes nullopt here.
        return ToJson(value).dump();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::optional<SaveValue> SaveCodec::Decode(SaveType type, std::string_view json) {
    try {
        // The last argument turns parse exceptions off, so broken text comes back as a discarded
        // value.
        Json j = Json::parse(json, nullptr, false);
        if (j.is_discarded()) return std::nullopt;
        return FromJson(type, j);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace yuki
