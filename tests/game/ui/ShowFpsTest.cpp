/*
 * Checks that the frame rate is counted over intervals of at least half a second of real time, and
 * that the component styles and fills the text on its own object. Frames are stepped by hand, so
 * each expected rate is a frame count divided by a known time.
 */
#include "game/ui/ShowFps.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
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
    // Three of these steps reach only 0.45 s; the fourth passes the half second and closes the
    // interval.
    StepFrames(4, 0.15f);  // 0.6 s of real time: the interval of half a second is over
    EXPECT_NEAR(fps->fps(), 5.f / 0.6f, 0.01f);
    for (int i = 0; i < 2; ++i) Step(0.f, 0.3f);  // game time stopped, real time runs
    EXPECT_NEAR(fps->fps(), 2.f / 0.6f, 0.01f) << "measured on real time, whatever the game's time scale";
}

TEST_F(ShowFpsTest, TheStyleIsMadeAtStartAndShowsTheRateOnTheObjectsText) {
    Engine::GameObject* go = Engine::GameObject::Create("Fps");
    auto* text = go->AddComponent<Engine::Text>();
    // Size and colour start out different from the component's style, so the later checks prove
    // they were overwritten.
    text->SetFontSize(14);
    text->SetColor(Engine::Color::Black());
    ShowFps* fps = go->AddComponent<ShowFps>();
    EXPECT_EQ(fps->style().fontSize, 0) << "nothing before the component starts";
    StepFrames(1, 0.1f);
    EXPECT_EQ(fps->style().fontSize, 36);
    EXPECT_EQ(fps->style().textColor, Engine::Color::White());
    EXPECT_EQ(text->GetFontSize(), 36);
    EXPECT_EQ(text->GetColor(), Engine::Color::White());
    EXPECT_EQ(text->GetText(), "") << "no rate before the first interval ends";
    StepFrames(3, 0.2f);  // 4 frames over 0.6 s
    EXPECT_NEAR(fps->fps(), 4.f / 0.6f, 0.01f);
    // The text rounds to one decimal: 4 / 0.6 = 6.67 becomes 6.7.
    EXPECT_EQ(text->GetText(), "FPS:6.7");
}

}  // namespace
}  // namespace Fenmark::Game::Testing
