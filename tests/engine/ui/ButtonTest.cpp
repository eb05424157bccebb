/*
 * Tests when a button's clicks reach its listeners and how its tint follows its state. The fixture
 * builds a canvas, a panel, an image and a button, so that canvas groups can be put above the
 * button or on it. Taps go through the event system, while one test presses the button directly.
 * Fades need stepped frames, but the selection state can be read at once.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine::Testing {
namespace {

class ButtonTest : public UITestFixture {
protected:
    // The order follows the hierarchy: each object needs its parent, and the button is added to
    // the image's object, whose tint it drives.
    void SetUp() override {
        UITestFixture::SetUp();
        MakeEventSystem();
        m_Canvas = MakeCanvas("Root");
        m_Panel = MakeRect("Panel", m_Canvas->GetTransform(), {}, {600, 600});
        m_Image = MakeImage("Ok", m_Panel, {}, {200, 80});
        m_Button = m_Image->GetGameObject()->AddComponent<Button>();
        // The number 1 identifies the listener, which lets another delegate with the same number
        // remove it later.
        m_Button->onClick.AddListener(Delegate<void()>::FromLambda(1, [this] { ++m_Clicks; }));
    }

    Canvas* m_Canvas = nullptr;
    RectTransform* m_Panel = nullptr;
    Image* m_Image = nullptr;
    Button* m_Button = nullptr;
    int m_Clicks = 0;
};

// One way of allowing or blocking a click. The setup is a plain function pointer, so its lambdas
// cannot capture and are handed the objects they change.
struct ClickGate {
    const char* name;
    void (*setup)(ButtonTest*, Button*, RectTransform* panel);
    int expectedClicks;
};

// The last two cases differ by one group: the panel's group blocks the click, until a group on the
// button ignores its parents and makes it count again.
const ClickGate kGates[] = {
    {"interactable", [](ButtonTest*, Button*, RectTransform*) {}, 1},
    {"switched off", [](ButtonTest*, Button* b, RectTransform*) { b->SetInteractable(false); }, 0},
    {"disabled component", [](ButtonTest*, Button* b, RectTransform*) { b->SetEnabled(false); }, 0},
    {"group above not interactable",
     [](ButtonTest*, Button*, RectTransform* panel) {
         panel->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
     },
     0},
    {"group above ignored by its own group",
     [](ButtonTest*, Button* b, RectTransform* panel) {
         panel->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
         b->GetGameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
     },
     1},
};

TEST_F(ButtonTest, ClicksReachTheListenersOnlyWhenInteractable) {
    for (const ClickGate& gate : kGates) {
        SCOPED_TRACE(gate.name);
        m_Clicks = 0;
        gate.setup(this, m_Button, m_Panel);
        Tap(kCentre);
        EXPECT_EQ(m_Clicks, gate.expectedClicks);
        // Back to a plain interactable button for the next case.
        for (CanvasGroup* group : m_Panel->GetGameObject()->GetComponentsInChildren<CanvasGroup>()) {
            // Removed at once, not at the end of a frame, so that no old group affects the next
            // case. The search starts at the panel and so also finds the group on the button
            // itself.
            Object::DestroyImmediate(group);
        }
        m_Button->SetEnabled(true);
        m_Button->SetInteractable(true);
    }
}

TEST_F(ButtonTest, ListenersCanBeRemovedAndABrokenOneIsLogged) {
    auto counter = Delegate<void()>::FromLambda(1, [this] { ++m_Clicks; });
    // This is a new lambda, not the one added in the set-up. It matches by its number.
    EXPECT_TRUE(m_Button->onClick.RemoveListener(counter));
    m_Button->onClick.AddListener(Delegate<void()>::FromLambda(2, [] { throw std::runtime_error("bad listener"); }));
    // The throwing listener must not let its exception out of the press. The count of 0 shows that
    // the counter really was removed.
    m_Button->Press();
    EXPECT_EQ(m_Clicks, 0);
    EXPECT_TRUE(Log().Contains(LogKind::kException, "bad listener"));
    m_Button->onClick.RemoveAllListeners();
    EXPECT_EQ(m_Button->onClick.GetListenerCount(), 0);
}

TEST_F(ButtonTest, TintFollowsPressAndDisable) {
    Selectable::ColorBlock colors;
    colors.fadeDuration = 0.1f;
    m_Button->SetColors(colors);
    EXPECT_EQ(m_Image->GetTintColor(), colors.normalColor);

    Press(kCentre);
    EXPECT_EQ(m_Button->GetCurrentSelectionState(), Selectable::SelectionState::kPressed);
    // A colour read straight after the press could still be part of the way through the fade.
    StepFrames(10);  // the fade takes 0.1 s of real time
    EXPECT_EQ(m_Image->GetTintColor(), colors.pressedColor);
    Release(kCentre);
    StepFrames(10);
    EXPECT_EQ(m_Image->GetTintColor(), colors.normalColor);

    m_Button->SetInteractable(false);
    StepFrames(10);
    EXPECT_EQ(m_Image->GetTintColor(), colors.disabledColor);
    // A parent group switching interaction back on shows at once in the state.
    m_Button->SetInteractable(true);
    m_Panel->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    // The button's own flag is on and no frame has passed, so the state has to take the groups
    // above into account when it is asked.
    EXPECT_EQ(m_Button->GetCurrentSelectionState(), Selectable::SelectionState::kDisabled);
}

}  // namespace
}  // namespace Engine::Testing
