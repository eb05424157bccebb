/*
 * Checks ExecuteEvents::Send, which delivers a pointer event straight to one object without a
 * raycast. A recorder component on the Ok button writes each call into a shared journal and marks
 * it when the event record lacks what a real event would carry. The tests compare the journal and
 * the return value for single events, for a whole drag on one record, and for a button whose panel
 * takes no input. The journal outlives the objects, so it is emptied around each test and before
 * each table row.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

// Shared by all recorders, so the entries of two recorders on one object appear in the order of
// their calls.
std::vector<std::string> s_Journal;

// Notes every pointer event it gets as "kind:object", with what the record said.
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    bool throwOnDown = false;
    void OnPointerDown(PointerEventData& data) override {
        // A press must name this very object as the pressed one and still allow a click. The note
        // is written before the throw, so a broken handler leaves its entry too.
        Note("down", data.pointerPress.Get() == GetGameObject() && data.eligibleForClick);
        if (throwOnDown) throw std::runtime_error("broken handler");
    }
    void OnPointerUp(PointerEventData&) override { Note("up", true); }
    void OnPointerClick(PointerEventData& data) override { Note("click", data.clickCount >= 1); }
    // The dragged object must already be set when the drag begins, not only afterwards.
    void OnBeginDrag(PointerEventData& data) override { Note("begin", data.pointerDrag.Get() == GetGameObject()); }
    void OnDrag(PointerEventData& data) override { Note("drag", data.dragging); }
    // The record must still say it is dragging while the end is handled; the flag is cleared only
    // after the handlers have run.
    void OnEndDrag(PointerEventData& data) override { Note("end", data.dragging); }

private:
    // A record that does not look like the real event is marked with "?".
    void Note(const std::string& kind, bool isMarked) {
        s_Journal.push_back(kind + ":" + GetName() + (isMarked ? "" : "?"));
    }
};

class ExecuteEventsTest : public UITestFixture {
protected:
    // Ok is 300 x 120 and sits 400 below the centre of the panel, with Label as its child on top
    // of it. Only Ok carries a recorder, so an entry in the journal means that Ok itself was
    // reached.
    void SetUp() override {
        UITestFixture::SetUp();
        s_Journal.clear();
        m_System = MakeEventSystem();
        m_Panel = MakeCanvas("Panel");
        MakeImage("Backdrop", m_Panel->GetTransform(), {}, {1080, 1920});
        m_Ok = MakeImage("Ok", m_Panel->GetTransform(), {0, -400}, {300, 120});
        MakeImage("Label", m_Ok->GetTransform(), {}, {200, 60});
        m_Recorder = m_Ok->GetGameObject()->AddComponent<PointerRecorder>();
    }
    void TearDown() override {
        s_Journal.clear();
        UITestFixture::TearDown();
    }

public:  // for the case tables
    // Public because the lambdas in the table take an ExecuteEventsTest&, and a test body, being
    // in a derived class, may not reach protected members through a reference to its base.
    GameObject* Ok() const { return m_Ok->GetGameObject(); }
    GameObject* Label() const { return Ok()->FindChild("Label"); }

    UIEventSystem* m_System = nullptr;
    Canvas* m_Panel = nullptr;
    Image* m_Ok = nullptr;
    PointerRecorder* m_Recorder = nullptr;
};

TEST_F(ExecuteEventsTest, AnEventSentToANodeReachesItsOwnHandlersMarkedAsTheRealOne) {
    struct Case {
        const char* name;
        // Called just before the event is sent, so a row can also switch something off and then
        // return its target.
        std::function<GameObject*(ExecuteEventsTest&)> target;
        PointerEventKind kind;
        // What Send must return: true when some handler on the target took the event.
        bool isHandled;
        std::vector<std::string> journal;
    };
    const auto ok = [](ExecuteEventsTest& t) { return t.Ok(); };
    // Each row sends one event on a fresh record. Down, click and begin drag fill in what they
    // need themselves, but drag and end drag do not pretend that a drag has begun, hence their
    // "?".
    const Case cases[] = {
        {"down", ok, PointerEventKind::kDown, true, {"down:Ok"}},
        {"up", ok, PointerEventKind::kUp, true, {"up:Ok"}},
        {"click", ok, PointerEventKind::kClick, true, {"click:Ok"}},
        {"begin drag", ok, PointerEventKind::kBeginDrag, true, {"begin:Ok"}},
        {"drag", ok, PointerEventKind::kDrag, true, {"drag:Ok?"}},  // a drag that never began
        {"end drag", ok, PointerEventKind::kEndDrag, true, {"end:Ok?"}},
        {"a child without handlers: its parent is not asked", [](ExecuteEventsTest& t) { return t.Label(); },
         PointerEventKind::kDown, false, {}},
        {"an inactive node", [](ExecuteEventsTest& t) {
             t.Ok()->SetActive(false);
             return t.Ok();
         },
         PointerEventKind::kClick, false, {}},
        {"a disabled handler", [](ExecuteEventsTest& t) {
             t.m_Recorder->SetEnabled(false);
             return t.Ok();
         },
         PointerEventKind::kClick, false, {}},
        {"no node", [](ExecuteEventsTest&) -> GameObject* { return nullptr; }, PointerEventKind::kDown, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s_Journal.clear();
        // Some rows deactivate Ok or disable the recorder, and all rows share the same objects, so
        // both are switched on again first.
        Ok()->SetActive(true);
        m_Recorder->SetEnabled(true);
        GameObject* target = c.target(*this);
        PointerEventData data;
        EXPECT_EQ(ExecuteEvents::Send(target, c.kind, data), c.isHandled);
        EXPECT_EQ(s_Journal, c.journal);
    }
}

TEST_F(ExecuteEventsTest, ADragSentOnOneRecordBeginsRunsAndEnds) {
    // One record is used throughout, since the begin leaves the dragging flag and the dragged
    // object in it for the later events. With a fresh record for each event, the drag and the end
    // would be noted with "?".
    PointerEventData data;
    EXPECT_TRUE(ExecuteEvents::Send(Ok(), PointerEventKind::kBeginDrag, data));
    EXPECT_TRUE(data.dragging);
    EXPECT_EQ(data.pointerDrag.Get(), Ok());
    EXPECT_TRUE(ExecuteEvents::Send(Ok(), PointerEventKind::kDrag, data));
    EXPECT_TRUE(ExecuteEvents::Send(Ok(), PointerEventKind::kDrag, data));
    EXPECT_TRUE(ExecuteEvents::Send(Ok(), PointerEventKind::kEndDrag, data));
    EXPECT_FALSE(data.dragging);
    EXPECT_EQ(s_Journal, (std::vector<std::string>{"begin:Ok", "drag:Ok", "drag:Ok", "end:Ok"}));
}

// The panel takes no input (its raycaster is off): a tap of the player's reaches
// nothing, but a raycast through the button's own raycaster still finds it under the
// point, and a press and a click sent to it work the button.
TEST_F(ExecuteEventsTest, AForcedPressAndClickWorkAButtonWhosePanelTakesNoInput) {
    // Sits beside the recorder on the same object, so one click event reaches both: the count
    // shows the button's answer, the journal the recorder's.
    auto* button = Ok()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener(Delegate<void()>::FromLambda(1, [&clicks] { ++clicks; }));
    auto* raycaster = m_Panel->GetComponent<GraphicRaycaster>();
    raycaster->SetEnabled(false);
    std::array<Vector2, 4> corners;
    ASSERT_TRUE(RectTransformUtility::GetScreenCorners(m_Ok->GetRectTransform(), corners));
    // Corners 0 and 2 are opposite, so half their sum is the centre: (540, 560) for Ok.
    const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(s_Journal.empty());

    // The search returns the raycaster although it is disabled, which is what lets a caller go on
    // and ask it directly.
    const GraphicRaycaster* nearest = Label()->GetComponentInParent<GraphicRaycaster>();
    ASSERT_EQ(nearest, raycaster) << "the raycaster is found switched off";
    std::vector<RaycastResult> hits;
    // The label is 200 wide, so 60 to the right of the centre is still over it; being a child, it
    // is drawn over the button and comes first.
    nearest->Raycast(centre + Vector2{60, 0}, hits);  // over the label, a child of the button
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject.Get(), Label());

    PointerEventData data;
    data.position = centre;
    EXPECT_TRUE(ExecuteEvents::Send(Ok(), PointerEventKind::kDown, data));
    // No release is sent in between: the click works without one, and the recorder sees a click
    // count of at least 1.
    EXPECT_TRUE(ExecuteEvents::Send(Ok(), PointerEventKind::kClick, data));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(s_Journal, (std::vector<std::string>{"down:Ok", "click:Ok"}));

    button->SetInteractable(false);
    PointerEventData again;
    EXPECT_TRUE(ExecuteEvents::Send(Ok(), PointerEventKind::kClick, again)) << "the button still handles clicks";
    EXPECT_EQ(clicks, 1) << "but a button that is not interactable ignores them";

    m_Recorder->throwOnDown = true;
    // The second recorder does not throw. Two equal entries therefore show that Send went on after
    // the first one's exception, which ends up in the log instead of reaching the caller.
    Ok()->AddComponent<PointerRecorder>();
    s_Journal.clear();
    PointerEventData broken;
    EXPECT_TRUE(ExecuteEvents::Send(Ok(), PointerEventKind::kDown, broken));
    EXPECT_EQ(s_Journal, (std::vector<std::string>{"down:Ok", "down:Ok"})) << "a broken handler stops no other";
    EXPECT_TRUE(Log().Contains(LogKind::kException, "broken handler"));
}

}  // namespace
}  // namespace Engine::Testing
