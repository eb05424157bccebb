/*
 * Drives a decaying swing on a target object separate from the one carrying the animation. The
 * angle is a sine whose amplitude shrinks at a steady rate, and the swing ends with one OnFinish
 * call when the amplitude is used up. The tests configure with SetSwing, begin with StartAction
 * and then step frames, reading the target's z rotation.
 */
#include "framework/ui/CircleRotateAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class CircleRotateAnimTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Go = Engine::GameObject::Create("Bell");
        m_Target = Engine::GameObject::Create("Clapper")->GetTransform();
        m_Anim = m_Go->AddComponent<Halvern::CircleRotateAnim>();
        m_Anim->SetTarget(m_Target);
        m_Anim->OnFinish = [this] { ++m_Finished; };
    }
    // Signed z angle of the target in (-180, 180].
    float Angle() const {
        const float z = m_Target->GetLocalEulerAngles().z;
        // Brings a left swing below zero: 350 degrees reads as -10.
        return z > 180.f ? z - 360.f : z;
    }
    Engine::GameObject* m_Go = nullptr;
    Engine::Transform* m_Target = nullptr;
    Halvern::CircleRotateAnim* m_Anim = nullptr;
    int m_Finished = 0;
};

TEST_F(CircleRotateAnimTest, SwingDiesDownAfterAmplitudeOverDecayAndReportsOnce) {
    m_Anim->SetSwing(45.f, 10.f, 90.f, false);
    m_Anim->StartAction();
    float elapsed = 0.f;
    float largest = 0.f;
    // The 10 s limit ends the loop if the finish report never comes. The swing itself should last
    // 45 / 10 = 4.5 s.
    while (m_Finished == 0 && elapsed < 10.f) {
        Step(0.05f);
        elapsed += 0.05f;
        largest = std::max(largest, std::abs(Angle()));
    }
    EXPECT_EQ(m_Finished, 1);
    EXPECT_NEAR(elapsed, 4.5f, 0.11f);
    EXPECT_GT(largest, 5.f);
    // The full 45 degrees are never reached: the sine first peaks after about 1 s, when decay has
    // already brought the amplitude down to about 35.
    EXPECT_LT(largest, 45.f);
    StepFrames(10, 0.05f);
    EXPECT_EQ(m_Finished, 1);
}

TEST_F(CircleRotateAnimTest, AngleFollowsTheDecayingSine) {
    // Phase 90 deg/s and decay 10 deg/s at 0.1 s frames: swing step k writes (45 - k) x sin(9k deg).
    m_Anim->SetSwing(45.f, 10.f, 90.f, false);
    m_Anim->StartAction();
    float angles[12];
    for (float& a : angles) {
        Step(0.1f);
        a = Angle();
    }
    // The first step may run on the starting frame or the next one; one offset must fit every frame.
    bool fits = false;
    for (int offset = -1; offset <= 1 && !fits; ++offset) {
        fits = true;
        for (int i = 0; i < 12; ++i) {
            // The offset shifts the whole curve by whole frames. With offset 0, frame 10 expects
            // (45 - 10) x sin(90 deg) = 35.
            const int k = i + offset;
            const float expected = k < 0 ? 0.f : (45.f - static_cast<float>(k)) * std::sin(9.f * static_cast<float>(k) * 3.1415927f / 180.f);
            if (std::abs(angles[i] - expected) > 0.05f) fits = false;
        }
    }
    EXPECT_TRUE(fits) << angles[0] << " " << angles[1] << " " << angles[5];
}

TEST_F(CircleRotateAnimTest, RandomOptionKeepsItsFloors) {
    // Both values lie below the floors of 5 and 2, so a draw that skipped them would show; twenty
    // starts cover the randomness.
    m_Anim->SetSwing(1.f, 0.5f, 10.f, true);
    for (int i = 0; i < 20; ++i) {
        m_Anim->StartAction();
        EXPECT_GE(m_Anim->GetCurrentMaxOffsetAngle(), 5.f);
        EXPECT_GE(m_Anim->GetCurrentDecalFactor(), 2.f);
    }
}

TEST_F(CircleRotateAnimTest, RestartReturnsToRestAndDestroyedTargetIsSafe) {
    m_Anim->SetSwing(45.f, 10.f, 90.f, false);
    m_Anim->StartAction();
    StepFrames(10, 0.1f);
    EXPECT_GT(std::abs(Angle()), 1.f);
    m_Anim->StartAction();  // phase 0: the first swing step puts the target back at rest
    EXPECT_NEAR(Angle(), 0.f, 0.01f);
    Engine::Object::Destroy(m_Target->GetGameObject());
    // Six seconds outlast the 4.5 s swing, so the end is still reported without a target. The
    // count of 1 also shows that the swing cut off by the restart did not report.
    StepFrames(60, 0.1f);
    EXPECT_EQ(m_Finished, 1);
}

}  // namespace
