/*
 * Checks two widgets driven by frame time, a label that rolls from one number to another and an
 * object that keeps turning. InitLabel gives the number its starting value and prefix, then
 * SetTargetValue starts a roll that isChange reports until the label shows the target. The tests
 * pass explicit frame lengths, so how far a roll or a turn has come can be worked out in seconds.
 */
#include "framework/ui/NumberUpdateAnim.h"

#include "framework/ui/RotateSelf.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "tests/framework/ui/WidgetTestSupport.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Halvern::BigInteger;
using Halvern::NumberUpdateAnim;

class NumberUpdateAnimTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Text = WidgetTest::MakeLabel("Gold");
        m_Anim = m_Text->GetGameObject()->AddComponent<NumberUpdateAnim>();
        m_Anim->InitLabel(BigInteger(100), "$");
    }
    Engine::Text* m_Text = nullptr;
    NumberUpdateAnim* m_Anim = nullptr;
};

TEST_F(NumberUpdateAnimTest, RollsAndEndsExactlyOnTheTarget) {
    EXPECT_EQ(m_Text->GetText(), "$100");
    struct Case {
        const char* name;
        const char* target;
        float frame;
    };
    // The cases share one label, so each rolls on from the target before it: 100 to 1000, then
    // down to 7, then up to a number too large for 64 bits.
    const Case cases[] = {
        {"up, uneven steps", "1000", 0.03f},
        {"down", "7", 0.05f},
        {"a frame longer than the roll", "123456789012345678901234567890", 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Anim->SetTargetValue(BigInteger(c.target), 0.5f);
        EXPECT_TRUE(m_Anim->isChange());
        Step(c.frame);
        // Only a frame shorter than the 0.5 s roll can be caught midway; the 2 s frame finishes it
        // in a single step.
        if (c.frame < 0.5f) {
            EXPECT_TRUE(m_Anim->isChange());
            EXPECT_NE(m_Text->GetText(), std::string("$") + c.target);
        }
        // Forty frames last at least 1.2 s, well past the end, so an overshoot or a late change
        // would be seen.
        StepFrames(40, c.frame);
        EXPECT_FALSE(m_Anim->isChange());
        EXPECT_EQ(m_Text->GetText(), std::string("$") + c.target);
    }
}

TEST_F(NumberUpdateAnimTest, SameValueDoesNothingAndASecondCallOnlyMovesTheTarget) {
    m_Anim->SetTargetValue(BigInteger(100));
    EXPECT_FALSE(m_Anim->isChange());
    m_Anim->SetTargetValue(BigInteger(200), 0.5f);
    StepFrames(5, 0.05f);
    // The first five frames used 0.25 s and the next six bring the total to about 0.55 s. That
    // ends a 0.5 s roll but would be far too short for the 10 s asked for here.
    m_Anim->SetTargetValue(BigInteger(5000), 10.f);  // the duration stays 0.5 s
    StepFrames(6, 0.05f);
    EXPECT_FALSE(m_Anim->isChange());
    EXPECT_EQ(m_Text->GetText(), "$5000");
}

class RotateSelfTest : public Engine::Testing::EngineTest {};

TEST_F(RotateSelfTest, StartingTwiceMakesOneTurnAndEndStopsIt) {
    auto* rotate = Engine::GameObject::Create("Loading")->AddComponent<Halvern::RotateSelf>();
    rotate->StartRotate();
    rotate->StartRotate();
    EXPECT_EQ(Engine::TweenManager::Get().GetActiveCount(), 1);
    Step(0.125f);
    // A quarter turn in an eighth of a second means 720 degrees per second at a steady rate. Two
    // tweens running at once could spoil this angle as well as the count above.
    EXPECT_NEAR(rotate->GetTransform()->GetLocalEulerAngles().z, 90.f, 0.5f);
    rotate->EndRotate();
    Step();
    EXPECT_FALSE(Engine::Tweens::IsTweening(rotate->GetTransform()));
    rotate->StartRotate();  // may start again
    EXPECT_TRUE(Engine::Tweens::IsTweening(rotate->GetTransform()));
}

}  // namespace
