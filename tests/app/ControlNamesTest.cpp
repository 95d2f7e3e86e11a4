/*
 * Builds a small tree of game objects and checks the name ControlName gives each tap target, the
 * name by which scripts address it.
 */
#include <gtest/gtest.h>

#include "app/ControlNames.h"
#include "engine/core/World.h"

namespace yuki {
namespace {

TEST(ControlNames, ButtonsByNameAndWorldTargetsByPath) {
    World world;
    GameObject& canvas = GameObject::Create("MainUICanvas");
    GameObject& bar = GameObject::Create("ItemBox", &canvas);
    GameObject& list = GameObject::Create("Rows", &canvas);
    GameObject& field = GameObject::Create("8", &GameObject::Create("world"));
    // Built from the inside out: event under 8, Fishing under event, then 0, which gives the path
    // world/8/event/Fishing/0.
    GameObject& fishing =
        GameObject::Create("0", &GameObject::Create("Fishing", &GameObject::Create("event", &field)));
    struct Case {
        TapTarget::Kind kind;
        GameObject* object;
        std::string name;
    };
    // Button names leave out the parents. A number at the end of a name becomes its own part, so
    // Slot3 gives Slot/3, while a bare 7 stays whole. The two Rows share a name and a parent and
    // are told apart by order; a braced list is evaluated left to right, so the first one created
    // is Row/0.
    const std::vector<Case> cases = {
        {TapTarget::Kind::Button, &GameObject::Create("TurnRight", &canvas), "ui/TurnRight"},
        {TapTarget::Kind::Button, &GameObject::Create("Slot3", &bar), "ui/Slot/3"},
        {TapTarget::Kind::Button, &GameObject::Create("7", &bar), "ui/7"},
        {TapTarget::Kind::Button, &GameObject::Create("Row", &list), "ui/Row/0"},
        {TapTarget::Kind::Button, &GameObject::Create("Row", &list), "ui/Row/1"},
        {TapTarget::Kind::Collider, &fishing, "world/8/event/Fishing/0"},
        {TapTarget::Kind::Collider, &GameObject::Create("9", &GameObject::Create("move", &field)),
         "world/8/move/9"},
    };
    for (const auto& c : cases) EXPECT_EQ(ControlName(TapTarget{c.kind, "", {}, c.object}), c.name);
}

}  // namespace
}  // namespace yuki
