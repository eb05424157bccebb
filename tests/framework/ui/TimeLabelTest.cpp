#include "framework/ui/TimeLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/framework/ui/WidgetTestSupport.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Halvern::TimeLabel;

class TimeLabelTest : public Engine::Testing::EngineTest {
protected:
    // Steps game time in quarter seconds until the text changes; the seconds it took (0: no change in 5 s).
    float NextChange(const Engine::Text* text) {
        const std::string before = text->GetText();
        for (float t = 0.25f; t <= 5.f; t += 0.25f) {
            Step(0.25f);
            if (text->GetText() != before) return t;
        }
        return 0.f;
    }
};

TEST_F(TimeLabelTest, CountdownShowsEachSecondAndReachesZeroOnce) {
    for (bool zeroProtect : {true, false}) {
        SCOPED_TRACE(zeroProtect);
        Engine::Text* text = WidgetTest::MakeLabel("Countdown");
        auto* label = text->GetGameObject()->AddComponent<TimeLabel>();
        label->SetZeroPretect(zeroProtect);
        int reached = 0;
        label->OnTimeReach = [&reached] { ++reached; };
        NextChange(text);  // let the repeated tick find its phase
        label->SetTime(3);
        EXPECT_EQ(text->GetText(), "00:02");  // shown at once
        EXPECT_GT(NextChange(text), 0.f);
        EXPECT_EQ(text->GetText(), "00:01");
        EXPECT_NEAR(NextChange(text), 1.f, 0.26f);
        EXPECT_EQ(text->GetText(), "00:00");
        EXPECT_EQ(reached, 0);
        const float toNext = NextChange(text);  // the tick to -1
        if (zeroProtect) {
            EXPECT_EQ(toNext, 0.f);  // still 00:00
            EXPECT_EQ(text->GetText(), "00:00");
        } else {
            EXPECT_NEAR(toNext, 1.f, 0.26f);
        }
        EXPECT_LT(label->time(), 0);
        EXPECT_EQ(reached, 1);  // at most once per armed period
        label->SetTime(label->time());  // same value: not armed again
        StepFrames(8, 0.25f);
        EXPECT_EQ(reached, 1);
        label->SetTime(1);  // a new value arms it again: 0 now, below zero at the next tick
        StepFrames(5, 0.25f);
        EXPECT_EQ(reached, 2);
        Engine::Object::Destroy(text->GetGameObject());
        Step();
    }
}

TEST_F(TimeLabelTest, CountsUpWithACustomFormatAndStopsWhenPausedOrDestroyed) {
    Engine::Text* text = WidgetTest::MakeLabel("Clock");
    auto* label = text->GetGameObject()->AddComponent<TimeLabel>();
    label->SetTimeMode(TimeLabel::TimeMode::Normal);
    label->CustomFormater = [](std::int64_t s) { return std::to_string(s) + "s"; };
    label->SetTime(10);
    EXPECT_EQ(text->GetText(), "11s");
    EXPECT_GT(NextChange(text), 0.f);
    EXPECT_EQ(text->GetText(), "12s");
    label->SetIsRunning(false);
    EXPECT_EQ(NextChange(text), 0.f);
    EXPECT_EQ(text->GetText(), "12s");
    Engine::Object::Destroy(text->GetGameObject());
    StepFrames(20, 0.25f);  // the repeated tick ends with the label
}

}  // namespace
