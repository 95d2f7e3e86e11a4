#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/inventory/ZoomTouchInput.h"
#include "game/inventory/ZoomedObjectRotater.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using Type = InputEvent::Type;

InputEvent Pointer(Type type, int id, Vec2 at) {
    InputEvent e;
    e.type = type;
    e.pointerId = id;
    e.position = at;
    return e;
}

bool Near(Vec3 a, Vec3 b) { return Distance(a, b) < 1e-4f; }
bool Near(Quat a, Quat b) { return Angle(a, b) < 0.01f; }

// A zoomed item turned about a tilted pivot it is held off from, as in the view.
class Rotater : public ::testing::Test {
  protected:
    Rotater() {
        Time::Reset();
        ZoomTouchInput::Reset();
        GameObject& pivot = GameObject::Create("ZoomPoint");
        pivot.transform().localPosition = {1, 2, 3};
        pivot.transform().localRotation = Quat::Euler(20, 35, 0);
        GameObject& item = GameObject::Create("Item", &pivot);
        item.transform().localPosition = {0.1f, 0.05f, 0};
        item.transform().localScale = {2, 2, 2};
        rotater = &item.AddComponent<ZoomedObjectRotater>();
        rotater->baseTranseform = &pivot.transform();
        rotater->sensitivity_rotation = 1;
        rotater->sensitivity_scale = 200;
        rotater->vMin = 0.5f;
        rotater->vMax = 2;
        Frame({});
        startPosition = Item().position();
        startRotation = Item().rotation();
    }
    ~Rotater() override { ZoomTouchInput::Reset(); }

    // One frame with these pointer events arriving in it.
    void Frame(const std::vector<InputEvent>& events) {
        world.BeginFrame(test::kFrame);
        for (const InputEvent& e : events) ZoomTouchInput::Handle(e);
        world.Update();
        world.EndOfFrame();
    }
    Transform& Item() { return rotater->transform(); }
    Quat PivotRotation() { return rotater->baseTranseform->rotation(); }

    World world;
    ZoomedObjectRotater* rotater = nullptr;
    Vec3 startPosition;
    Quat startRotation;
};

TEST_F(Rotater, EachTurnIsFortyFiveDegreesAboutThePivotAndEightComeBack) {
    struct Case {
        bool right;
        Vec3 pivotAxis;
    };
    for (Case c : {Case{true, {0, 0, -1}}, Case{false, {0, 0, 1}}}) {
        auto turn = [&] { c.right ? rotater->TurnRightItemPosZ() : rotater->TurnLeftItemPosZ(); };
        Vec3 pivot = rotater->baseTranseform->position();
        Quat step = Quat::AngleAxis(45, PivotRotation() * c.pivotAxis);
        turn();
        EXPECT_NEAR(Angle(startRotation, Item().rotation()), 45, 0.01f);
        EXPECT_TRUE(Near(Item().rotation(), step * startRotation));
        EXPECT_TRUE(Near(Item().position(), pivot + step * (startPosition - pivot)));
        for (int i = 1; i < 8; ++i) turn();
        EXPECT_TRUE(Near(Item().position(), startPosition));
        EXPECT_TRUE(Near(Item().rotation(), startRotation));
    }
}

// The turn-over shows the back about the pivot's upright axis in one step, and a second brings the front.
TEST_F(Rotater, TurningOverIsHalfATurnAboutTheUprightAxis) {
    Vec3 pivot = rotater->baseTranseform->position();
    Quat half = Quat::AngleAxis(180, PivotRotation() * Vec3{0, 1, 0});
    rotater->TurnOverItem();
    EXPECT_TRUE(Near(Item().rotation(), half * startRotation));
    EXPECT_TRUE(Near(Item().position(), pivot + half * (startPosition - pivot)));
    rotater->TurnOverItem();
    EXPECT_TRUE(Near(Item().position(), startPosition));
    EXPECT_TRUE(Near(Item().rotation(), startRotation));
}

TEST_F(Rotater, AHeldDragTurnsEveryFrameByItsDistanceFromThePress) {
    struct Case {
        Vec2 offset;     // window pixels from the press point; y grows downwards
        Vec3 pivotAxis;  // the turn's axis in the pivot's frame
    };
    for (Case c : {Case{{100, 0}, {0, -1, 0}}, Case{{0, -100}, {1, 0, 0}}}) {
        SCOPED_TRACE(c.offset.x);
        Quat before = Item().rotation();
        Vec2 press{540, 900};
        Frame({Pointer(Type::PointerDown, 1, press)});
        EXPECT_TRUE(Near(Item().rotation(), before));
        Frame({Pointer(Type::PointerMove, 1, press + c.offset)});
        Frame({});
        Frame({});
        // Three held frames at 100 pixels with sensitivity 1: three degrees.
        EXPECT_TRUE(Near(Item().rotation(), Quat::AngleAxis(3, PivotRotation() * c.pivotAxis) * before));
        Frame({Pointer(Type::PointerMove, 1, press)});
        Quat back = Item().rotation();
        Frame({});
        EXPECT_TRUE(Near(Item().rotation(), back));  // back at the press point it rests
        Frame({Pointer(Type::PointerUp, 1, press + c.offset)});
        Frame({});
        EXPECT_TRUE(Near(Item().rotation(), back));  // lifted, it rests
    }
}

TEST_F(Rotater, PinchScalesByTheChangeOfDistanceWithinItsBounds) {
    struct Case {
        float start;                 // the fingers' distance when the second one goes down
        std::vector<float> spreads;  // their distance at each later step
        float v;
    };
    // Sensitivity 200: each 100 pixels of spreading adds 0.5; a bound keeps the clamped value.
    for (Case c : {Case{100, {120, 150}, 1.25f}, Case{100, {300, 500}, 2}, Case{100, {300, 500, 400}, 1.5f},
                   Case{300, {100}, 0.5f}, Case{300, {100, 200}, 1}}) {
        SCOPED_TRACE(c.v);
        rotater->v = 1;
        Frame(
            {Pointer(Type::PointerDown, 1, {200, 900}), Pointer(Type::PointerDown, 2, {200 + c.start, 900})});
        for (float spread : c.spreads) Frame({Pointer(Type::PointerMove, 2, {200 + spread, 900})});
        EXPECT_FLOAT_EQ(rotater->v, c.v);
        EXPECT_TRUE(Near(Item().localScale, Vec3{2 * c.v, 2 * c.v, 2 * c.v}));
        EXPECT_TRUE(Near(Item().rotation(), startRotation));  // two fingers never turn it
        Frame({Pointer(Type::PointerUp, 1, {200, 900}), Pointer(Type::PointerUp, 2, {200, 900})});
    }
}

TEST_F(Rotater, TheFingerLeftAfterAPinchDoesNotSpinTheItem) {
    Frame({Pointer(Type::PointerDown, 1, {200, 900})});
    Frame({Pointer(Type::PointerDown, 2, {600, 900})});
    Frame({Pointer(Type::PointerMove, 1, {100, 900}), Pointer(Type::PointerMove, 2, {700, 900})});
    Frame({Pointer(Type::PointerUp, 2, {700, 900})});
    Quat after = Item().rotation();
    Frame({});
    Frame({});
    // Resting 100 pixels from where it first went down, it still starts a drag of its own.
    EXPECT_TRUE(Near(Item().rotation(), after));
}

}  // namespace
}  // namespace yuki
