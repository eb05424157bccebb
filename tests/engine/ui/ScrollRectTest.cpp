/*
 * Drives a vertical ScrollRect through its position setters, simulated pointer input, velocity and
 * the wheel, and reads the outcome from the content's anchored y. SetUp builds the view, the
 * content and the scroll component afresh for each test, and a listener collects the reported
 * positions in m_Positions. The content is 800 units taller than the view, so y runs from 0 at the
 * top to 800 at the bottom. The inertia, spring and wheel tests step frames between setting a
 * state and reading it.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine::Testing {
namespace {

// A list view extending the drag hooks, as the snapping views do.
class ReportingScroll : public ScrollRect {
public:
    int begins = 0;
    int ends = 0;
    void OnBeginDrag(PointerEventData& data) override {
        // The base call does the scrolling, so an override that left it out would count drags that
        // move nothing.
        ScrollRect::OnBeginDrag(data);
        ++begins;
    }
    void OnEndDrag(PointerEventData& data) override {
        ScrollRect::OnEndDrag(data);
        ++ends;
    }
};

// A 400 x 400 vertical view over the screen centre showing a 400 x 1200 content,
// whose top sits at the view's top at anchored y 0 (scrolling down raises y).
class ScrollRectTest : public UITestFixture {
protected:
    void SetUp() override {
        UITestFixture::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Root");
        Image* view = MakeImage("View", canvas->GetTransform(), {}, {400, 400});
        view->GetGameObject()->AddComponent<RectMask2D>();
        m_Content = MakeImage("Content", view->GetTransform(), {}, {0, 1200})->GetRectTransform();
        // Anchors stretched along the view's top edge and a width of 0 give the content the view's
        // own 400 width. With the pivot at its top as well, anchored y 0 lines the two tops up.
        m_Content->SetAnchors({0, 1}, {1, 1});
        m_Content->SetPivot({0.5f, 1.f});
        m_Scroll = view->GetGameObject()->AddComponent<ReportingScroll>();
        m_Scroll->SetContent(m_Content);
        m_Scroll->SetHorizontal(false);
        m_Scroll->onValueChanged.AddListener(
            Delegate<void(Vector2)>::FromLambda(1, [this](Vector2 p) { m_Positions.push_back(p); }));
        Step();
    }

    float ContentY() const { return m_Content->GetAnchoredPosition().y; }

    ReportingScroll* m_Scroll = nullptr;
    RectTransform* m_Content = nullptr;
    std::vector<Vector2> m_Positions;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(m_Scroll->GetVerticalNormalizedPosition(), 1.f);
    // The scroll range is 1200 - 400 = 800, and 0 means the bottom, so 0.25 gives (1 - 0.25) * 800
    // = 600.
    m_Scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_FLOAT_EQ(ContentY(), 800.f);
    m_Scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(ContentY(), 600.f);
    EXPECT_FLOAT_EQ(m_Scroll->GetVerticalNormalizedPosition(), 0.25f);
    m_Scroll->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(ContentY(), 400.f);
    EXPECT_FLOAT_EQ(m_Scroll->GetNormalizedPosition().y, 0.5f);
    // The content is no wider than the view: nothing to scroll sideways.
    EXPECT_FLOAT_EQ(m_Scroll->GetHorizontalNormalizedPosition(), 0.f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    Press(kCentre);
    Move(kCentre + Vector2{0, 20});
    // The drag began at the 20 px move, so this one contributes 120 - 20 = 100.
    Move(kCentre + Vector2{30, 120});
    EXPECT_TRUE(m_Scroll->IsDragging());
    EXPECT_FLOAT_EQ(ContentY(), 100.f);  // travel before the drag began is not applied
    EXPECT_FLOAT_EQ(m_Content->GetAnchoredPosition().x, 0.f);  // vertical only
    Release(kCentre + Vector2{30, 120});
    EXPECT_EQ(m_Scroll->begins, 1);
    EXPECT_EQ(m_Scroll->ends, 1);
    ASSERT_FALSE(m_Positions.empty());
    // Worked out from the current y, so it holds wherever the content is after the release; at y
    // 100 it would be 1 - 100 / 800 = 0.875.
    EXPECT_NEAR(m_Positions.back().y, 1.f - ContentY() / 800.f, 1e-4f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndDecaysByTheRateEachSecond) {
    // Starting at y 400 leaves 400 units ahead, enough for the glide to end before it meets an
    // edge.
    m_Scroll->SetVerticalNormalizedPosition(0.5f);
    m_Scroll->SetVelocity({0, 200});
    float last = ContentY();
    StepFrames(60);  // one second
    // Of the 200 units per second, 200 * 0.135 = 27 should be left.
    EXPECT_NEAR(m_Scroll->GetVelocity().y, 200 * 0.135f, 0.05f);
    EXPECT_GT(ContentY(), last);
    // It keeps slowing until it stands still, never turning back.
    for (int i = 0; i < 600 && m_Scroll->GetVelocity().y != 0.f; ++i) {
        last = ContentY();
        Step();
        EXPECT_GE(ContentY(), last);
    }
    // Exponential decay alone would still leave a tiny speed, so the velocity has to be set to
    // exactly zero at some point. The limit of 600 frames makes a velocity that never settles fail
    // here instead of hanging the test.
    EXPECT_EQ(m_Scroll->GetVelocity().y, 0.f);
    EXPECT_LT(ContentY(), 800.f);
}

TEST_F(ScrollRectTest, AFlickLeavesVelocityAndATouchStopsIt) {
    m_Scroll->SetVerticalNormalizedPosition(0.5f);
    Press(kCentre);
    // At 20 px a frame and 60 frames a second the pointer moves 1200 px per second, so the bound
    // of 100 below leaves room for however the velocity is measured.
    for (int i = 1; i <= 5; ++i) Move(kCentre + Vector2{0, 20.f * i});
    Release(kCentre + Vector2{0, 100});
    EXPECT_GT(m_Scroll->GetVelocity().y, 100.f);
    const float released = ContentY();
    StepFrames(5);
    EXPECT_GT(ContentY(), released);
    // No move follows this press, so the pointer going down must clear the velocity by itself.
    Press(kCentre);
    EXPECT_EQ(m_Scroll->GetVelocity(), Vector2::Zero());
}

TEST_F(ScrollRectTest, WithoutInertiaTheContentStopsOnRelease) {
    m_Scroll->SetInertia(false);
    m_Scroll->SetVerticalNormalizedPosition(0.5f);
    // No drag is needed here: the velocity is set directly, and the next frame must not apply it.
    m_Scroll->SetVelocity({0, 500});
    const float before = ContentY();
    Step();
    EXPECT_FLOAT_EQ(ContentY(), before);
}

// Bounds for the content after it is put 200 units past the top; an equal minimum and maximum
// demand an exact place.
struct OverPullCase {
    const char* name;
    ScrollRect::MovementType type;
    float afterOneFrameMin, afterOneFrameMax;  // content y after the first frame
    float afterOneSecond;
};

const OverPullCase kOverPulls[] = {
    {"elastic springs back over time", ScrollRect::MovementType::kElastic, -199.f, -1.f, 0.f},
    {"clamped snaps back at once", ScrollRect::MovementType::kClamped, 0.f, 0.f, 0.f},
    {"unrestricted stays", ScrollRect::MovementType::kUnrestricted, -200.f, -200.f, -200.f},
};

TEST_F(ScrollRectTest, ContentPulledPastTheTopComesBackByMovementType) {
    for (const OverPullCase& c : kOverPulls) {
        SCOPED_TRACE(c.name);
        m_Scroll->SetMovementType(c.type);
        // The rows share one scroll, so speed left by the row before is cleared before the content
        // is placed again.
        m_Scroll->SetVelocity(Vector2::Zero());
        m_Content->SetAnchoredPosition({0, -200});
        Step();
        EXPECT_GE(ContentY(), c.afterOneFrameMin);
        EXPECT_LE(ContentY(), c.afterOneFrameMax);
        float last = ContentY();
        // Together with the frame above this makes 60 steps, one second.
        for (int i = 0; i < 59; ++i) {
            Step();
            EXPECT_GE(ContentY(), last);  // never overshoots past the edge and back
            EXPECT_LE(ContentY(), 0.f);
            last = ContentY();
        }
        EXPECT_NEAR(ContentY(), c.afterOneSecond, 0.5f);
    }
}

struct RubberCase {
    const char* name;
    ScrollRect::MovementType type;
    float minY, maxY;  // content y while dragged 290 px down at the top
};

const RubberCase kRubber[] = {
    {"elastic gives way less than the pointer", ScrollRect::MovementType::kElastic, -289.f, -1.f},
    {"clamped does not move", ScrollRect::MovementType::kClamped, 0.f, 0.f},
    {"unrestricted follows", ScrollRect::MovementType::kUnrestricted, -290.f, -290.f},
};

TEST_F(ScrollRectTest, DraggingPastTheEdge) {
    for (const RubberCase& c : kRubber) {
        SCOPED_TRACE(c.name);
        m_Scroll->SetMovementType(c.type);
        Press(kCentre + Vector2{0, 100});
        Move(kCentre + Vector2{0, 90});  // past the threshold: the drag starts here
        // From the start of the drag at 90 down to -200 is 290 px, so unrestricted content lands
        // at y -290 and elastic content stops short of that.
        Move(kCentre + Vector2{0, -200});
        EXPECT_GE(ContentY(), c.minY);
        EXPECT_LE(ContentY(), c.maxY);
        Release(kCentre + Vector2{0, -200});
        // Brings the shared content and scroll back to rest; otherwise the over-pull or its speed
        // would carry into the next row.
        m_Content->SetAnchoredPosition({0, 0});
        m_Scroll->StopMovement();
        Step();
    }
}

TEST_F(ScrollRectTest, TheWheelScrollsBySensitivity) {
    m_Scroll->SetScrollSensitivity(30.f);
    m_Scroll->SetMovementType(ScrollRect::MovementType::kClamped);
    UIEventSystem::QueueScroll(kCentre, {0, -2});  // wheel down: further down the list
    Step();
    // The wheel's sign is opposite to that of y: -2 turns at 30 units each raise y by 60.
    EXPECT_FLOAT_EQ(ContentY(), 60.f);
    // Ten turns up would take y from 60 to 60 - 300 = -240.
    UIEventSystem::QueueScroll(kCentre, {0, 10});
    Step();
    EXPECT_FLOAT_EQ(ContentY(), 0.f);  // clamped at the top
}

}  // namespace
}  // namespace Engine::Testing
