#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace yuki::test {

// A world with one canvas in a window of the reference size, and a quick way
// to put widgets at fixed rectangles of it.
class UiFixture : public ::testing::Test {
  protected:
    UiFixture() { Time::Reset(); }

    // An object at `r` (canvas units, top-left origin) of its parent.
    GameObject& Widget(const char* name, Rect r, GameObject* parent = nullptr) {
        GameObject& o = GameObject::Create(name, parent ? parent : &canvasObject);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = r.position();
        rt.sizeDelta = r.size();
        return o;
    }
    GameObject& Panel(const char* name, Rect r, GameObject* parent = nullptr) {
        GameObject& o = Widget(name, r, parent);
        o.AddComponent<Image>();
        return o;
    }

    World world;
    GameObject& canvasObject = GameObject::Create("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
};

inline void ExpectRect(const Rect& actual, const Rect& expected, const char* note = "") {
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << note;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << note;
    EXPECT_NEAR(actual.width, expected.width, kTolerance) << note;
    EXPECT_NEAR(actual.height, expected.height, kTolerance) << note;
}

}  // namespace yuki::test
