/*
 * Checks camera shakes from start to finish: fading in, holding, fading out and leaving the camera
 * where it stood. Each test starts shakes on the shaker, steps the world frame by frame and
 * compares the camera's displacement with the offsets of the shakes. The returned handles stay
 * usable after the shaker drops a shake or is destroyed, so the tests read states from them to the
 * end. Times are given in seconds and turned into frames of a sixtieth, with some frames to spare
 * for rounding.
 */
#include "engine/effects/CameraShaker.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "tests/engine/scene/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Engine::Testing {
namespace {

constexpr float kFrame = 1.f / 60.f;

// A battle camera under its rig, standing at (0, 1, -10) with the shaker on it.
class CameraShakerTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameObject* rig = GameObject::Create("CameraRig");
        m_Camera = GameObject::Create("GameCamera", rig->GetTransform());
        m_Camera->GetTransform()->SetLocalPosition({0.f, 1.f, -10.f});
        m_Camera->AddComponent<Camera>();
        m_Shaker = m_Camera->AddComponent<CameraShaker>();
    }
    // Measured from the resting place that SetUp gives the camera, so the two positions have to be
    // changed together. Zero means the shaker has put the camera back.
    [[nodiscard]] Vector3 Displacement() const { return m_Camera->GetTransform()->GetLocalPosition() - Vector3{0.f, 1.f, -10.f}; }
    static float Largest(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

    GameObject* m_Camera = nullptr;
    CameraShaker* m_Shaker = nullptr;
};

TEST_F(CameraShakerTest, AOneOffShakeStaysWithinItsMagnitudeFadesOutAndPutsTheCameraBack) {
    struct Case {
        const char* name;
        float magnitude, roughness, fadeIn, fadeOut;
    };
    const Case cases[] = {
        {"a hit: fades of 0.2 s each way", 0.1f, 5.f, 0.2f, 0.2f},
        {"at full strength at once", 1.f, 10.f, 0.f, 0.5f},
        {"stopping dead after its fade-in", 0.5f, 2.f, 0.3f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a new camera and shaker for each row, so that no offset or leftover shake from
        // the row before reaches this one.
        SetUp();
        CameraShaker::Shake shake = m_Shaker->ShakeOnce(c.magnitude, c.roughness, c.fadeIn, c.fadeOut);
        ASSERT_NE(shake, nullptr);
        EXPECT_EQ(shake->GetPositionInfluence(), m_Shaker->GetDefaultPosInfluence());
        // Magnitude is scaled by the position influence, so a shake of 0.1 may move the camera by
        // 0.015 on an axis. The small extra absorbs float rounding.
        const float bound = c.magnitude * 0.15f + 1e-5f;  // the default position influence
        const float total = c.fadeIn + c.fadeOut;
        float largest = 0.f;
        int frames = 0;
        // The cap of 600 frames, ten seconds, turns a shake that doesn't end into a failed check
        // instead of a hang.
        while (shake->IsShaking() && frames < 600) {
            Step(kFrame);
            ++frames;
            EXPECT_LE(Largest(Displacement()), bound);
            EXPECT_LE(Largest(m_Shaker->GetRotationOffset()), c.magnitude + 1e-5f);
            largest = std::max(largest, Largest(Displacement()));
        }
        EXPECT_GT(largest, 0.f) << "it shook";
        // Without a hold the length is the sum of both fades: 0.2 s and 0.2 s make 24 frames, with
        // two frames allowed either way.
        EXPECT_NEAR(static_cast<float>(frames) * kFrame, total, 2.f * kFrame) << "it lasts its two fades";
        EXPECT_EQ(shake->GetState(), CameraShakeInstance::State::kInactive);
        EXPECT_EQ(Displacement(), Vector3::Zero()) << "back at rest";
        EXPECT_EQ(m_Camera->GetTransform()->GetLocalEulerAngles(), Vector3::Zero());
        Step(kFrame);
        EXPECT_TRUE(m_Shaker->GetShakes().empty()) << "a finished one-off is dropped";
    }
}

TEST_F(CameraShakerTest, ShakesInTheSameFrameAddUp) {
    CameraShaker::Shake a = m_Shaker->ShakeOnce(0.1f, 5.f, 0.2f, 0.2f);
    CameraShaker::Shake b = m_Shaker->ShakeOnce(0.1f, 5.f, 0.2f, 0.2f);
    CameraShaker::Shake c = m_Shaker->ShakeOnce(0.3f, 8.f, 0.1f, 0.5f);
    c->SetPositionInfluence({0.f, 0.f, 0.f});  // this one only turns the camera, about z
    c->SetRotationInfluence({0.f, 0.f, 2.f});
    bool differ = false;
    for (int i = 0; i < 20; ++i) {
        Step(kFrame);
        // Offsets add up without a limit on the sum, so several shakes together may exceed the
        // bound of any single one.
        const Vector3 sum = a->GetPositionOffset() + b->GetPositionOffset() + c->GetPositionOffset();
        const Vector3 turn = a->GetRotationOffset() + b->GetRotationOffset() + c->GetRotationOffset();
        EXPECT_EQ(m_Shaker->GetPositionOffset(), sum);
        EXPECT_EQ(m_Shaker->GetRotationOffset(), turn);
        // Compared with a tolerance, since the offset was added to the resting position and then
        // subtracted again, which loses a few bits.
        EXPECT_NEAR(Displacement().x, sum.x, 1e-5f);
        EXPECT_NEAR(Displacement().y, sum.y, 1e-5f);
        EXPECT_EQ(c->GetPositionOffset(), Vector3::Zero());
        EXPECT_EQ(c->GetRotationOffset().x, 0.f);
        // Gathered over all the frames, because two separate jitters may happen to meet in one of
        // them.
        differ = differ || a->GetPositionOffset() != b->GetPositionOffset();
    }
    EXPECT_TRUE(differ) << "two shakes of one strength still jitter their own ways";
}

TEST_F(CameraShakerTest, ASustainedShakeHoldsUntilFadedOutAndStaysUntilItMayBeDropped) {
    CameraShaker::Shake shake = m_Shaker->StartShake(1.f, 5.f, 0.2f);
    EXPECT_EQ(shake->GetState(), CameraShakeInstance::State::kFadingIn);
    // One second, far beyond the fade-in of 0.2 s, to show that a sustained shake doesn't end by
    // itself.
    for (int i = 0; i < 60; ++i) Step(kFrame);
    EXPECT_EQ(shake->GetState(), CameraShakeInstance::State::kSustained);
    EXPECT_FLOAT_EQ(shake->GetCurrentFade(), 1.f);

    // New strength and a new fade-in, as a second start of the sustained shake does.
    shake->SetMagnitude(0.5f);
    // The fade already stands at 1, so there is nothing left to fade in, and the shake doesn't
    // drop back to an earlier state.
    shake->StartFadeIn(0.1f);
    EXPECT_EQ(shake->GetState(), CameraShakeInstance::State::kSustained) << "already at full strength";

    shake->StartFadeOut(0.3f);
    // 24 frames are 0.4 s, enough for the fade-out of 0.3 s to finish.
    for (int i = 0; i < 24; ++i) Step(kFrame);
    EXPECT_EQ(shake->GetState(), CameraShakeInstance::State::kInactive);
    EXPECT_EQ(Displacement(), Vector3::Zero());
    EXPECT_EQ(m_Shaker->GetShakes().size(), 1u) << "kept while it may start again";
    // Works on the same handle because the shaker still holds the inactive shake and goes on
    // updating it.
    shake->StartFadeIn(0.2f);
    Step(kFrame);
    EXPECT_EQ(shake->GetState(), CameraShakeInstance::State::kFadingIn);
    for (int i = 0; i < 60; ++i) Step(kFrame);
    EXPECT_EQ(shake->GetState(), CameraShakeInstance::State::kSustained) << "started again, it holds again";
    EXPECT_FLOAT_EQ(shake->GetCurrentFade(), 1.f);
    // A fade-out of zero ends the shake at once. With deletion now allowed, a single step is
    // enough for the shaker to let go of it.
    shake->StartFadeOut(0.f);
    shake->SetDeletedOnInactive(true);
    Step(kFrame);
    EXPECT_TRUE(m_Shaker->GetShakes().empty());
}

TEST_F(CameraShakerTest, TheShakeRunsOnTheGameClock) {
    CameraShaker::Shake shake = m_Shaker->ShakeOnce(1.f, 10.f, 0.2f, 0.2f);
    // Six frames are 0.1 s, halfway through the fade-in, so a shake that kept running during the
    // pause would visibly change its fade.
    for (int i = 0; i < 6; ++i) Step(kFrame);
    const float fade = shake->GetCurrentFade();
    const Vector3 held = Displacement();
    Time::SetTimeScale(0.f);
    for (int i = 0; i < 60; ++i) Step(kFrame);
    EXPECT_FLOAT_EQ(shake->GetCurrentFade(), fade);
    EXPECT_EQ(Displacement(), held) << "a paused game holds the camera where it was";
    // The time scale is global and has to return to 1 for the shake to finish: 0.3 s remain, and
    // 30 frames give it 0.5 s.
    Time::SetTimeScale(1.f);
    for (int i = 0; i < 30; ++i) Step(kFrame);
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(CameraShakerTest, AShakeOnADestroyedCameraEnds) {
    CameraShaker::Shake shake = m_Shaker->StartShake(1.f, 5.f, 0.f);
    Step(kFrame);
    ASSERT_TRUE(shake->IsShaking());
    // The tracked reference turns false once the component is destroyed, whereas the raw m_Shaker
    // pointer can't tell and mustn't be used after that.
    const Ref<CameraShaker> shaker = m_Shaker;
    Object::Destroy(m_Camera);
    // Destruction is given a frame to take effect before the results are read.
    Step(kFrame);
    EXPECT_FALSE(shaker);
    EXPECT_EQ(shake->GetState(), CameraShakeInstance::State::kInactive);
    EXPECT_EQ(shake->GetPositionOffset(), Vector3::Zero());
    shake->StartFadeOut(0.5f);  // the battle camera letting go of it later is harmless
    EXPECT_FALSE(shake->IsShaking());
}

}  // namespace
}  // namespace Engine::Testing
