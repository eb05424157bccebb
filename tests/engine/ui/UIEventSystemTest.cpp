/*
 * Feeds pointer and wheel input to a UIEventSystem and checks which component hears of it, in what
 * order and with what data. Two recorder components write the event and their object's name into
 * the shared s_Journal, which SetUp empties. The scene is a large list with a button at the screen
 * centre, so an event over the button may stop there or climb to the list. Queued input is
 * delivered during the next Step.
 */
#include "engine/ui/UIEventSystem.h"

#include "engine/base/Exceptions.h"
#include "engine/ui/EventHandlers.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// One journal for all recorders, because the order between different objects is part of what is
// checked. It lives longer than a single test, so it has to be cleared before each.
std::vector<std::string> s_Journal;

// Implements no drag or scroll handler, so a drag that starts on the button has to find its taker
// further up.
class ClickRecorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool throwOnDown = false;
    Vector2 lastClickPosition;
    void OnPointerDown(PointerEventData&) override {
        // Written before the throw, so the journal shows that the callback ran even when it fails.
        s_Journal.push_back("down:" + GetName());
        if (throwOnDown) throw std::runtime_error("broken handler");
    }
    void OnPointerUp(PointerEventData&) override { s_Journal.push_back("up:" + GetName()); }
    void OnPointerClick(PointerEventData& data) override {
        lastClickPosition = data.position;
        s_Journal.push_back("click:" + GetName());
    }
};

// Implements no press or click handler, so placing it on the list leaves taps to the button.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                     public IScrollHandler {
public:
    Vector2 totalDelta;
    Vector2 lastScroll;
    void OnBeginDrag(PointerEventData&) override { s_Journal.push_back("begin:" + GetName()); }
    void OnDrag(PointerEventData& data) override {
        totalDelta += data.delta;
        s_Journal.push_back("drag:" + GetName());
    }
    void OnEndDrag(PointerEventData&) override { s_Journal.push_back("end:" + GetName()); }
    void OnScroll(PointerEventData& data) override {
        lastScroll = data.scrollDelta;
        s_Journal.push_back("scroll:" + GetName());
    }
};

class UIEventSystemTest : public UITestFixture {
protected:
    void SetUp() override {
        UITestFixture::SetUp();
        s_Journal.clear();
        m_System = MakeEventSystem();
        Canvas* canvas = MakeCanvas("Root");
        m_List = MakeImage("List", canvas->GetTransform(), {}, {800, 1200});
        // A child of the list, which is what lets drags and wheel turns over the button climb to
        // it.
        m_Button = MakeImage("Button", m_List->GetTransform(), {}, {300, 120});
        m_Clicks = m_Button->GetGameObject()->AddComponent<ClickRecorder>();
    }

    UIEventSystem* m_System = nullptr;
    Image* m_List = nullptr;
    Image* m_Button = nullptr;
    ClickRecorder* m_Clicks = nullptr;
};

struct GestureCase {
    const char* name;
    bool listDrags;                  // the list under the button takes drags
    std::vector<Vector2> moves;      // offsets from the press point, one frame each
    Vector2 releaseOffset;
    std::vector<std::string> expected;
};

// In the drag row the 30 px move starts the drag: the list gets its begin and the button its up
// before the first drag event, so the button does not stay pressed. The wobble row strays only 5
// and about 6.3 px from the press and stays a tap. In the row that travels away and back, the 40
// px move has already cancelled the click, and returning does not restore it.
const GestureCase kGestures[] = {
    {"a tap clicks", false, {}, {0, 0}, {"down:Button", "up:Button", "click:Button"}},
    {"a small wobble still clicks", true, {{4, 3}, {6, -2}}, {6, -2}, {"down:Button", "up:Button", "click:Button"}},
    {"a drag hands over to the list and does not click",
     true,
     {{0, 30}, {0, 60}},
     {0, 60},
     {"down:Button", "begin:List", "up:Button", "drag:List", "drag:List", "end:List"}},
    {"travelling away and back is not a tap", false, {{0, 40}, {0, 0}}, {0, 0}, {"down:Button", "up:Button"}},
    {"releasing off the button does not click", false, {}, {0, 400}, {"down:Button", "up:Button"}},
    {"without a drag taker, a long move still cancels the click", false, {{0, 30}}, {0, 30},
     {"down:Button", "up:Button"}},
};

TEST_F(UIEventSystemTest, ClickVersusDrag) {
    for (const GestureCase& c : kGestures) {
        SCOPED_TRACE(c.name);
        s_Journal.clear();
        // Added for this row and destroyed at its end, so a row without a drag taker does not
        // inherit one.
        DragRecorder* drags = c.listDrags ? m_List->GetGameObject()->AddComponent<DragRecorder>() : nullptr;
        Press(kCentre);
        for (Vector2 offset : c.moves) Move(kCentre + offset);
        Release(kCentre + c.releaseOffset);
        EXPECT_THAT(s_Journal, ElementsAreArray(c.expected));
        if (drags) Object::DestroyImmediate(drags);
    }
}

TEST_F(UIEventSystemTest, DragDeltasAddUpToThePointerTravel) {
    DragRecorder* drags = m_List->GetGameObject()->AddComponent<DragRecorder>();
    Press(kCentre);
    Move(kCentre + Vector2{0, 15});
    Move(kCentre + Vector2{5, 45});
    Release(kCentre + Vector2{5, 50});
    // The sum includes the travel that started the drag and the last 5 px that came with the
    // release: 15 + 30 + 5 = 50 upwards.
    EXPECT_EQ(drags->totalDelta, (Vector2{5, 50}));
}

TEST_F(UIEventSystemTest, EventsBubbleToTheNearestHandlerWithThePointerPosition) {
    // The icon covers the tapped point but has no handlers, so the events climb to the button.
    Image* icon = MakeImage("Icon", m_Button->GetTransform(), {-100, 0}, {50, 50});
    (void)icon;
    Tap(kCentre + Vector2{-100, 0});
    EXPECT_THAT(s_Journal, ElementsAre("down:Button", "up:Button", "click:Button"));
    // The handler gets the place of the pointer, not the centre of the object it bubbled to.
    EXPECT_EQ(m_Clicks->lastClickPosition, kCentre + Vector2(-100, 0));
}

TEST_F(UIEventSystemTest, DisabledHandlersAreSkippedOnTheWayUp) {
    auto* parentClicks = m_List->GetGameObject()->AddComponent<ClickRecorder>();
    (void)parentClicks;
    // The button is still what the pointer hits; with its recorder disabled, the search goes on to
    // the list.
    m_Clicks->SetEnabled(false);
    Tap(kCentre);
    EXPECT_THAT(s_Journal, ElementsAre("down:List", "up:List", "click:List"));
}

TEST_F(UIEventSystemTest, PointerIsOverTheUIWhileHeldOverIt) {
    EXPECT_TRUE(UIEventSystem::IsScreenPointOverUI(kCentre));
    // This point lies outside the list, the largest image in the scene.
    EXPECT_FALSE(UIEventSystem::IsScreenPointOverUI({10, 10}));
    UIEventSystem::QueuePointerDown(kCentre, 3);
    Step();
    EXPECT_TRUE(m_System->IsPointerOverGameObject(3));
    EXPECT_TRUE(m_System->IsPointerOverGameObject());
    // Pointer 0 was not pressed, so asking for it by number fails, while the call without a number
    // finds pointer 3.
    EXPECT_FALSE(m_System->IsPointerOverGameObject(0));
    UIEventSystem::QueuePointerUp(kCentre, 3);
    Step();
    EXPECT_FALSE(m_System->IsPointerOverGameObject());
    // Held down but over nothing: a press alone does not make the pointer count as over the UI.
    Press({10, 10});
    EXPECT_FALSE(m_System->IsPointerOverGameObject(0));
}

TEST_F(UIEventSystemTest, InputWaitsForTheNextFrame) {
    UIEventSystem::QueuePointerDown(kCentre);
    UIEventSystem::QueuePointerUp(kCentre);
    // Queueing calls no handler. Both events wait, and one frame then delivers them in order along
    // with the click.
    EXPECT_THAT(s_Journal, IsEmpty());
    EXPECT_EQ(UIEventSystem::GetQueuedCount(), 2);
    Step();
    EXPECT_THAT(s_Journal, ElementsAre("down:Button", "up:Button", "click:Button"));
    EXPECT_EQ(UIEventSystem::GetQueuedCount(), 0);
}

TEST_F(UIEventSystemTest, ABrokenHandlerIsLoggedAndTheGestureGoesOn) {
    m_Clicks->throwOnDown = true;
    Tap(kCentre);
    // Had the exception escaped from delivering the down, the up and the click would be missing
    // here.
    EXPECT_THAT(s_Journal, ElementsAre("down:Button", "up:Button", "click:Button"));
    EXPECT_TRUE(Log().Contains(LogKind::kException, "broken handler"));
}

TEST_F(UIEventSystemTest, TwoFingersAreTrackedApart) {
    Image* other = MakeImage("Other", m_List->GetTransform(), {0, 400}, {300, 120});
    other->GetGameObject()->AddComponent<ClickRecorder>();
    UIEventSystem::QueuePointerDown(kCentre, 0);
    UIEventSystem::QueuePointerDown(kCentre + Vector2{0, 400}, 1);
    // Finger 1 lifts while finger 0 is still held, so each release must be matched with its own
    // press: Other clicks first, and the button's click is still to come.
    UIEventSystem::QueuePointerUp(kCentre + Vector2{0, 400}, 1);
    UIEventSystem::QueuePointerUp(kCentre, 0);
    Step();
    EXPECT_THAT(s_Journal,
                ElementsAre("down:Button", "down:Other", "up:Other", "click:Other", "up:Button", "click:Button"));
}

TEST_F(UIEventSystemTest, WheelTurnsGoToTheScrollTaker) {
    DragRecorder* drags = m_List->GetGameObject()->AddComponent<DragRecorder>();
    // The button under this point takes no wheel turns, so the event climbs to the list, with its
    // delta unchanged.
    UIEventSystem::QueueScroll(kCentre, {0, 2});
    Step();
    EXPECT_THAT(s_Journal, ElementsAre("scroll:List"));
    EXPECT_EQ(drags->lastScroll, (Vector2{0, 2}));
}

TEST_F(UIEventSystemTest, WithoutAnEventSystemInputIsDroppedWithAWarning) {
    // Removes the whole object, so no event system is left to take what is queued next.
    Object::DestroyImmediate(m_System->GetGameObject());
    UIEventSystem::QueuePointerDown(kCentre);
    UIEventSystem::QueuePointerMove(kCentre);
    Step();
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "no event system is enabled"));
    EXPECT_EQ(Log().Count(LogKind::kWarning), 1);  // said once, not for every mouse move
    // The events are discarded rather than kept, so an event system made later would not receive
    // old presses.
    EXPECT_EQ(UIEventSystem::GetQueuedCount(), 0);
    EXPECT_THAT(s_Journal, IsEmpty());
}

TEST_F(UIEventSystemTest, DisablingReleasesHeldControls) {
    Press(kCentre);
    m_System->SetEnabled(false);
    // The up lets the button leave its pressed state. No click follows, because the pointer was
    // not released by the player.
    EXPECT_THAT(s_Journal, ElementsAre("down:Button", "up:Button"));
}

}  // namespace
}  // namespace Engine::Testing
