/*
 * Builds two object trees, one under a canvas and one under an object called "world", and compares
 * what ControlName returns for each object with a fixed name. Buttons are expected as "ui/" plus
 * their own name, with a number where that is needed, while colliders are expected as their whole
 * path from the root.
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
    GameObject& fishing =
        GameObject::Create("0", &GameObject::Create("Fishing", &GameObject::Create("event", &field)));
    struct Case {
        TapTarget::Kind kind;
        GameObject* object;
        std::string name;
    };
    // Rows made from one template, each with one button of each name: told apart by their row.
    GameObject& rows = GameObject::Create("Content", &canvas);
    // Adds rows until the asked index exists, so rowButton(0) makes one row and rowButton(2) then
    // makes two more. Each button is the sole child of its own "Buttons" object, so the 0 and 2 at
    // the end of the expected names can't come from its place among its siblings.
    auto rowButton = [&rows](int row) -> GameObject& {
        while (static_cast<int>(rows.children().size()) <= row) {
            GameObject& made = GameObject::Create("HintRow", &rows);
            GameObject::Create("Hint1Button", &GameObject::Create("Buttons", &made));
        }
        return *rows.children()[row]->children()[0]->children()[0];
    };
    GameObject& firstRow = rowButton(0);
    GameObject& thirdRow = rowButton(2);
    // Every object exists before the first name is asked for, so the two "Row" buttons are both
    // there when they are numbered 0 and 1. "Slot3" splits into Slot/3, but "7", all digits, stays
    // whole.
    const std::vector<Case> cases = {
        {TapTarget::Kind::Button, &firstRow, "ui/Hint1Button/0"},
        {TapTarget::Kind::Button, &thirdRow, "ui/Hint1Button/2"},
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
