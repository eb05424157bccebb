/*
 * Follows an animated UI element through its states: hidden, showing, visible and hiding. Each
 * test builds an element whose four events are recorded in order, then steps frames and compares
 * state, scale, alpha and events. A request changes the state at once, but its events come in
 * later frames. Most steps give zero game time and some real time, since the animations run on
 * real time and last a quarter second here.
 */
#include "engine/tween/UIAnimatedElement.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

// Adds an event record to the tween fixture. The elements' listeners capture the fixture, and
// tests that loop over cases clear the record along with the world.
class UIAnimatedElementTest : public TweenFixture {
protected:
    UIAnimatedElement* NewElement(const std::string& name, bool startHidden = false, bool animateAtStart = false) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name);
        go->SetActive(false);  // settings first, as a template gives them
        // A scale other than 1 shows that an element returns to its own scale after a show, and
        // not simply to 1.
        go->GetTransform()->SetLocalScale({2.f, 2.f, 1.f});
        auto* e = go->AddComponent<UIAnimatedElement>();
        e->SetElementName(name);
        e->SetStartHidden(startHidden);
        e->SetAnimateAtStart(animateAtStart);
        // The name is captured by copy because the lambda outlives this call. It also tags each
        // event with its element.
        e->OnShowStarted.Add([this, name] { m_Events.push_back(name + " show in"); });
        e->OnShowFinished.Add([this, name] { m_Events.push_back(name + " end in"); });
        e->OnHideStarted.Add([this, name] { m_Events.push_back(name + " show out"); });
        e->OnHideFinished.Add([this, name] { m_Events.push_back(name + " end out"); });
        // Activated last, so that the element first starts with its settings and listeners already
        // in place.
        go->SetActive(true);
        return e;
    }
    // The element needs a CanvasGroup by now. The helper adds none itself, so it is used after the
    // start pass.
    static float Alpha(const UIAnimatedElement* e) { return e->GetComponent<CanvasGroup>()->GetAlpha(); }
    std::vector<std::string> m_Events;
};

TEST_F(UIAnimatedElementTest, TheStartStateComesFromTheSettings) {
    struct Case {
        const char* name;
        bool startHidden;
        bool animateAtStart;
        UIAnimatedElement::State stateAfterStart;
        float scaleAfterStart;
        std::vector<std::string> eventsAfterHalfASecond;
    };
    // Starting hidden or visible is silent: neither reports an event, even half a second later.
    // Only the start animation does, and it begins from scale 0.
    const Case cases[] = {
        {"shown", false, false, UIAnimatedElement::State::kVisible, 2.f, {}},
        {"start hidden", true, false, UIAnimatedElement::State::kHidden, 0.f, {}},
        {"start hidden wins over the animation", true, true, UIAnimatedElement::State::kHidden, 0.f, {}},
        {"animated at start", false, true, UIAnimatedElement::State::kShowing, 0.f, {"E show in", "E end in"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        m_Events.clear();
        UIAnimatedElement* e = NewElement("E", c.startHidden, c.animateAtStart);
        Step(0.f, 0.f);  // the start pass initialises it
        EXPECT_EQ(e->GetState(), c.stateAfterStart);
        EXPECT_FLOAT_EQ(e->GetTransform()->GetLocalScale().x, c.scaleAfterStart);
        // Half a second is twice the length of the show, so its end is reported as well.
        Quarters(2);
        EXPECT_EQ(m_Events, c.eventsAfterHalfASecond);
    }
}

TEST_F(UIAnimatedElementTest, AShowReportsInLaterFramesAndRunsOnRealTime) {
    struct Case {
        const char* name;
        bool fromInsideAFrame;
        float timeScale;
    };
    const Case cases[] = {
        {"between frames", false, 1.f},
        {"from an update", true, 1.f},
        {"while the game is paused", false, 0.f},
    };
    // Asks for a show from inside a frame's update and counts the events raised during that call.
    // Show must return before a listener hears of it, wherever the request comes from.
    struct Requester : Behaviour {
        UIAnimatedElement* element = nullptr;
        std::vector<std::string>* events = nullptr;
        size_t eventsInsideRequest = 0;
        void Update() override {
            if (!element) return;
            size_t before = events->size();
            element->Show();
            eventsInsideRequest = events->size() - before;
            // Cleared after the first request, so later frames do not ask again.
            element = nullptr;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        m_Events.clear();
        Time::SetTimeScale(c.timeScale);
        UIAnimatedElement* e = NewElement("Panel", true);
        // The element has to be hidden by its start pass first, or there would be nothing to show.
        Step(0.f, 0.f);
        if (c.fromInsideAFrame) {
            auto* r = GameObject::Create("Requester")->AddComponent<Requester>();
            r->element = e;
            r->events = &m_Events;
            // This frame has no length. It runs the requester's update, and the list must still be
            // empty after it.
            Step(0.f, 0.f);
            EXPECT_EQ(r->eventsInsideRequest, 0u);
        } else {
            e->Show();
        }
        EXPECT_TRUE(m_Events.empty()) << "nothing is reported inside the request";
        // IsVisible already counts an element as visible while it is still showing.
        EXPECT_TRUE(e->IsVisible());
        // Real time alone moves here. The first step of 0.125 s reports the beginning, and the
        // second completes the 0.25 s and reports the end. A time scale of 0 makes no difference.
        Step(0.f, 0.125f);
        EXPECT_EQ(m_Events, std::vector<std::string>{"Panel show in"});
        Step(0.f, 0.125f);
        EXPECT_EQ(m_Events, (std::vector<std::string>{"Panel show in", "Panel end in"}));
        EXPECT_EQ(e->GetState(), UIAnimatedElement::State::kVisible);
        EXPECT_EQ(e->GetTransform()->GetLocalScale(), Vector3(2.f, 2.f, 1.f));
        EXPECT_FLOAT_EQ(Alpha(e), 1.f);
        EXPECT_TRUE(e->GetComponent<CanvasGroup>()->GetBlocksRaycasts());
    }
    // Undoes the scale of the paused case, which would otherwise stay in force for later tests.
    Time::SetTimeScale(1.f);
}

TEST_F(UIAnimatedElementTest, AHideIsAnimatedOrInstantAndBothReportLater) {
    struct Case {
        const char* name;
        bool instant;
        float scaleRightAfter;
        int framesToFinish;
    };
    // An animated hide leaves the scale at 2 inside the call and needs two frames of 0.125 s. An
    // instant one sets the scale to 0 at once, yet still waits for the next frame to report, so
    // listeners see the same order both ways.
    const Case cases[] = {{"animated", false, 2.f, 2}, {"instant", true, 0.f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        m_Events.clear();
        UIAnimatedElement* e = NewElement("Box");
        Step(0.f, 0.f);
        e->Hide(c.instant);
        EXPECT_FALSE(e->IsVisible());
        EXPECT_TRUE(m_Events.empty());
        EXPECT_FLOAT_EQ(e->GetTransform()->GetLocalScale().x, c.scaleRightAfter);
        EXPECT_FALSE(e->GetComponent<CanvasGroup>()->GetBlocksRaycasts()) << "a hiding element takes no touches";
        for (int i = 0; i < c.framesToFinish; ++i) Step(0.f, 0.125f);
        EXPECT_EQ(m_Events, (std::vector<std::string>{"Box show out", "Box end out"}));
        EXPECT_EQ(e->GetState(), UIAnimatedElement::State::kHidden);
        EXPECT_FLOAT_EQ(e->GetTransform()->GetLocalScale().x, 0.f);
        EXPECT_FLOAT_EQ(Alpha(e), 0.f);
        // Staying active lets a request by name still reach the element later.
        EXPECT_TRUE(e->GetGameObject()->IsActiveSelf()) << "hidden elements stay active";
    }
}

TEST_F(UIAnimatedElementTest, AShowDuringAHideTurnsBackWithoutFinishingTheHide) {
    UIAnimatedElement* e = NewElement("Box");
    Step(0.f, 0.f);
    e->Hide();
    Step(0.f, 0.125f);
    // The hide is half done. The element turns round from there, and the hide's end is never
    // reported, so a listener waiting for it must not rely on it.
    e->Show();
    e->Show();  // already showing: nothing more
    // Two steps of 0.125 s are enough to finish the show.
    Step(0.f, 0.125f);
    Step(0.f, 0.125f);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"Box show out", "Box show in", "Box end in"}));
    EXPECT_EQ(e->GetState(), UIAnimatedElement::State::kVisible);
}

TEST_F(UIAnimatedElementTest, AnElementDestroyedWhileAnimatingReportsNothingMore) {
    UIAnimatedElement* e = NewElement("Box", true);
    Step(0.f, 0.f);
    e->Show();
    Step(0.f, 0.125f);
    Object::Destroy(e->GetGameObject());
    // The show reaches 0.1875 s of its 0.25 s in this frame, so it cannot finish before the object
    // is gone. The two frames after it would have passed the end.
    Step(0.f, 0.0625f);  // it lives to the end of this frame
    Step(0.f, 0.125f);
    Step(0.f, 0.125f);
    EXPECT_EQ(m_Events, std::vector<std::string>{"Box show in"});
    // A destroyed element must leave the global list, or requests by name would find it again.
    EXPECT_TRUE(UIAnimatedElement::GetAll().empty());
}

}  // namespace
}  // namespace Engine::Testing
