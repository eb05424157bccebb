#include "game/ui/ShowFps.h"

#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace Fenmark::Game::Testing {
namespace {

class ShowFpsTest : public Engine::Testing::EngineTest {};

TEST_F(ShowFpsTest, TheRateIsTheFramesOfEachIntervalOverItsRealTime) {
    Engine::GameObject* go = Engine::GameObject::Create("Fps");
    ShowFps* fps = go->AddComponent<ShowFps>();
    StepFrames(1, 0.15f);  // the start takes the time; its frame counts
    EXPECT_EQ(fps->fps(), 0.f) << "nothing measured before the first interval ends";
    StepFrames(4, 0.15f);  // 0.6 s of real time: the interval of half a second is over
    EXPECT_NEAR(fps->fps(), 5.f / 0.6f, 0.01f);
    for (int i = 0; i < 2; ++i) Step(0.f, 0.3f);  // game time stopped, real time runs
    EXPECT_NEAR(fps->fps(), 2.f / 0.6f, 0.01f) << "measured on real time, whatever the game's time scale";
}

}  // namespace
}  // namespace Fenmark::Game::Testing
