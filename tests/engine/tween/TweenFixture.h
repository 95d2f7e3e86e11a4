#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace yuki::test {

constexpr double kFrame = 1.0 / 30.0;

class TweenFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Random::Seed(7);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }

    World world;
    Tweens& tweens = Tweens::Of(world);
    GameObject& object = GameObject::Create("object");
    Transform& transform = object.transform();
};

}  // namespace yuki::test
