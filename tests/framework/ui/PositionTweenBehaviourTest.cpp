/*
 * Checks a component that moves its object from a start to an end position, started by a call, on
 * its own at start, or by a debug flag. Make returns the component on an inactive object, so that
 * each test can set its motion and positions before activating it. The tests then step fixed
 * frames and compare the position with the time passed. They also cover stopping, destroying the
 * object in mid-move, and destroying the component alone while its tween runs on.
 */
#include "framework/ui/PositionTweenBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class PositionTweenBehaviourTest : public Engine::Testing::EngineTest {
protected:
    // An inactive object with the component, so fields can be set before it wakes.
    Halvern::PositionTweenBehaviour* Make(Engine::Vector3 at) {
        m_Go = Engine::GameObject::Create("Banner");
        m_Go->SetActive(false);
        m_Go->GetTransform()->SetLocalPosition(at);
        return m_Go->AddComponent<Halvern::PositionTweenBehaviour>();
    }
    float X() const { return m_Go->GetTransform()->GetLocalPosition().x; }
    Engine::GameObject* m_Go = nullptr;
};

TEST_F(PositionTweenBehaviourTest, DelayChoiceAndLinearPath) {
    const struct {
        float callDelay;
        float fieldDelay;
        // A delay above zero in the call wins over the field, so 0.2 beats 0.4. Zero falls back to
        // the field, and -1 with an empty field means no delay.
        float delayUsed;
    } cases[] = {{0.f, 0.f, 0.f}, {0.f, 0.4f, 0.4f}, {0.2f, 0.4f, 0.2f}, {-1.f, 0.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.callDelay);
        auto* move = Make({50.f, 0.f, 0.f});
        move->SetMotion(1.f, Engine::Ease::kLinear, c.fieldDelay);
        move->startPos({0.f, 0.f, 0.f});
        move->endPos({100.f, 0.f, 0.f});
        m_Go->SetActive(true);
        move->StartAnim(c.callDelay);
        // The object jumps from 50 to the start position at the call itself, even when a delay
        // still has to pass.
        EXPECT_FLOAT_EQ(X(), 0.f);  // put at the start
        const float fractions[] = {0.25f, 0.5f, 1.f};
        float t = 0.f;
        for (float f : fractions) {
            // The delay is added to the wanted fraction of the one-second move: with a delay of
            // 0.2, the quarter point is checked at 0.45 s, after nine steps. The half-step margin
            // absorbs rounding in t.
            while (t + 0.025f < c.delayUsed + f) {
                Step(0.05f);
                t += 0.05f;
            }
            EXPECT_NEAR(X(), 100.f * f, 0.5f) << f;
        }
        Step(0.05f);
        EXPECT_FALSE(move->IsRunning());
        Engine::Object::Destroy(m_Go);
        // A frame passes before the next case, so the destroyed object is gone when Make creates
        // another "Banner".
        StepFrames(1);
    }
}

TEST_F(PositionTweenBehaviourTest, AutoPlayWithSyncedStartAndElasticEaseEndsOnTarget) {
    auto* move = Make({30.f, 5.f, 0.f});
    move->SetSpace(true, true, true);
    move->endPos({130.f, 5.f, 0.f});
    move->SetAutoPlayOnStart(true);
    m_Go->SetActive(true);
    Step(0.01f);  // starts
    // No start position was set; it was taken from where the object stood.
    EXPECT_EQ(move->startPos(), (Engine::Vector3{30.f, 5.f, 0.f}));
    EXPECT_TRUE(move->IsRunning());
    StepFrames(14, 0.05f);  // 0.6 s default
    // 14 frames are 0.7 s, past the 0.6 s duration. Only the end is checked, because an elastic
    // ease overshoots on the way.
    EXPECT_NEAR(X(), 130.f, 0.01f);
    EXPECT_FALSE(move->IsRunning());
}

TEST_F(PositionTweenBehaviourTest, WorldFormStopAndDestroyMidMove) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    // The offset parent tells the two spaces apart: the world start of 1000 is 0 in local terms,
    // so a local move would end up elsewhere.
    parent->GetTransform()->SetLocalPosition({1000.f, 0.f, 0.f});
    auto* move = Make({0.f, 0.f, 0.f});
    m_Go->GetTransform()->SetParent(parent->GetTransform());
    move->SetSpace(false, false, true);
    move->SetMotion(1.f, Engine::Ease::kLinear);
    move->startPos({1000.f, 0.f, 0.f});
    move->endPos({1100.f, 0.f, 0.f});
    m_Go->SetActive(true);
    move->StartAnim();
    StepFrames(10, 0.05f);
    EXPECT_NEAR(m_Go->GetTransform()->GetPosition().x, 1050.f, 0.5f);
    move->StopAnim();
    StepFrames(5, 0.05f);
    EXPECT_NEAR(m_Go->GetTransform()->GetPosition().x, 1050.f, 0.5f);
    EXPECT_FALSE(move->IsRunning());
    // Started again so that the destruction falls in mid-move: 0.15 s of a one-second move cannot
    // have finished, so the tween count drops to 0 only because the object is gone.
    move->StartAnim();
    StepFrames(3, 0.05f);
    Engine::Object::Destroy(m_Go);
    StepFrames(3, 0.05f);
    EXPECT_EQ(Engine::TweenManager::Get().GetActiveCount(), 0);
}

TEST_F(PositionTweenBehaviourTest, AMoveOutlivingItsComponentEndsWithoutCallingIt) {
    auto* move = Make({0.f, 0.f, 0.f});
    move->SetMotion(0.5f, Engine::Ease::kLinear);
    move->endPos({100.f, 0.f, 0.f});
    m_Go->SetActive(true);
    move->StartAnim();
    StepFrames(3, 0.05f);
    Engine::Object::Destroy(move);  // the object stays, and its move goes on
    // 3 + 12 frames are 0.75 s, so the half-second move completes well after the component has
    // gone.
    StepFrames(12, 0.05f);          // the sanitiser catches a completion reaching the dead component
    EXPECT_NEAR(X(), 100.f, 0.01f);
    EXPECT_EQ(Engine::TweenManager::Get().GetActiveCount(), 0);
}

}  // namespace

namespace {

// The debug flag plays the animation once in the next frame, then clears; setting it
// again plays it again.
TEST_F(PositionTweenBehaviourTest, TheDebugFlagPlaysTheAnimationOnce) {
    auto* move = Make({0.f, 0.f, 0.f});
    move->SetMotion(0.2f, Engine::Ease::kLinear, 0.f);
    move->startPos({0.f, 0.f, 0.f});
    move->endPos({100.f, 0.f, 0.f});
    move->SetDebugFlag(true);
    // The flag alone starts nothing while the object is inactive; the first frame after activation
    // reads it.
    EXPECT_FALSE(move->IsRunning());
    m_Go->SetActive(true);
    Step(0.05f);
    EXPECT_TRUE(move->IsRunning());
    EXPECT_FALSE(move->GetDebugFlag());
    StepFrames(10, 0.05f);
    EXPECT_FALSE(move->IsRunning());
    EXPECT_FLOAT_EQ(X(), 100.f);
    // Moved away by hand, so that a second play would show by overwriting the 30.
    m_Go->GetTransform()->SetLocalPosition({30.f, 0.f, 0.f});
    StepFrames(5, 0.05f);
    EXPECT_FLOAT_EQ(X(), 30.f) << "played once only";

    move->SetDebugFlag(true);
    Step(0.05f);
    EXPECT_TRUE(move->IsRunning());
    // One frame covers at most 0.05 of 0.2 s, or 25 units, so a value below 30 proves that the
    // move began at 0 and not where the object stood.
    EXPECT_LT(X(), 30.f) << "set again, it starts again from the start position";
}

}  // namespace
