/*
 * Checks that enabling the component starts an endless z rotation and that destroying its object
 * ends it. At 4 s a turn, ten steps of 0.1 s make a quarter turn: 90 degrees with the clockwise
 * flag, or -90, read back as 270, without it.
 */
#include "framework/ui/RotateForever.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class RotateForeverTest : public Engine::Testing::EngineTest {};

TEST_F(RotateForeverTest, TurnsOnEveryEnablingAndStopsWithItsObject) {
    const struct {
        bool clockwise;
        float quarter;  // z angle after a quarter turn, read back in [0, 360)
    } cases[] = {{true, 90.f}, {false, 270.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clockwise);
        Engine::GameObject* go = Engine::GameObject::Create("Sun");
        // Kept inactive so that enabling, which starts the tween, comes after the duration and
        // direction are set.
        go->SetActive(false);
        auto* rotate = go->AddComponent<Halvern::RotateForever>();
        rotate->SetDuration(4.f);
        rotate->SetClockwise(c.clockwise);
        go->SetActive(true);
        StepFrames(10, 0.1f);
        EXPECT_NEAR(go->GetTransform()->GetLocalEulerAngles().z, c.quarter, 0.5f);
        EXPECT_EQ(Engine::TweenManager::Get().GetActiveCount(), 1);
        go->SetActive(false);
        go->SetActive(true);  // one more tween; the first goes on
        EXPECT_EQ(Engine::TweenManager::Get().GetActiveCount(), 2);
        Engine::Object::Destroy(go);
        // Two frames let the destruction take effect; the count must be back at 0 for the next
        // case to find exactly 1.
        StepFrames(2);
        EXPECT_EQ(Engine::TweenManager::Get().GetActiveCount(), 0);
    }
}

}  // namespace
