#include "app/ControlNames.h"

#include <cctype>

#include "engine/ui/ObjectPath.h"

namespace yuki {
namespace {

// "Slot3" -> "Slot/3"; a name that is all digits or has no trailing number stays as it is.
std::string SplitTrailingNumber(const std::string& name) {
    std::size_t cut = name.size();
    while (cut > 0 && std::isdigit(static_cast<unsigned char>(name[cut - 1]))) --cut;
    if (cut == 0 || cut == name.size()) return name;
    return name.substr(0, cut) + "/" + name.substr(cut);
}

// Among the siblings with this object's name: its place and how many there are.
std::pair<int, int> PlaceAmongNamesakes(const GameObject& object) {
    if (!object.parent()) return {0, 1};
    int place = 0, count = 0;
    for (const auto& sibling : object.parent()->children()) {
        if (sibling->name() != object.name()) continue;
        if (sibling.get() == &object) place = count;
        ++count;
    }
    return {place, count};
}

}  // namespace

std::string ControlName(const TapTarget& target) {
    if (target.kind == TapTarget::Kind::Collider)
        return target.object ? ObjectPath(*target.object) : target.path;
    if (!target.object) return "ui/" + target.path;
    std::string name = "ui/" + SplitTrailingNumber(target.object->name());
    // A button among namesakes is told apart by its place; one of a kind inside rows made from one
    // template (the hint list's), by its row's place, hidden rows counted, so a row keeps its number.
    for (const GameObject* object = target.object; object; object = object->parent()) {
        auto [place, count] = PlaceAmongNamesakes(*object);
        if (count > 1) return name + "/" + std::to_string(place);
    }
    return name;
}

}  // namespace yuki
