/*
 * Checks how pointer events become touch gestures. A test injects pointer events and runs a frame;
 * the gesture events then fire and the fixture's listeners write each one to a journal as its name
 * and the picked object. The journal pins both which gestures came and their order, while the last
 * gesture is kept whole for checks on its position, swipe and UI flag. Picking goes through a
 * camera, the main one unless another is registered, and depends on the layers that camera sees.
 */
#include "engine/input/TouchGestures.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

// A size-5 main camera over a board of one-unit tiles, and a journal of the gestures heard.
class TouchGesturesTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Input::Install();  // as a driver does, so the listeners below end with the world
        GameObject* cam = GameObject::Create("Main Camera");
        // Picking finds its default camera by this tag.
        cam->SetTag(Camera::kMainCameraTag);
        cam->GetTransform()->SetPosition({0.f, 0.f, -10.f});
        m_Camera = cam->AddComponent<Camera>();
        // OnTouchDown is left out because it repeats on every held frame and would fill the
        // journal.
        Listen(TouchGestures::OnTouchStart, "start");
        Listen(TouchGestures::OnTouchUp, "up");
        Listen(TouchGestures::OnDrag, "drag");
        Listen(TouchGestures::OnSwipe, "swipe");
        Listen(TouchGestures::OnLongTap, "long");
    }

    // Journal entries read "start:Block", with "-" when nothing was picked and ":ui" added over
    // the UI. The callback keeps the fixture's pointer, so it must not be called once the test has
    // ended.
    void Listen(Event<const Gesture&>& event, std::string name) {
        event.Add([this, name](const Gesture& g) {
            GameObject* picked = g.GetPickedObject();
            m_Heard.push_back(name + ":" + (picked ? picked->GetName() : "-") + (g.isOverGui ? ":ui" : ""));
            m_Last = g;
        });
    }
    static BoxCollider2D* Tile(const std::string& name, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        return go->AddComponent<BoxCollider2D>();
    }
    // Lets tests name a spot in world units and inject it in screen pixels, whatever the camera's
    // scale.
    Vector2 ScreenOf(Vector3 world) const { return m_Camera->WorldToScreenPoint(world).XY(); }

    Camera* m_Camera = nullptr;
    std::vector<std::string> m_Heard;
    // After a release this holds the touch up, as that is the last gesture to fire.
    Gesture m_Last;
};

TEST_F(TouchGesturesTest, TouchStartAndEndCarryTheObjectUnderTheFinger) {
    Tile("Block", {1.f, 1.f, 0.f});
    // Booster shares its x and y with Under but is nearer and has a sorted renderer, so it should
    // be picked.
    GameObject* top = Tile("Booster", {2.f, 1.f, 0.f})->GetGameObject();
    top->AddComponent<SpriteRenderer>()->SetSortingOrder(5);
    Tile("Under", {2.f, 1.f, 1.f});
    struct Case {
        const char* name;
        Vector3 world;
        std::string expected;
    };
    const Case cases[] = {
        {"a block", {1.2f, 0.8f, 0.f}, "Block"},
        {"the top of two", {2.f, 1.f, 0.f}, "Booster"},
        {"an empty spot", {-2.f, -2.f, 0.f}, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Heard.clear();
        Vector2 at = ScreenOf(c.world);
        Input::InjectPointerDown(at);
        Step();
        Input::InjectPointerUp(at);
        Step();
        // A press and release on one spot must give just these two entries, with no drag or swipe
        // between them.
        EXPECT_EQ(m_Heard, (std::vector<std::string>{"start:" + c.expected, "up:" + c.expected}));
        EXPECT_EQ(m_Last.position, at);
        // Going back from screen to world allows for float rounding; z is not compared.
        Vector3 world = m_Last.GetTouchToWorldPoint();
        EXPECT_NEAR(world.x, c.world.x, 1e-3f);
        EXPECT_NEAR(world.y, c.world.y, 1e-3f);
    }
}

TEST_F(TouchGesturesTest, TheReleasePicksWhatIsUnderTheLiftedFinger) {
    Tile("A", {0.f, 0.f, 0.f});
    Tile("B", {2.f, 0.f, 0.f});
    // All three events fall in one frame, and still each gesture fires in its turn. The start
    // picks at the press position and the later ones at the release position, so A is heard only
    // once.
    Input::InjectPointerDown(ScreenOf({0.f, 0.f, 0.f}));
    Input::InjectPointerMove(ScreenOf({2.f, 0.f, 0.f}));
    Input::InjectPointerUp(ScreenOf({2.f, 0.f, 0.f}));
    Step();
    EXPECT_EQ(m_Heard, (std::vector<std::string>{"start:A", "drag:B", "swipe:B", "up:B"}));
    EXPECT_EQ(m_Last.swipe, SwipeDirection::kNone) << "touch up itself carries no swipe";
}

TEST_F(TouchGesturesTest, TheOverUITestAsksTheUIOrAnInstalledTest) {
    Tile("Block", {0.f, 0.f, 0.f});
    Canvas* canvas = UITestFixture::MakeCanvas("Hud");
    UITestFixture::MakeImage("Button", canvas->GetTransform(), {0.f, 0.f}, {200.f, 200.f});  // the screen centre
    Step();
    struct Case {
        const char* name;
        Vector2 screen;
        bool installed;
        bool expectedOverUI;
    };
    // The button reaches 100 units each way from the centre at (540, 960), and 1300 lies 340
    // pixels away. The last row touches the button too, but the installed test says no and is
    // believed.
    const Case cases[] = {
        {"under the button", {540.f, 960.f}, false, true},
        {"beside it", {540.f, 1300.f}, false, false},
        {"an installed test wins", {540.f, 960.f}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.installed) TouchGestures::SetOverUITest([](Vector2) { return false; });
        Input::InjectPointerDown(c.screen);
        Step();
        EXPECT_EQ(m_Last.isOverGui, c.expectedOverUI);
        EXPECT_EQ(m_Last.IsOverUIElement(), c.expectedOverUI);
        Input::InjectPointerUp(c.screen);
        Step();
        // Reset only after both checks and the release, so that the whole touch sees one test and
        // the next row starts with the default.
        TouchGestures::ResetOverUITest();
    }
}

TEST_F(TouchGesturesTest, RegisteredCamerasPickOnTheLayersTheySee) {
    Tile("Block", {0.f, 0.f, 0.f})->GetGameObject()->SetLayer(8);
    GameObject* other = GameObject::Create("Board Camera");
    other->GetTransform()->SetPosition({100.f, 0.f, -10.f});
    Camera* board = other->AddComponent<Camera>();
    struct Case {
        const char* name;
        bool registerBoard;
        int mask;
        Vector2 screen;
        std::string expected;
    };
    // A mask of -1 has every bit set, and ~(1 << 8) clears just the tile's layer. The board camera
    // stands at x 100, so the screen centre shows it an empty place; the miss also proves that the
    // main camera is no longer asked once another is registered.
    const Case cases[] = {
        {"main camera by default", false, -1, {540.f, 960.f}, "start:Block"},
        {"a registered camera looks elsewhere", true, -1, {540.f, 960.f}, "start:-"},
        {"the main camera cannot see the layer", false, ~(1 << 8), {540.f, 960.f}, "start:-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Heard.clear();
        m_Camera->SetCullingMask(c.mask);
        if (c.registerBoard) TouchGestures::AddCamera(board);
        Input::InjectPointerDown(c.screen);
        Step();
        ASSERT_FALSE(m_Heard.empty());
        // The press is the first entry of the row, so later gestures do not matter here.
        EXPECT_EQ(m_Heard.front(), c.expected);
        Input::InjectPointerUp(c.screen);
        Step();
        TouchGestures::RemoveCamera(board);
    }
}

TEST_F(TouchGesturesTest, SmallMovesDoNotDragAndAStillFingerLongTapsOnce) {
    Input::InjectPointerDown({100.f, 100.f});
    Input::InjectPointerMove({105.f, 100.f});  // under the 10-pixel threshold
    Step(0.25f);
    // The finger rests for 7 x 0.25 = 1.75 seconds in all, and the long tap must be heard once,
    // not again on later frames.
    for (int i = 0; i < 6; ++i) Step(0.25f);
    EXPECT_EQ(m_Heard, (std::vector<std::string>{"start:-", "long:-"}));
    m_Heard.clear();
    // The long tap does not end the touch: a move of about 60 pixels still drags, and the release
    // still swipes.
    Input::InjectPointerMove({100.f, 40.f});
    Input::InjectPointerUp({100.f, 40.f});
    Step();
    EXPECT_EQ(m_Heard, (std::vector<std::string>{"drag:-", "swipe:-", "up:-"}));
}

TEST_F(TouchGesturesTest, TouchDownRepeatsEveryFrameWhileTheFingerIsHeld) {
    int downs = 0;
    TouchGestures::OnTouchDown.Add([&downs](const Gesture&) { ++downs; });
    Input::InjectPointerDown({10.f, 10.f});
    // Each of the three held frames counts, the one with the press included; the release frame and
    // those after it add nothing.
    StepFrames(3);
    Input::InjectPointerUp({10.f, 10.f});
    StepFrames(3);
    EXPECT_EQ(downs, 3);
}

TEST_F(TouchGesturesTest, AFailingListenerIsLoggedAndTheOthersStillHear) {
    // Listeners run in the order they were added: the fixture's journal, this one, then the
    // counter. The exception is caught and logged instead of leaving Step(), but the counter is
    // not reached in that call.
    TouchGestures::OnTouchStart.Add([](const Gesture&) { throw std::runtime_error("listener broke"); });
    int later = 0;
    TouchGestures::OnTouchStart.Add([&later](const Gesture&) { ++later; });
    Input::InjectPointerDown({10.f, 10.f});
    Step();
    EXPECT_TRUE(Log().Contains(LogKind::kException, "listener broke"));
    EXPECT_EQ(m_Heard, std::vector<std::string>{"start:-"}) << "listeners added before it heard the event";
    EXPECT_EQ(later, 0) << "an event call stops at the failing listener";
}

TEST_F(TouchGesturesTest, AWorldResetDropsTheListeners) {
    World::Get().Reset();
    // The fixture added a listener to this event in SetUp(), so an empty event shows that the
    // reset removed it.
    EXPECT_TRUE(TouchGestures::OnTouchStart.IsEmpty());
    EXPECT_TRUE(TouchGestures::GetCameras().empty());
}

}  // namespace
}  // namespace Engine::Testing
