#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapRouter.h"
#include "engine/ui/UiTree.h"
#include "game/quiz/QuizBoardParts.h"

namespace yuki::test {

// A canvas in a window of the reference size with a panel in its middle;
// taps go through the engine's tap routing at the cells' laid-out places.
class QuizBoardFixture : public ::testing::Test {
  protected:
    QuizBoardFixture() {
        Time::Reset();
        Log::SetEcho(false);
        Log::Clear();
        auto& rect = panel.AddComponent<RectTransform>();
        rect.sizeDelta = {1000, 1000};
    }
    ~QuizBoardFixture() override { Log::SetEcho(true); }

    // The centre of an object's rectangle on the canvas, after layout.
    Vec2 CentreOf(const GameObject& object) {
        UiTree::Collect(world, Canvas::kReferenceSize);
        return object.GetComponent<RectTransform>()->canvasRect().Center();
    }
    void Tap(const GameObject& object) { router.TapAt(CentreOf(object)); }

    World world;
    GameObject& canvasObject = GameObject::Create("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    GameObject& panel = GameObject::Create("Panel", &canvasObject);
    TapRouter router{world};
};

}  // namespace yuki::test
