/*
 * Drives the battle camera manager through screen fitting, shakes, following and zoom, then
 * repeats calls in a scene without a rig. The fixture instantiates the rig before a test body asks
 * S() for the manager, and the tests read the results back from its two cameras, its shaker and
 * its position. Step and RunFor supply the frames that fades, tweens and following need, while
 * fitting and resetting are checked right after the call.
 */
#include "game/battle/GameCamMgr.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/effects/CameraShaker.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/game/battle/BattleEffectsTest.h"

#include <gtest/gtest.h>

namespace Fenmark::Game::Testing {
namespace {

using Engine::Vector3;

// The fixture rig: gameplay and effect cameras of size 6 under a shaker, at (0, 1, -10).
class GameCamMgrTest : public BattleEffectsTest {
protected:
    void SetUp() override {
        BattleEffectsTest::SetUp();
        auto tmpl = Engine::Resources::Load<Engine::Template>("BattleFx/CameraRig");
        ASSERT_NE(tmpl, nullptr);
        m_Rig = Engine::Instantiate(*tmpl);
        ASSERT_NE(m_Rig, nullptr);
    }
    GameCamMgr& Cam() { return *GameCamMgr::S(); }
    Engine::GameObject* Rig() { return m_Rig; }

private:
    Engine::GameObject* m_Rig = nullptr;
};

TEST_F(GameCamMgrTest, TheRigIsFoundInTheSceneAndRecordsItsStart) {
    // Clearing here, after SetUp placed the rig, means the expected log line has to come from the
    // Cam() call below.
    Log().Clear();
    GameCamMgr& cam = Cam();
    EXPECT_EQ(cam.GetGameObject(), Rig());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "InitCameraMgr"));
    ASSERT_NE(cam.gameplayCamera(), nullptr);
    ASSERT_NE(cam.effCamera(), nullptr);
    ASSERT_NE(cam.shaker(), nullptr);
    EXPECT_FLOAT_EQ(cam.baseSize(), 6.f);
    EXPECT_EQ(cam.camPosition(), Vector3(0.f, 1.f, -10.f));
}

struct ScreenCase {
    int width;
    int height;
    float size;
};

class GameCamMgrSizeTest : public GameCamMgrTest, public ::testing::WithParamInterface<ScreenCase> {};

// The size grows with height / width once that passes 1.778. For 1080 x 2340 the ratio is 2.1667,
// so 6 becomes 6 x 2.1667 / 1.778, about 7.31. 1920 / 1080 is 1.7778, just under the limit, and
// 1080 / 1920 is far under it, so both keep 6.
TEST_P(GameCamMgrSizeTest, TallScreensSeeMoreAboveAndBelow) {
    const ScreenCase& c = GetParam();
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    Driver().SetScreenSize(c.width, c.height);
    Cam().AdjustCamSize();
    EXPECT_NEAR(Cam().gameplayCamera()->GetOrthographicSize(), c.size, 1e-3f);
    EXPECT_NEAR(Cam().effCamera()->GetOrthographicSize(), c.size, 1e-3f);
    Cam().AdjustCamSize();  // from the base size again, not the fitted one
    EXPECT_NEAR(Cam().gameplayCamera()->GetOrthographicSize(), c.size, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameCamMgrSizeTest,
                         ::testing::Values(ScreenCase{1080, 1920, 6.f},                    // 16:9 keeps the base size
                                           ScreenCase{1080, 2340, 6.f * 2.1666667f / 1.778f},  // about 1.2186 times
                                           ScreenCase{1920, 1080, 6.f}));                  // wide screens too

TEST_F(GameCamMgrTest, HitsInOneFrameAddTheirShakesWithTheDefaultInfluences) {
    Engine::CameraShaker& shaker = *Cam().shaker();
    Cam().ShakeExtraOnce(0.1f, 5.f, 0.2f);
    Cam().ShakeExtraOnce(0.1f, 5.f, 0.2f);
    // Two equal calls must leave two separate shakes; if the second replaced the first, a double
    // hit would feel like one.
    ASSERT_EQ(shaker.GetShakes().size(), 2u);
    for (const auto& shake : shaker.GetShakes()) {
        EXPECT_EQ(shake->GetPositionInfluence(), Vector3(0.2f, 0.3f, 0.f));
        EXPECT_EQ(shake->GetRotationInfluence(), Vector3(0.f, 0.f, 2.f));
        EXPECT_FLOAT_EQ(shake->GetMagnitude(), 0.1f);
    }
    RunFor(0.2f);
    EXPECT_NE(shaker.GetPositionOffset(), Vector3());
    RunFor(0.4f);  // faded in and out
    EXPECT_TRUE(shaker.GetShakes().empty());
    EXPECT_EQ(shaker.GetTransform()->GetLocalPosition(), Vector3());
}

TEST_F(GameCamMgrTest, ASustainedShakeIsKeptUntilCleaned) {
    Engine::CameraShaker& shaker = *Cam().shaker();
    Cam().StartShakeCam(0.5f, 10.f, 0.1f);
    const auto shake = Cam().shakeInstance();
    ASSERT_NE(shake, nullptr);
    RunFor(0.5f);
    EXPECT_EQ(shake->GetState(), Engine::CameraShakeInstance::State::kSustained);
    Cam().StopShakeCam(0.1f);
    RunFor(0.5f);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(shaker.GetShakes().size(), 1u);  // kept while faded out

    Cam().StartShakeCam(1.f, 3.f, 0.1f);  // the kept shake again, with new values
    EXPECT_EQ(Cam().shakeInstance(), shake);
    EXPECT_FLOAT_EQ(shake->GetMagnitude(), 1.f);
    EXPECT_FLOAT_EQ(shake->GetRoughness(), 3.f);
    RunFor(0.2f);
    EXPECT_TRUE(shake->IsShaking());

    // StopShakeCam alone leaves the shake in the shaker's list, as shown above. CleanCam lets go
    // of it, and the frames that follow drop it from the list.
    Cam().StopShakeCam(0.f);
    Cam().CleanCam();
    EXPECT_EQ(Cam().shakeInstance(), nullptr);
    RunFor(0.1f);
    EXPECT_TRUE(shaker.GetShakes().empty());
}

TEST_F(GameCamMgrTest, TheRigFollowsItsTargetOnlyWhenFollowingIsOn) {
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    target->GetTransform()->SetPosition({3.f, 7.f, 1.f});
    Cam().SetTargeter(target->GetTransform());
    Step();
    EXPECT_EQ(Cam().camPosition(), Vector3(0.f, 1.f, -10.f));  // following is off

    Cam().SetFollowState(true);
    Step();  // 100 x 1/60 s is past a whole step: the rig arrives at once
    // x is the target's 3, while y and z end at 0.5 and -1 instead of the target's 7 and 1, so the
    // rig does not simply copy the position.
    EXPECT_EQ(Cam().camPosition(), Vector3(3.f, 0.5f, -1.f));

    Cam().ResetCam();
    // Checked before another frame runs, because following has not been switched off yet and a
    // step could move the rig again.
    EXPECT_EQ(Cam().camPosition(), Vector3(0.f, 1.f, -10.f));
    Cam().SetFollowState(false);
    Cam().SetCamPosition({1.f, 2.f, 3.f});
    EXPECT_EQ(Cam().camPosition(), Vector3(1.f, 2.f, 3.f));
}

TEST_F(GameCamMgrTest, TheZoomTweensTheGameplayCamera) {
    Cam().SmoothCam(0.5f, 1.f);
    RunFor(0.5f);
    const float halfway = Cam().gameplayCamera()->GetOrthographicSize();
    EXPECT_LT(halfway, 6.f);
    // The goal is 6 x 0.5 = 3. Halfway through the one-second tween the test accepts any size
    // strictly between 3 and 6, so it does not fix the easing curve.
    EXPECT_GT(halfway, 3.f);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(Cam().gameplayCamera()->GetOrthographicSize(), 3.f);
}

// No rig in the scene: the singleton stands alone, without cameras or a shaker.
class GameCamMgrAloneTest : public BattleEffectsTest {};

TEST_F(GameCamMgrAloneTest, WithoutCamerasOrAShakerNothingBreaks) {
    GameCamMgr& cam = *GameCamMgr::S();
    // Cleared after S(), so that messages from creating the manager stay out of the count below.
    Log().Clear();
    cam.AdjustCamSize();
    cam.SmoothCam(2.f, 1.f);
    cam.ShakeExtraOnce(0.1f, 5.f, 0.2f);
    cam.StartShakeCam(0.1f, 5.f, 0.2f);
    cam.StopShakeCam(0.1f);
    cam.CleanCam();
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 2);  // each shake that could not start
    RunFor(0.2f);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
