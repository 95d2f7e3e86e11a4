/*
 * Turns JSON text into nodes that know their value, file name and slash-separated place, so that a
 * fault can be reported as one line. LoadFile hands the bytes to Parse, which makes the root; Find
 * and At make the children and pass the shared document on. The readers without a key check the
 * kind before converting, and those with a key go through Find, so a fallback stands in only for a
 * missing field.
 */
#include "engine/content/ContentNode.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace yuki {

// Keeps a bare pointer and no document: whoever calls this directly must keep the JSON alive as
// long as the node. Parse, Find and At set _document afterwards.
ContentNode::ContentNode(const nlohmann::json& value, std::shared_ptr<const std::string> file,
                         std::string place)
    : _value(&value), _file(std::move(file)), _place(std::move(place)) {}

namespace {

// Where a parse stopped, as an editor counts it: "line 3, column 14".
std::string LineAndColumn(const std::string& text, std::size_t byte) {
    std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // UTF-8 continuation bytes (10xxxxxx) add no column, so a two-byte letter counts once.
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

ContentNode ContentNode::Parse(const std::string& text, const std::string& fileName) {
    auto document = std::make_shared<nlohmann::json>();
    try {
        *document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(fileName + ": " + LineAndColumn(text, error.byte) + ": not valid JSON");
    }
    auto file = std::make_shared<const std::string>(fileName);
    ContentNode root(*document, file, "");
    // Moving the shared pointer leaves the JSON where it is, so the root's bare pointer stays
    // good.
    root._document = std::move(document);
    return root;
}

ContentNode ContentNode::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

void ContentNode::Fail(const std::string& reason) const {
    // The root's place is empty and is shown as "/"; the third entry of a list "rooms" reads
    // "/rooms/2".
    throw ContentError(*_file + ": " + (_place.empty() ? "/" : _place) + ": " + reason);
}

void ContentNode::CheckFields(std::initializer_list<std::string_view> known) const {
    if (!_value->is_object()) Fail("expected an object");
    for (const auto& item : _value->items())
        if (std::find(known.begin(), known.end(), item.key()) == known.end())
            Fail("unknown field \"" + item.key() + "\"");
}

ContentNode ContentNode::operator[](std::string_view key) const {
    auto found = Find(key);
    if (!found) Fail("missing field \"" + std::string(key) + "\"");
    return *found;
}

std::optional<ContentNode> ContentNode::Find(std::string_view key) const {
    // A field holding null still counts as found, so the typed readers fail on it and give no
    // fallback.
    if (!_value->is_object()) Fail("expected an object");
    auto it = _value->find(key);
    if (it == _value->end()) return std::nullopt;
    ContentNode child(*it, _file, _place + "/" + std::string(key));
    child._document = _document;
    return child;
}

// Unlike Find, this answers false on a value that is not an object.
bool ContentNode::Has(std::string_view key) const { return _value->is_object() && _value->contains(key); }

ContentNode ContentNode::At(std::size_t index) const {
    if (!_value->is_array()) Fail("expected a list");
    if (index >= _value->size()) Fail("no entry " + std::to_string(index));
    ContentNode child((*_value)[index], _file, _place + "/" + std::to_string(index));
    child._document = _document;
    return child;
}

std::size_t ContentNode::size() const {
    if (!_value->is_array()) Fail("expected a list");
    return _value->size();
}

void ContentNode::Each(const std::function<void(const ContentNode&)>& visit) const {
    for (std::size_t i = 0; i < size(); ++i) visit(At(i));
}

std::string ContentNode::String() const {
    if (!_value->is_string()) Fail("expected a string");
    return _value->get<std::string>();
}

bool ContentNode::Bool() const {
    if (!_value->is_boolean()) Fail("expected true or false");
    return _value->get<bool>();
}

std::int32_t ContentNode::Int() const {
    // 3.0 is refused too, since the parser holds it as a floating-point number.
    if (!_value->is_number_integer()) Fail("expected a whole number");
    // Read wide first, so that 2147483648 fails the range check before the narrowing could change
    // it.
    auto v = _value->get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) Fail("number out of range");
    return static_cast<std::int32_t>(v);
}

float ContentNode::Float() const {
    // Whole numbers pass as well, so 2 reads as 2.0.
    if (!_value->is_number()) Fail("expected a number");
    return _value->get<float>();
}

std::vector<std::string> ContentNode::Strings() const {
    std::vector<std::string> out;
    Each([&](const ContentNode& n) { out.push_back(n.String()); });
    return out;
}

std::string ContentNode::String(std::string_view key, std::string fallback) const {
    auto n = Find(key);
    return n ? n->String() : fallback;
}

bool ContentNode::Bool(std::string_view key, bool fallback) const {
    auto n = Find(key);
    return n ? n->Bool() : fallback;
}

std::int32_t ContentNode::Int(std::string_view key, std::int32_t fallback) const {
    auto n = Find(key);
    return n ? n->Int() : fallback;
}

float ContentNode::Float(std::string_view key, float fallback) const {
    auto n = Find(key);
    return n ? n->Float() : fallback;
}

}  // namespace yuki
