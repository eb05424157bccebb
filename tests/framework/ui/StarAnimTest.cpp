/*
 * Checks the fading of star images by sampling their alpha and the number of running tweens after
 * known stretches of time. Build() makes the sky with its stars and wakes it; auto play then
 * starts at once, while ShowOnce() and ShowLoop() are called by the test. The tween count comes
 * from the shared tween manager, so 0 means that no tween is left running.
 */
#include "framework/ui/StarAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class StarAnimTest : public Engine::Testing::EngineTest {
protected:
    // A sky with two star images under it; the stars are found when the component wakes.
    Halvern::StarAnim* Build(bool autoPlay) {
        Engine::GameObject* sky = Engine::GameObject::Create("Sky");
        // Kept inactive until the stars are children and the auto play flag is set, since both
        // must be in place when the component wakes.
        sky->SetActive(false);
        for (Engine::Image*& star : m_Stars) {
            Engine::GameObject* go = Engine::GameObject::Create("Star");
            go->GetTransform()->SetParent(sky->GetTransform());
            star = go->AddComponent<Engine::Image>();
        }
        auto* anim = sky->AddComponent<Halvern::StarAnim>();
        anim->SetAutoPlay(autoPlay);
        sky->SetActive(true);
        return anim;
    }
    float Alpha(int i) const { return m_Stars[i]->GetColor().a; }
    int Active() const { return Engine::TweenManager::Get().GetActiveCount(); }

    Engine::Image* m_Stars[2] = {};
};

TEST_F(StarAnimTest, AutoPlayTwinklesEveryStarAfterItsStartDelay) {
    Build(true);
    // One tween per star exists from the start; the delay is part of it.
    EXPECT_EQ(Active(), 2);
    StepFrames(9, 0.1f);  // every start delay is at least 1 s
    EXPECT_FLOAT_EQ(Alpha(0), 1.f);
    EXPECT_FLOAT_EQ(Alpha(1), 1.f);
    float lowest[2] = {1.f, 1.f};
    for (int f = 0; f < 100; ++f) {  // 10 s: each star has faded out at least once
        Step(0.1f);
        for (int i = 0; i < 2; ++i) {
            EXPECT_GE(Alpha(i), 0.f);
            EXPECT_LE(Alpha(i), 1.f);
            lowest[i] = std::min(lowest[i], Alpha(i));
        }
    }
    // Sampling every 0.1 s can miss the darkest moment, so the limit is 0.2 and not 0.
    EXPECT_LT(lowest[0], 0.2f);
    EXPECT_LT(lowest[1], 0.2f);
    EXPECT_EQ(Active(), 2);  // for ever
    Engine::Object::Destroy(m_Stars[0]->GetGameObject());
    StepFrames(3, 0.1f);
    EXPECT_EQ(Active(), 1);
}

TEST_F(StarAnimTest, ShowOnceFlashesAfterASecondAndEndsDark) {
    Halvern::StarAnim* anim = Build(false);
    EXPECT_EQ(Active(), 0);
    m_Stars[0]->SetColor({1.f, 1.f, 1.f, 0.f});
    m_Stars[1]->SetColor({1.f, 1.f, 1.f, 0.f});
    anim->ShowOnce();
    const struct {
        float until;
        float minAlpha;
        float maxAlpha;
    } table[] = {{0.95f, 0.f, 0.f}, {1.2f, 0.01f, 1.f}, {2.55f, 0.f, 0.001f}};
    float t = 0.f;
    for (const auto& row : table) {
        SCOPED_TRACE(row.until);
        // Half a step of slack absorbs the rounding error in t: for 0.95 the loop makes 19 steps
        // and does not add a twentieth.
        while (t + 0.025f < row.until) {
            Step(0.05f);
            t += 0.05f;
        }
        for (int i = 0; i < 2; ++i) {
            EXPECT_GE(Alpha(i), row.minAlpha);
            EXPECT_LE(Alpha(i), row.maxAlpha);
        }
    }
    EXPECT_EQ(Active(), 0);
}

TEST_F(StarAnimTest, ShowLoopFlashesAgainAndStopsWithTheSky) {
    Halvern::StarAnim* anim = Build(false);
    anim->ShowLoop();
    StepFrames(7, 0.1f);  // 0.7 s: still waiting
    // Unlike in auto play, the wait before a loop flash is no tween, so the count is 0 both before
    // the first flash and between two.
    EXPECT_EQ(Active(), 0);
    StepFrames(2, 0.1f);
    EXPECT_EQ(Active(), 2);
    StepFrames(10, 0.1f);  // 1.9 s: the first flash has ended
    EXPECT_EQ(Active(), 0);
    StepFrames(8, 0.1f);  // 2.7 s: the second flash runs
    EXPECT_EQ(Active(), 2);
    // Destroyed in the middle of the second flash, so its tweens have to end early.
    Engine::Object::Destroy(anim->GetGameObject());
    StepFrames(3, 0.1f);
    EXPECT_EQ(Active(), 0);
}

}  // namespace
