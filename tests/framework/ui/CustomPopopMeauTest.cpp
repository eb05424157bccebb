/*
 * Drives a pop-up menu whose buttons slide out from the origin and back when a controller button
 * is clicked. Each test builds the menu from JSON, clicks by invoking the button's event directly
 * and steps frames to watch positions and visibility. The state changes at the click itself, while
 * the movement and the hiding follow over later frames. A menu without a context root and a
 * controller that outlives its menu are covered as well.
 */
#include "framework/ui/CustomPopopMeau.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "tests/framework/ui/WidgetCanvasFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvern::Testing {
namespace {

// A menu stacking to the right over a root of `count` buttons of 40 x 30, moving 200 units a second.
class CustomPopopMeauTest : public WidgetCanvasFixture {
protected:
    // Builds the menu with its buttons under Root and returns the component, or null if the build
    // fails. With withRoot false the Root object and its children still exist; only the
    // component's reference to them is left out.
    CustomPopopMeau* MakeMenu(int count, bool withRoot = true) {
        std::string children;
        for (int i = 0; i < count; ++i) {
            if (i) children += ",";
            children += R"({ "name": "Item)" + std::to_string(i) +
                        R"(", "rect": { "size": [40, 30] }, "components": [ { "type": "Image" }, { "type": "Button" } ] })";
        }
        const std::string root = withRoot ? R"("m_ContextRoot": { "ref": "Root:Transform" },)" : "";
        const std::string json = R"({ "name": "Menu", "rect": {}, "components": [
            { "type": "CustomPopopMeau", )" + root + R"( "m_Direction": [1, 0, 0],
              "m_ControllerButton": { "ref": "Open:Button" } } ],
            "children": [ { "name": "Root", "rect": {}, "children": [ )" + children + R"( ] },
                { "name": "Open", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] } ] })";
        m_Menu = Build(json);
        if (!m_Menu) return nullptr;
        m_Root = m_Menu->GetTransform()->Find("Root");
        return m_Menu->GetComponent<CustomPopopMeau>();
    }
    Engine::GameObject* Item(int i) const { return m_Root->GetChild(i)->GetGameObject(); }
    float ItemX(int i) const { return m_Root->GetChild(i)->GetLocalPosition().x; }
    void Click() { m_Menu->GetTransform()->Find("Open")->GetGameObject()->GetComponent<Engine::Button>()->onClick.Invoke(); }

    Engine::GameObject* m_Menu = nullptr;
    Engine::Transform* m_Root = nullptr;
};

TEST_F(CustomPopopMeauTest, UsesEveryChildAndFoldsOutOverFrames) {
    CustomPopopMeau* menu = MakeMenu(3);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->buttonCount(), 3);
    EXPECT_EQ(menu->currentState(), CustomPopopMeau::eState::kPull);
    // The state reads as closed right after building, but the buttons are checked as hidden only
    // after one frame.
    Step();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Item(i)->IsActiveSelf()) << i;  // starts closed

    Click();
    EXPECT_EQ(menu->currentState(), CustomPopopMeau::eState::kPop);
    // Targets from the last child back: 4 out, then one width (40) further each.
    const float targets[] = {124.f, 84.f, 44.f};
    Step(0.1f);  // 20 units of a 124-unit way: still on the move
    EXPECT_GT(ItemX(0), 0.f);
    EXPECT_LT(ItemX(0), targets[0]);
    // One second at 200 units a second covers 200 units, more than the longest way of 124, so
    // every button has arrived.
    StepFrames(20, 0.05f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Item(i)->IsActiveSelf());
        EXPECT_NEAR(ItemX(i), targets[i], 1e-3f);
    }

    Click();  // closing: each hides when it reaches the origin
    EXPECT_EQ(menu->currentState(), CustomPopopMeau::eState::kPull);
    // The buttons move at the same time and at the same speed, so 0.3 s covers 60 units: enough
    // for 44, not for 124. Each hides on its own arrival instead of waiting for the others.
    Step(0.3f);  // the nearest (44 units, 0.22 s) is home, the farthest (124, 0.62 s) is not
    EXPECT_FALSE(Item(2)->IsActiveSelf());
    EXPECT_TRUE(Item(0)->IsActiveSelf());
    StepFrames(20, 0.05f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Item(i)->IsActiveSelf());
        EXPECT_NEAR(ItemX(i), 0.f, 1e-3f);
    }
}

TEST_F(CustomPopopMeauTest, WithoutContextRootClicksChangeNothing) {
    CustomPopopMeau* menu = MakeMenu(2, false);
    ASSERT_NE(menu, nullptr);
    // The two buttons exist in the scene, but the menu counts only those it reaches through its
    // context root, so it stays in kNone whatever is clicked.
    EXPECT_EQ(menu->buttonCount(), 0);
    EXPECT_EQ(menu->currentState(), CustomPopopMeau::eState::kNone);
    Click();
    StepFrames(5);
    EXPECT_EQ(menu->currentState(), CustomPopopMeau::eState::kNone);
}

TEST_F(CustomPopopMeauTest, AControllerOutlivingTheMenuNoLongerCallsIt) {
    CustomPopopMeau* menu = MakeMenu(2);
    ASSERT_NE(menu, nullptr);
    Engine::Button* open = m_Menu->GetTransform()->Find("Open")->GetGameObject()->GetComponent<Engine::Button>();
    EXPECT_EQ(open->onClick.GetListenerCount(), 1);
    // Destroys the component alone. Its object and the Open button live on, so the menu has to
    // take its own listener off the button.
    Engine::Object::Destroy(menu);
    Step();
    EXPECT_EQ(open->onClick.GetListenerCount(), 0);
    open->onClick.Invoke();  // must not reach the destroyed menu
}

}  // namespace
}  // namespace Halvern::Testing
