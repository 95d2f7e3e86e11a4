/*
 * Checks how local and world placement follow from each other through a parent, and what
 * reparenting and sibling moves change. Positions are small enough to work out by hand and go
 * through ExpectNear, since rotations round.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

namespace yuki {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPlacementComposesParentRotationScaleAndPosition) {
    World world;
    GameObject& p = GameObject::Create("p");
    p.transform().localPosition = {1, 0, 0};
    p.transform().localRotation = Quat::Euler(0, 90, 0);
    p.transform().localScale = {2, 2, 2};
    GameObject& c = GameObject::Create("c", &p);
    c.transform().localPosition = {0, 0, 1};
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and then moved by (1, 0,
    // 0).
    ExpectNear(c.transform().position(), {3, 0, 0});
    ExpectNear(c.transform().forward(), {1, 0, 0});
    // The way back: less the parent's position this is (0, 4, 0), the turn about y leaves it, and
    // halving gives (0, 2, 0).
    c.transform().SetPosition({1, 4, 0});
    ExpectNear(c.transform().localPosition, {0, 2, 0});
    c.transform().SetRotation(Quat::Identity());
    ExpectNear(c.transform().forward(), {0, 0, 1});
}

TEST(Transform, ReparentingKeepsOrMovesWorldPlacement) {
    World world;
    GameObject& a = GameObject::Create("a");
    a.transform().localPosition = {5, 0, 0};
    GameObject& b = GameObject::Create("b");
    b.transform().localPosition = {0, 1, 0};
    // World placement is kept by default, so the local x becomes 0 - 5 = -5.
    b.transform().SetParent(&a.transform());
    ExpectNear(b.transform().position(), {0, 1, 0});
    ExpectNear(b.transform().localPosition, {-5, 1, 0});
    // With false the local position is kept instead, and without a parent it becomes the world
    // position.
    b.transform().SetParent(nullptr, false);
    ExpectNear(b.transform().position(), {-5, 1, 0});
    EXPECT_EQ(world.roots().size(), 2u);
}

TEST(Transform, SiblingOrderAndFindByPath) {
    World world;
    GameObject& root = GameObject::Create("Canvas");
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n, &root);
    Transform& t = root.transform();
    // From a, b, c this gives c, a, b; moving the child now at index 1, a, to the end gives c, b,
    // a.
    t.GetChild(2).SetAsFirstSibling();
    t.GetChild(1).SetAsLastSibling();
    std::string order;
    for (int i = 0; i < t.childCount(); ++i) order += t.GetChild(i).gameObject().name();
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(t.GetChild(1).GetSiblingIndex(), 1);
    GameObject::Create("deep", &t.GetChild(1).gameObject());
    EXPECT_EQ(world.Find("Canvas/b/deep"), &t.GetChild(1).GetChild(0).gameObject());
    EXPECT_EQ(world.Find("Canvas/x/deep"), nullptr);
}

TEST(Transform, MovingUnderInactiveParentDisables) {
    std::vector<std::string> j;
    World world;
    GameObject& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    GameObject& a = GameObject::Create("a");
    a.AddComponent<test::Recorder>(j, "a");
    a.transform().SetParent(&hidden.transform());
    // No Step is needed: the move itself disables the component.
    EXPECT_EQ(j, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:OnDisable"}));
}

}  // namespace
}  // namespace yuki
