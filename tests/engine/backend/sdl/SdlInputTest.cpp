/*
 * Feeds hand-made SDL events through the desktop driver and checks what the engine makes of them:
 * clicks, touches, keys, application notifications, the quit request and the screen size. Small
 * builders fill an SDL_Event and Push queues it; the engine sees it when the test calls
 * Desktop().Step() or PumpEvents(), so the place of those calls decides which events share a
 * frame. Window positions count y downwards while the engine's screen counts it upwards. The
 * driver tests run once per target, and the key table is checked without a driver.
 */
#include "engine/backend/sdl/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/engine/backend/sdl/SdlTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

// A 200 x 100 button at the centre of the 540 x 960 window (window pixels 170..370 x 430..530).
constexpr const char* kButton = R"(
    { "name": "Ok", "layer": 5, "rect": { "size": [200, 100] },
      "components": [ { "type": "Image", "color": "#3D8BD9" }, { "type": "Button" } ] })";

// Writes down the application notifications it gets.
class NotificationLog : public Behaviour {
public:
    std::vector<std::string> notes;

protected:
    void OnApplicationPause(bool isPaused) override { notes.push_back(isPaused ? "pause" : "resume"); }
    void OnApplicationFocus(bool hasFocus) override { notes.push_back(hasFocus ? "focus" : "blur"); }
};

// The state field has to agree with the type, as it does in real SDL events. A "which" of 0 stands
// for an ordinary mouse; SDL marks mouse events that it makes from touches with SDL_TOUCH_MOUSEID
// instead.
SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.which = 0;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = 0;
    // Says that the left button is held during the move, which makes it a drag.
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// All window events share one SDL type; what happened is in the inner event field.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// The repeat field stays 0 from the initialiser, so a key-down counts as a fresh press and not as
// auto-repeat.
SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    return event;
}

// x and y are fractions of the window, not pixels: 0.5 across a 540 pixel window is pixel 270.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// SDL copies the event into its queue, so passing a local is fine. A failed ASSERT in here leaves
// Push alone; the calling test carries on, marked as failed.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

class SdlInputTest : public SdlTestFixture, public ::testing::WithParamInterface<SdlTarget> {
protected:
    // Returns null both when the target can't open and when the panel can't be built. The caller
    // tells them apart with Desktop().IsOpen(): closed means skip, open without a button means
    // failure. The template has to be written before InstantiateTemplate loads it.
    Button* OpenWithButton() {
        if (!Open(GetParam())) return nullptr;
        Write("UI/ButtonPanel.json", CanvasTemplate(kButton));
        GameObject::Create("EventSystem")->AddComponent<UIEventSystem>();
        GameObject* panel = InstantiateTemplate("UI/ButtonPanel");
        GameObject* ok = panel ? GameObject::Find("Panel/Ok") : nullptr;
        return ok ? ok->GetComponent<Button>() : nullptr;
    }
};

TEST_P(SdlInputTest, MouseEventsClickTheButtonUnderThem) {
    Button* button = OpenWithButton();
    if (!button && !Desktop().IsOpen()) GTEST_SKIP() << "no " << SdlTargetName(GetParam()) << " target here";
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    // The listener stays for all the cases and counts through the reference, so each case starts
    // by zeroing the counter.
    button->onClick.AddListener([&clicks] { ++clicks; });
    Desktop().Step();

    struct Case {
        const char* what;
        SDL_Point down;
        SDL_Point up;
        int clicks;  // after the release
    };
    // With the button at x 170..370 and y 430..530, the first case drifts from (270, 480) to (273,
    // 477) and stays inside, so it clicks. A release at y 800 is below the button and a press at x
    // 100 is left of it; neither clicks, since both ends must be on the button.
    const Case cases[] = {
        {"press and release on the button", {270, 480}, {273, 477}, 1},
        {"press on it, release away from it", {270, 480}, {270, 800}, 0},
        {"press beside it, release on it", {100, 480}, {270, 480}, 0},
        {"near its top-left corner (y runs down in the window)", {175, 435}, {175, 435}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        Push(MouseButton(SDL_MOUSEBUTTONDOWN, c.down.x, c.down.y));
        Desktop().Step();
        Push(MouseMotion(c.up.x, c.up.y));
        Push(MouseButton(SDL_MOUSEBUTTONUP, c.up.x, c.up.y));
        Desktop().Step();
        // One more frame without new events, so that a click that came late or twice would show in
        // the count.
        Desktop().Step();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(Desktop().GetInput().IsMouseDown());
    }
}

TEST_P(SdlInputTest, TheMouseIsTheFirstFingerAndTouchesFollowIt) {
    if (!Open(GetParam())) GTEST_SKIP() << "no " << SdlTargetName(GetParam()) << " target here";
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 54, 96));  // a tenth in from the top-left corner
    Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));     // a second finger while the mouse holds finger 0
    Desktop().Step();
    // Finger 7 went down before this switch and finger 9 goes down after it, so touches arrive
    // under both settings while the mouse is held.
    Input::SetMultiTouchEnabled(true);
    Push(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.75f));
    Desktop().Step();
    const std::vector<TouchPoint> touches = Input::GetTouches();
    ASSERT_FALSE(touches.empty());
    EXPECT_EQ(touches[0].fingerId, 0);
    EXPECT_FLOAT_EQ(touches[0].position.x, 54.f);
    // 96 pixels below the top edge is 960 - 96 = 864 above the bottom.
    EXPECT_FLOAT_EQ(touches[0].position.y, 960.f - 96.f) << "screen y runs up";
    for (const TouchPoint& touch : touches) {
        if (touch.fingerId == 0) continue;
        SCOPED_TRACE(touch.fingerId);
        EXPECT_GT(touch.fingerId, 0) << "a touch never takes the mouse's finger";
        // Both fingers touch at 0.5 of the width, so any of them that is reported must be at 0.5 *
        // 540 = 270.
        EXPECT_FLOAT_EQ(touch.position.x, 270.f);
    }
    Push(MouseButton(SDL_MOUSEBUTTONUP, 54, 96));
    Push(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    Push(Finger(SDL_FINGERUP, 9, 0.5f, 0.75f));
    Desktop().Step();
    Desktop().Step();
    EXPECT_EQ(Input::GetTouchCount(), 0);
    // The setting is static and would carry over into later tests.
    Input::SetMultiTouchEnabled(false);
}

TEST_P(SdlInputTest, WindowEventsBecomeFocusPauseAndQuit) {
    if (!Open(GetParam())) GTEST_SKIP() << "no " << SdlTargetName(GetParam()) << " target here";
    // The game object owns the component; the test just borrows the pointer to read and clear its
    // notes.
    auto* log = GameObject::Create("Log")->AddComponent<NotificationLog>();
    Desktop().Step();
    struct Case {
        const char* what;
        std::vector<Uint8> events;
        std::vector<std::string> notes;
        bool isQuit;
    };
    // Notes are expected on a change of state, not per event: the second minimise finds the
    // application already paused and adds nothing, and a restore without a pause before it stays
    // silent. The close button requests a quit without any notification.
    const Case cases[] = {
        {"focus lost and found", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {"blur", "focus"}, false},
        {"minimised and restored", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {"pause", "resume"}, false},
        {"minimised twice pauses once", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
         {"pause", "resume"}, false},
        {"restored without a minimise", {SDL_WINDOWEVENT_RESTORED}, {}, false},
        {"close button", {SDL_WINDOWEVENT_CLOSE}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Application::ResetForTest();
        log->notes.clear();
        for (Uint8 what : c.events) Push(WindowEvent(what));
        // Pumping alone must deliver the notifications; no frame is stepped between the events and
        // the checks.
        Desktop().PumpEvents();
        EXPECT_EQ(log->notes, c.notes);
        EXPECT_EQ(Application::IsQuitRequested(), c.isQuit);
    }
    // Clears the request left by the close button case, so the SDL_QUIT event below has to set it
    // by itself.
    Application::ResetForTest();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Desktop().PumpEvents();
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::ResetForTest();
}

TEST_P(SdlInputTest, TheScreenSizeFollowsTheWindow) {
    if (!Open(GetParam())) GTEST_SKIP() << "no " << SdlTargetName(GetParam()) << " target here";
    EXPECT_EQ(Screen::GetWidth(), 540);
    EXPECT_EQ(Screen::GetHeight(), 960);
    if (!Desktop().GetWindow()) return;  // an offscreen surface keeps its size
    SDL_SetWindowSize(Desktop().GetWindow(), 300, 640);
    Desktop().Step();
    EXPECT_EQ(Screen::GetWidth(), 300);
    EXPECT_EQ(Screen::GetHeight(), 640);
    // Mouse positions follow the new size: the window's bottom-left pixel is screen y 0 (plus one pixel).
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 639));
    Desktop().Step();
    // An ASSERT, since the next line indexes the first touch.
    ASSERT_EQ(Input::GetTouchCount(), 1);
    // 640 - 639 = 1; with the old height of 960 the result would be 321.
    EXPECT_FLOAT_EQ(Input::GetTouches()[0].position.y, 1.f);
    Push(MouseButton(SDL_MOUSEBUTTONUP, 0, 639));
    Desktop().Step();
}

TEST_P(SdlInputTest, EscapeIsTheBackKeyForOneFrame) {
    if (!Open(GetParam())) GTEST_SKIP() << "no " << SdlTargetName(GetParam()) << " target here";
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Desktop().Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::kEscape));
    EXPECT_TRUE(Input::GetKey(KeyCode::kEscape));
    // No event is queued for this frame: the key must stay held until its key-up arrives, while
    // the "down" flag lasts a single frame.
    Desktop().Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::kEscape)) << "down only in the frame after the press";
    EXPECT_TRUE(Input::GetKey(KeyCode::kEscape));
    Push(Key(SDL_KEYUP, SDLK_ESCAPE));
    Desktop().Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::kEscape));
    EXPECT_FALSE(Input::GetKey(KeyCode::kEscape));
}

INSTANTIATE_TEST_SUITE_P(Targets, SdlInputTest, ::testing::Values(SdlTarget::kWindowless, SdlTarget::kDummyWindow),
                         [](const ::testing::TestParamInfo<SdlTarget>& info) { return SdlTargetName(info.param); });

TEST(SdlInputKeys, MapsTheKeysTheGameReads) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Letters, digits and function keys are checked at both ends of their ranges. Two SDL keys may
    // share one engine key, as escape and the back key do, and a key without a counterpart gives
    // kNone.
    const Case cases[] = {
        {SDLK_ESCAPE, KeyCode::kEscape}, {SDLK_AC_BACK, KeyCode::kEscape}, {SDLK_RETURN, KeyCode::kReturn},
        {SDLK_KP_ENTER, KeyCode::kReturn}, {SDLK_a, KeyCode::kA}, {SDLK_z, KeyCode::kZ},
        {SDLK_0, KeyCode::kAlpha0}, {SDLK_9, KeyCode::kAlpha9}, {SDLK_F1, KeyCode::kF1},
        {SDLK_F12, KeyCode::kF12}, {SDLK_LEFT, KeyCode::kLeftArrow}, {SDLK_CAPSLOCK, KeyCode::kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        EXPECT_EQ(SdlInput::MapKey(c.sdl), c.key);
    }
}

}  // namespace
}  // namespace Engine::Testing
