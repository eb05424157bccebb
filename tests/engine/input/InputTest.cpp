/*
 * Drives the input state by injecting key and pointer events and reading the result after a frame.
 * Injected events wait until the next Step(), which turns them into held, pressed and released
 * states and into touches. The pressed and released states last for a single frame, and a lifted
 * finger stays listed for one frame as ended.
 */
#include "engine/input/Input.h"

#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine::Testing {
namespace {

using InputTest = RenderFixture;

TEST_F(InputTest, AKeyReadsAsDownOnlyInTheFrameAfterItsPress) {
    struct Frame {
        const char* injected;  // before the frame: "down", "up", "both" or ""
        bool key;
        bool down;
        bool up;
    };
    // The rows run in order on one key, so each starts from the state the last one left. A press
    // and release within one frame reports both edges, yet the key does not read as held.
    const Frame frames[] = {
        {"down", true, true, false}, {"", true, false, false},   {"", true, false, false},
        {"up", false, false, true},  {"", false, false, false},  {"both", false, true, true},
        {"up", false, false, false},  // a release without a press is nothing
    };
    int index = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(index++);
        std::string injected = f.injected;
        if (injected == "down" || injected == "both") Input::InjectKeyDown(KeyCode::kEscape);
        if (injected == "up" || injected == "both") Input::InjectKeyUp(KeyCode::kEscape);
        // The index was already raised by the trace line, so 1 means the first row.
        if (index == 1) {
            EXPECT_FALSE(Input::GetKey(KeyCode::kEscape)) << "a press shows from the next frame";
        }
        Step();
        EXPECT_EQ(Input::GetKey(KeyCode::kEscape), f.key);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::kEscape), f.down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::kEscape), f.up);
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::kF1));
    }
}

TEST_F(InputTest, TheFirstFingerActsAsTheMouseAndEndedTouchesLeaveNextFrame) {
    Input::InjectPointerDown({100.f, 200.f}, 0);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouchCount(), 1);
    Input::InjectPointerMove({130.f, 240.f}, 0);
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetMousePosition(), Vector2(130.f, 240.f));
    ASSERT_EQ(Input::GetTouches().size(), 1u);
    // The delta is the movement since the previous frame: (130 - 100, 240 - 200) = (30, 40).
    EXPECT_EQ(Input::GetTouches()[0].phase, TouchPhase::kMoved);
    EXPECT_EQ(Input::GetTouches()[0].deltaPosition, Vector2(30.f, 40.f));
    Input::InjectPointerUp({130.f, 240.f}, 0);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouches()[0].phase, TouchPhase::kEnded);
    Step();
    EXPECT_EQ(Input::GetTouchCount(), 0);
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
    struct Case {
        bool isMultiTouch;
        int expectedTouches;
    };
    const Case cases[] = {{true, 2}, {false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isMultiTouch);
        World::Get().Reset();
        // This must follow the reset, which puts multi-touch back on.
        Input::SetMultiTouchEnabled(c.isMultiTouch);
        Input::InjectPointerDown({10.f, 10.f}, 0);
        Input::InjectPointerDown({50.f, 50.f}, 1);
        // Moving the ignored finger must not bring it in as a touch either.
        Input::InjectPointerMove({60.f, 60.f}, 1);
        Step();
        EXPECT_EQ(Input::GetTouchCount(), c.expectedTouches);
        Input::InjectPointerUp({60.f, 60.f}, 1);
        Input::InjectPointerUp({10.f, 10.f}, 0);
        // The first frame shows the lifted fingers as ended, and the second takes them off the
        // list.
        Step();
        Step();
        EXPECT_EQ(Input::GetTouchCount(), 0);
    }
    World::Get().Reset();
    EXPECT_TRUE(Input::IsMultiTouchEnabled()) << "a reset brings the default back";
}

}  // namespace
}  // namespace Engine::Testing
