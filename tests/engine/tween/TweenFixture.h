/*
 * Gives each tween test its own world with the world's tween service and one object to move, and
 * resets the clock and the random seed so that frame numbers and shakes repeat.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Frames.h"

namespace yuki::test {

class TweenFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Random::Seed(7);
    }
    void Frames(int n) { StepFrames(world, n); }

    // Declared first because members are built in order, and the references below need an existing
    // world.
    World world;
    Tweens& tweens = Tweens::Of(world);
    GameObject& object = GameObject::Create("object");
    Transform& transform = object.transform();
};

}  // namespace yuki::test
