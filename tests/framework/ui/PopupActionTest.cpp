/*
 * Checks a popup whose item slides between a start and an end position each time its control
 * button is clicked. Build assembles the popup while it is inactive and then activates it, which
 * starts the first slide, from the end back to the start. The tests step time by hand and read the
 * item's x, the popup's state and the number of running tweens. They also cover turning round in
 * mid-slide and destroying the item, the arrow or the popup itself.
 */
#include "framework/ui/PopupAction.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using State = Halvern::PopupAction::eState;

class PopupActionTest : public Engine::Testing::EngineTest {
protected:
    // A popup with one item that slides 100 units, standing at its end position before waking.
    void Build(bool withDirImage) {
        m_Go = Engine::GameObject::Create("Popup");
        // Kept inactive until the button and the item are in place, because waking already uses
        // them: it subscribes to the button and starts the first slide.
        m_Go->SetActive(false);
        m_Popup = m_Go->AddComponent<Halvern::PopupAction>();
        m_Button = Engine::GameObject::Create("Toggle")->AddComponent<Engine::Button>();
        m_Popup->SetControlButton(m_Button);
        m_Root = Engine::GameObject::Create("Item");
        m_Root->GetTransform()->SetLocalPosition({100.f, 0.f, 0.f});
        Halvern::PopupAction::PopItem item;
        item.m_StartPos = {0.f, 0.f, 0.f};
        item.m_EndPos = {100.f, 0.f, 0.f};
        item.m_ContextRoot = m_Root->GetTransform();
        if (withDirImage) {
            m_Dir = Engine::GameObject::Create("Arrow")->AddComponent<Engine::Image>();
            item.m_DirImage = m_Dir;
        }
        m_Popup->GetPopItems().push_back(item);
        m_Go->SetActive(true);
    }
    float X() const { return m_Root->GetTransform()->GetLocalPosition().x; }

    Engine::GameObject* m_Go = nullptr;
    Halvern::PopupAction* m_Popup = nullptr;
    Engine::Button* m_Button = nullptr;
    Engine::GameObject* m_Root = nullptr;
    Engine::Image* m_Dir = nullptr;
};

TEST_F(PopupActionTest, WakesPoppedAndSlidesBackAtItsSpeed) {
    Build(true);
    EXPECT_EQ(m_Popup->GetCurrentState(), State::kPop);
    // 100 units at 200 per second: half a second, linear.
    const struct {
        float at;
        // At 200 units per second the item has gone 20 units after 0.1 s, which leaves it at 80,
        // and 50 after 0.25 s. The row at 0.7 s shows that it stays at 0 after arriving.
        float x;
    } table[] = {{0.1f, 80.f}, {0.25f, 50.f}, {0.5f, 0.f}, {0.7f, 0.f}};
    float t = 0.f;
    for (const auto& row : table) {
        SCOPED_TRACE(row.at);
        // The margin of half a step keeps rounding in t from adding or losing a frame: for 0.1 it
        // takes exactly two steps of 0.05.
        while (t + 0.025f < row.at) {
            Step(0.05f);
            t += 0.05f;
        }
        EXPECT_NEAR(X(), row.x, 0.5f);
    }
    EXPECT_NEAR(m_Dir->GetTransform()->GetLocalEulerAngles().z, 180.f, 0.5f);
}

TEST_F(PopupActionTest, ClicksAlternatePullAndPop) {
    Build(false);  // no direction image: the item still slides
    // 12 frames are 0.6 s, enough for the half-second slide that waking starts, so the clicks
    // begin from rest.
    StepFrames(12, 0.05f);
    const State expected[] = {State::kPull, State::kPop, State::kPull};
    // Pull ends at m_EndPos, 100, and pop at m_StartPos, 0.
    const float endX[] = {100.f, 0.f, 100.f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        m_Button->onClick.Invoke();
        EXPECT_EQ(m_Popup->GetCurrentState(), expected[i]);
        StepFrames(12, 0.05f);
        EXPECT_NEAR(X(), endX[i], 0.01f);
    }
    m_Popup->Pull();  // already pulled: nothing
    EXPECT_EQ(Engine::TweenManager::Get().GetActiveCount(), 0);
}

TEST_F(PopupActionTest, ClickMidSlideTurnsRoundAndDestroyedItemIsSafe) {
    Build(true);
    StepFrames(12, 0.05f);
    m_Button->onClick.Invoke();  // pull out
    StepFrames(5, 0.05f);        // half-way
    m_Button->onClick.Invoke();  // back home, from where it stands
    // One tween for the item and one for the arrow: the second click replaced the tweens of the
    // first instead of adding to them.
    EXPECT_EQ(Engine::TweenManager::Get().GetActiveCount(), 2);
    Engine::Object::Destroy(m_Root);
    Engine::Object::Destroy(m_Dir->GetGameObject());
    // Three frames are 0.15 s, less than the 0.25 s that the 50 units home take at 200 per second,
    // so the tweens end because their targets are gone and not because they arrived.
    StepFrames(3, 0.05f);
    EXPECT_EQ(Engine::TweenManager::Get().GetActiveCount(), 0);
}

TEST_F(PopupActionTest, WithoutItemsOrButtonNothingHappens) {
    Engine::GameObject* go = Engine::GameObject::Create("Empty");
    auto* popup = go->AddComponent<Halvern::PopupAction>();
    popup->Pull();
    popup->Pop();
    // With nothing to move, neither call changes the state, which remains kNone.
    EXPECT_EQ(popup->GetCurrentState(), State::kNone);
    StepFrames(2);
}

TEST_F(PopupActionTest, AButtonOutlivingTheGroupNoLongerCallsIt) {
    Build(false);
    EXPECT_EQ(m_Button->onClick.GetListenerCount(), 1);
    Engine::Object::Destroy(m_Popup);
    Step();
    EXPECT_EQ(m_Button->onClick.GetListenerCount(), 0);
    m_Button->onClick.Invoke();  // must not reach the destroyed group
}

}  // namespace
