/*
 * Checks a popup menu that hands out the child buttons under its root as sub-buttons and slides
 * them open and closed from a controller button. MakeMenu writes a template as JSON, parses it and
 * instantiates it, so the menu's references are resolved by name as in a real template. The tests
 * then add sub-buttons, click the controller and step frames until the moves are over. The state
 * changes at the click itself, while positions, visibility and the arrow's angle follow over time.
 */
#include "framework/ui/PopupMenu.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/assets/EngineComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Halvern::PopupMenu;

// A menu over a root of `count` sub-buttons of 40 x 30, each with a "Text" caption.
class PopupMenuTest : public Engine::Testing::EngineTest {
protected:
    PopupMenu* MakeMenu(int count) {
        // The component types must be registered before Instantiate, since the template names them
        // only as text.
        auto& registry = Engine::ComponentRegistry::Get();
        Engine::RegisterEngineComponents(registry);
        registry.Register<PopupMenu>();
        std::string children;
        for (int i = 0; i < count; ++i) {
            if (i) children += ",";
            children += R"({ "name": "Item)" + std::to_string(i) + R"(", "rect": { "size": [40, 30] }, "components": [ { "type": "Image" }, { "type": "Button" } ],
                "children": [ { "name": "Text", "rect": {}, "components": [ { "type": "Text" } ] } ] })";
        }
        const std::string json = R"({ "name": "Menu", "rect": {}, "components": [
            { "type": "PopupMenu", "m_ContextRoot": { "ref": "Root:Transform" }, "m_ControllerButton": { "ref": "Open:Button" },
              "m_DirImage": { "ref": "Arrow:Image" } } ],
            "children": [ { "name": "Root", "rect": {}, "children": [ )" +
                                 children + R"( ] },
                { "name": "Open", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ],
                  "children": [ { "name": "Text", "rect": {}, "components": [ { "type": "Text" } ] } ] },
                { "name": "Arrow", "rect": {}, "components": [ { "type": "Image" } ] } ] })";
        std::vector<Engine::TemplateProblem> problems;
        auto tmpl = Engine::Template::Parse("Menu", json, problems);
        EXPECT_NE(tmpl, nullptr) << (problems.empty() ? "" : problems[0].text);
        // ASSERT macros need a function returning void, so a failed parse is reported by EXPECT
        // above and passed on as null, which each test asserts on.
        if (!tmpl) return nullptr;
        m_Menu = Engine::Instantiate(tmpl);
        m_Root = m_Menu->GetTransform()->Find("Root");
        return m_Menu->GetComponent<PopupMenu>();
    }
    Engine::Transform* Item(int i) const { return m_Root->GetChild(i); }
    // The sign is dropped because a half turn may be reported as 180 or -180.
    float ArrowAngle() const { return std::fabs(m_Menu->GetTransform()->Find("Arrow")->GetLocalEulerAngles().z); }
    Engine::Button* OpenButton() const {
        return m_Menu->GetTransform()->Find("Open")->GetGameObject()->GetComponent<Engine::Button>();
    }
    void Click() { m_Menu->GetTransform()->Find("Open")->GetGameObject()->GetComponent<Engine::Button>()->onClick.Invoke(); }

    Engine::GameObject* m_Menu = nullptr;
    Engine::Transform* m_Root = nullptr;
};

TEST_F(PopupMenuTest, OpensOnlyTheUsedButtonsStackedAlongTheDirection) {
    PopupMenu* menu = MakeMenu(5);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->currentState(), PopupMenu::eState::kPull);  // starts closed
    int clicked = 0;
    // Children are taken from the last one backwards: "Shop" goes to item 4 and the custom button
    // to item 3. Items 0 to 2 stay unused and must remain hidden when the menu opens.
    EXPECT_TRUE(menu->AddSubButton("Shop", [&clicked] { ++clicked; }));
    EXPECT_NE(menu->AddCustomSubButton(nullptr), nullptr);
    EXPECT_EQ(Item(4)->Find("Text")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "Shop");
    menu->SetControllerButtonText("Menu");
    Click();  // open
    EXPECT_EQ(menu->currentState(), PopupMenu::eState::kPop);
    // 30 frames are 1.5 s, far more than the 0.325 s the longest move of 65 units needs.
    StepFrames(30, 0.05f);
    const struct {
        int index;
        bool active;
        // The first button stands at 5 + 30 = 35 and the next one a button height further, at 35 +
        // 30 = 65. The heights of inactive items are not checked.
        float y;
    } cases[] = {{4, true, 35.f}, {3, true, 65.f}, {2, false, 0.f}, {1, false, 0.f}, {0, false, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Item(c.index)->GetGameObject()->IsActiveSelf(), c.active);
        if (c.active) {
            EXPECT_NEAR(Item(c.index)->GetLocalPosition().y, c.y, 1e-3f);
        }
    }
    Item(4)->GetGameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(clicked, 1);
    Click();  // close: back to the origin, hidden on arrival
    EXPECT_EQ(menu->currentState(), PopupMenu::eState::kPull);
    EXPECT_TRUE(Item(3)->GetGameObject()->IsActiveSelf());  // still on its way
    StepFrames(30, 0.05f);
    for (int i : {3, 4}) {
        SCOPED_TRACE(i);
        // Hiding waits for the arrival; doing it at the click would cut the closing move short.
        EXPECT_FALSE(Item(i)->GetGameObject()->IsActiveSelf());
        EXPECT_NEAR(Item(i)->GetLocalPosition().y, 0.f, 1e-3f);
    }
}

TEST_F(PopupMenuTest, RefusesMoreButtonsThanChildrenUntilReset) {
    PopupMenu* menu = MakeMenu(2);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->AddSubButton("A", nullptr));
    EXPECT_TRUE(menu->AddSubButton("B", nullptr));
    // Both children are taken, so a third button is refused: AddSubButton returns false and
    // AddCustomSubButton null. ResetSubButtons makes the children available again.
    EXPECT_FALSE(menu->AddSubButton("C", nullptr));
    EXPECT_EQ(menu->AddCustomSubButton(nullptr), nullptr);
    menu->ResetSubButtons();
    EXPECT_TRUE(menu->AddSubButton("C", nullptr));
}

TEST_F(PopupMenuTest, TheArrowTurnsInTheMoveTimeOfTheLastButtonHandled) {
    PopupMenu* menu = MakeMenu(3);
    ASSERT_NE(menu, nullptr);
    menu->AddSubButton("A", nullptr);
    menu->AddSubButton("B", nullptr);
    Click();  // the second button goes 5 + 30 + 30 = 65 units: 0.325 s at 200 per second
    // After 0.15 s of 0.325 s the arrow must be somewhere on its way. The wide bounds hold without
    // assuming an easing curve.
    StepFrames(3, 0.05f);
    EXPECT_GT(ArrowAngle(), 10.f);
    EXPECT_LT(ArrowAngle(), 170.f);
    // Seven frames in all make 0.35 s, just past the 0.325 s.
    StepFrames(4, 0.05f);
    EXPECT_NEAR(ArrowAngle(), 180.f, 1e-2f);
    Click();
    StepFrames(7, 0.05f);
    EXPECT_NEAR(ArrowAngle(), 0.f, 1e-2f);
}

TEST_F(PopupMenuTest, AControllerOutlivingTheMenuNoLongerCallsIt) {
    PopupMenu* menu = MakeMenu(2);
    ASSERT_NE(menu, nullptr);
    Engine::Button* open = OpenButton();
    EXPECT_EQ(open->onClick.GetListenerCount(), 1);
    // Only the component is destroyed. The menu object and its controller button live on, so the
    // menu has to remove its own listener.
    Engine::Object::Destroy(menu);
    Step();
    EXPECT_EQ(open->onClick.GetListenerCount(), 0);
    open->onClick.Invoke();  // must not reach the destroyed menu
}

}  // namespace
