/*
 * Checks how a Slider turns code and pointer input into a value within its range, announces
 * changes and shows the value through its fill. The fixture builds a 400-wide bar at the screen
 * centre with a fill inside it, and a listener records notifications in m_Values. Tests read the
 * fill's anchors to learn what is drawn.
 */
#include "engine/ui/Slider.h"

#include "tests/engine/ui/UITestFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class SliderTest : public UITestFixture {
protected:
    void SetUp() override {
        UITestFixture::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Root");
        Image* background = MakeImage("Hp", canvas->GetTransform(), {}, {400, 40});
        RectTransform* fillArea = MakeRect("FillArea", background->GetTransform(), {}, {0, 0});
        // Stretched over the bar, so that the fill's anchors are fractions of the bar's own width.
        fillArea->SetAnchors({0, 0}, {1, 1});
        m_Fill = MakeImage("Fill", fillArea, {}, {0, 0})->GetRectTransform();
        m_Slider = background->GetGameObject()->AddComponent<Slider>();
        m_Slider->SetFillRect(m_Fill);
        m_Slider->onValueChanged.AddListener(
            Delegate<void(float)>::FromLambda(1, [this](float v) { m_Values.push_back(v); }));
    }

    Slider* m_Slider = nullptr;
    RectTransform* m_Fill = nullptr;
    std::vector<float> m_Values;
};

struct ValueCase {
    const char* name;
    float min, max;
    bool wholeNumbers;
    float input;
    float expected;
};

// In the last row 0 lies above the maximum of -10 and is pulled down to it. The tie at 2.5 goes to
// 2, where rounding halves up would give 3.
const ValueCase kValues[] = {
    {"inside the range", 0, 100, false, 42.5f, 42.5f},
    {"below the minimum", 0, 100, false, -5, 0},
    {"above the maximum", 0, 100, false, 250, 100},
    {"whole numbers round", 0, 10, true, 3.6f, 4},
    {"whole numbers round halves to even", 0, 10, true, 2.5f, 2},
    {"not a number lands on the minimum", 10, 20, false, std::numeric_limits<float>::quiet_NaN(), 10},
    {"negative range", -50, -10, false, 0, -10},
};

TEST_F(SliderTest, ValueIsAlwaysInRange) {
    for (const ValueCase& c : kValues) {
        SCOPED_TRACE(c.name);
        // Range and rounding go in before the value, so that SetValue applies this row's rules.
        m_Slider->SetMinValue(c.min);
        m_Slider->SetMaxValue(c.max);
        m_Slider->SetWholeNumbers(c.wholeNumbers);
        m_Slider->SetValue(c.input);
        EXPECT_FLOAT_EQ(m_Slider->GetValue(), c.expected);
        const float n = m_Slider->GetNormalizedValue();
        // The fill must agree with the normalized value; for 42.5 in 0 to 100 both are 0.425.
        EXPECT_FLOAT_EQ(m_Fill->GetAnchorMax().x, n);
        EXPECT_TRUE(n >= 0.f && n <= 1.f);
        // Switched off again so that the next row's limits are not set while rounding is on.
        m_Slider->SetWholeNumbers(false);
    }
}

TEST_F(SliderTest, ChangesNotifyOnceAndSilentSetsDoNot) {
    m_Slider->SetValue(0.25f);
    m_Slider->SetValue(0.25f);
    m_Slider->SetValueWithoutNotify(0.75f);
    m_Slider->SetMaxValue(0.5f);  // re-clamps the 0.75 and says so
    EXPECT_THAT(m_Values, ElementsAre(0.25f, 0.5f));
    // The value now equals the maximum of 0.5, so the fill takes the whole width.
    EXPECT_FLOAT_EQ(m_Fill->GetAnchorMax().x, 1.f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
    m_Slider->SetMaxValue(100);
    Press(kCentre + Vector2{-100, 0});  // a quarter along the 400-wide bar
    EXPECT_FLOAT_EQ(m_Slider->GetValue(), 25.f);
    // 150 right of the centre is 350 of 400 along, hence 87.5; the 5 px upwards have no effect.
    Move(kCentre + Vector2{150, 5});
    EXPECT_FLOAT_EQ(m_Slider->GetValue(), 87.5f);
    Move(kCentre + Vector2{900, 0});  // past the end
    // The release gives the same clamped 100 as the move before it, so the list holds 100 once.
    Release(kCentre + Vector2{900, 0});
    EXPECT_FLOAT_EQ(m_Slider->GetValue(), 100.f);
    EXPECT_THAT(m_Values, ElementsAre(25.f, 87.5f, 100.f));
}

TEST_F(SliderTest, AReversedSliderFillsFromTheOtherEnd) {
    m_Slider->SetDirection(Slider::Direction::kRightToLeft);
    m_Slider->SetValue(0.25f);
    // A quarter filled from the right covers 1 - 0.25 = 0.75 up to 1.
    EXPECT_FLOAT_EQ(m_Fill->GetAnchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(m_Fill->GetAnchorMax().x, 1.f);
}

TEST_F(SliderTest, AFilledImageShowsTheValueAsItsFill) {
    auto* image = m_Fill->GetGameObject()->GetComponent<Image>();
    image->SetType(Image::Type::kFilled);
    image->SetFillMethod(Image::FillMethod::kHorizontal);
    m_Slider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.4f);
    // The anchors stay at full width, because narrowing the rectangle as well would show 0.4 of
    // 0.4, just 0.16 of the bar.
    EXPECT_FLOAT_EQ(m_Fill->GetAnchorMax().x, 1.f);
}

}  // namespace
}  // namespace Engine::Testing
