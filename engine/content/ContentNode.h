#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace yuki {

// The first fault found in authored content: where and why, as one line.
class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A place in a content file. Reading a missing field or a value of the wrong
// kind throws a ContentError naming file, place and reason; the loader turns it
// into the one line that stops start-up.
class ContentNode {
  public:
    ContentNode(const nlohmann::json& value, std::shared_ptr<const std::string> file, std::string place);

    static ContentNode Parse(const std::string& text, const std::string& fileName);
    static ContentNode LoadFile(const std::string& path);

    ContentNode operator[](std::string_view key) const;
    std::optional<ContentNode> Find(std::string_view key) const;
    bool Has(std::string_view key) const;
    ContentNode At(std::size_t index) const;
    std::size_t size() const;
    bool isArray() const { return _value->is_array(); }
    void Each(const std::function<void(const ContentNode&)>& visit) const;

    std::string String() const;
    bool Bool() const;
    std::int32_t Int() const;
    float Float() const;
    std::vector<std::string> Strings() const;

    // Optional fields with their defaults.
    std::string String(std::string_view key, std::string fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::int32_t Int(std::string_view key, std::int32_t fallback) const;
    float Float(std::string_view key, float fallback) const;

    const std::string& place() const { return _place; }
    const std::string& file() const { return *_file; }
    const nlohmann::json& json() const { return *_value; }
    [[noreturn]] void Fail(const std::string& reason) const;
    // An object holding no fields but these: a misspelt optional field would otherwise drop its content
    // without a word.
    void CheckFields(std::initializer_list<std::string_view> known) const;

  private:
    const nlohmann::json* _value;
    std::shared_ptr<const std::string> _file;
    // Keeps a parsed document alive for the nodes made from it.
    std::shared_ptr<const nlohmann::json> _document;
    std::string _place;
};

}  // namespace yuki
