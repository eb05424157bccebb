/*
 * Tests the tweens for UI properties: colour, fill, slider value, scroll position and rectangle.
 * Each test builds its widgets under one canvas, starts tweens on them, steps quarter seconds and
 * reads the properties back at the middle or the end. The tweens go through the widgets' own
 * setters where others listen or depend on them, as the slider shows.
 */
#include "engine/tween/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/engine/tween/TweenFixture.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine::Testing {
namespace {

class UITweensTest : public TweenFixture {
protected:
    // The base set-up comes first because it makes the empty world that the canvas is created in.
    // The screen state is global and is reset before the canvas is built on it.
    void SetUp() override {
        TweenFixture::SetUp();
        Screen::ResetForTest();
        m_Canvas = UITestFixture::MakeCanvas("Root");
    }
    Image* NewImage(const char* name, Vector2 size = {100.f, 100.f}) {
        return UITestFixture::MakeImage(name, m_Canvas->GetTransform(), {}, size);
    }
    Canvas* m_Canvas = nullptr;
};

TEST_F(UITweensTest, GraphicsFadeAndFillWhileKeepingTheirOtherChannels) {
    Image* image = NewImage("Bar");
    // Three different colour channels make it visible if the fade wrote more than alpha. Starting
    // from alpha 1, it reads 0.5 half way.
    image->SetColor({1.f, 0.5f, 0.25f, 1.f});
    image->SetFillAmount(0.f);
    Image* tinted = NewImage("Ring");
    CanvasGroup* group = NewImage("Group")->GetGameObject()->AddComponent<CanvasGroup>();
    UITweens::Fade(image, 0.f, 1.f);
    UITweens::FillAmount(image, 1.f, 1.f);
    // Alpha runs from 1 to 0.2, so half way it is (1 + 0.2) / 2 = 0.6.
    UITweens::Color(tinted, {1.f, 1.f, 1.f, 0.2f}, 1.f).SetLoops(-1, LoopType::kYoyo);
    UITweens::Fade(group, 0.f, 0.5f);
    Quarters(2);
    EXPECT_EQ(image->GetColor(), Color(1.f, 0.5f, 0.25f, 0.5f));
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(tinted->GetColor().a, 0.6f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.f);
    // At 1.5 s the tint is half way back in its second cycle, again 0.6. Had it stopped after one
    // cycle it would read 0.2.
    Quarters(4);
    EXPECT_FLOAT_EQ(tinted->GetColor().a, 0.6f) << "back and forth for ever";
}

TEST_F(UITweensTest, ASliderTweenTellsItsListenersEveryStep) {
    Image* back = NewImage("Slider", {400.f, 40.f});
    auto* slider = back->GetGameObject()->AddComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.AddListener(Delegate<void(float)>::FromLambda(1, [&heard](float v) { heard.push_back(v); }));
    UITweens::Value(slider, 1.f, 0.5f);
    Quarters(2);
    // Two steps over half a second, two notices, the last with the exact end value.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.f}));
}

TEST_F(UITweensTest, ScrollPositionsAndRectanglesMoveToTheirEnds) {
    Image* view = NewImage("View", {400.f, 400.f});
    view->GetGameObject()->AddComponent<RectMask2D>();
    RectTransform* content = UITestFixture::MakeImage("Content", view->GetTransform(), {}, {0.f, 1200.f})->GetRectTransform();
    // Stretched along the top edge of the view with the pivot at the top, so the content's y grows
    // from 0 as it scrolls down.
    content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content->SetPivot({0.5f, 1.f});
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    Step(0.f);
    RectTransform* strip = NewImage("Strip")->GetRectTransform();
    UITweens::VerticalNormalizedPosition(scroll, 0.f, 0.5f);
    UITweens::AnchorPositionX(strip, -300.f, 0.5f);
    UITweens::SizeDelta(strip, {100.f, 300.f}, 0.5f);
    Quarters(1);
    // The scroll starts at the top, 1, and is half way to the bottom, 0.
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 0.5f);
    Quarters(1);
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 0.f);
    // The content is 1200 high in a view of 400, so the bottom is reached after 1200 - 400 = 800.
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 800.f);
    // The x tween and the size tween share the strip without disturbing each other, and y keeps
    // its 0.
    EXPECT_EQ(strip->GetAnchoredPosition(), Vector2(-300.f, 0.f));
    EXPECT_EQ(strip->GetSizeDelta(), Vector2(100.f, 300.f));
}

TEST_F(UITweensTest, AMissingComponentGivesAnInactiveHandle) {
    // A null target is answered with a warning and a handle that is not active, so callers may
    // still chain or query it.
    EXPECT_FALSE(UITweens::FillAmount(nullptr, 1.f, 1.f).IsActive());
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "UITweens::FillAmount: no target"));
}

}  // namespace
}  // namespace Engine::Testing
