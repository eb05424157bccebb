/*
 * Checks that a button shrinks while a press is held on it and takes its normal scale again on
 * release, wherever that release happens. The fixture places one button at the screen centre, and
 * simulated presses, moves and releases drive it. Scales are read straight after each input with
 * no frame between, so the change has to happen in the event itself. One test builds its button
 * from a template to show that both scales can be set there.
 */
#include "framework/ui/PopButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/framework/ui/WidgetCanvasFixture.h"

#include <gtest/gtest.h>


namespace Halvern::Testing {
namespace {

// A 200 x 100 button in the middle of the 1080 x 1920 screen.
class PopButtonTest : public WidgetCanvasFixture {
protected:
    void SetUp() override {
        WidgetCanvasFixture::SetUp();
        Driver().SetScreenSize(1080, 1920);
        m_Button = MakeRect("Button", {200, 100});
        m_Button->GetGameObject()->AddComponent<Engine::Image>();
        m_Button->GetGameObject()->AddComponent<PopButton>();
        Step();
    }
    float Scale() const { return m_Button->GetLocalScale().x; }

    Engine::RectTransform* m_Button = nullptr;
    // Half of the 1080 x 1920 screen, which is where MakeRect puts a rect that is given no
    // position.
    const Engine::Vector2 m_Centre{540, 960};
};

TEST_F(PopButtonTest, ShrinksWhilePressedAndRestoresOnAnyRelease) {
    struct Case {
        const char* name;
        Engine::Vector2 releaseAt;
    };
    const Case cases[] = {{"inside", m_Centre}, {"outside", {40, 40}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input().Press(m_Centre);
        EXPECT_FLOAT_EQ(Scale(), 0.95f);
        // The pointer moves before it lets go, so the "outside" case is a press that began on the
        // button and ended off it: the button covers x 440 to 640, and 40 is well clear.
        Input().Move(c.releaseAt);
        Input().Release(c.releaseAt);
        EXPECT_FLOAT_EQ(Scale(), 1.f);
    }
}

TEST_F(PopButtonTest, APressElsewhereLeavesItAlone) {
    Input().Press({40, 40});
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    Input().Release({40, 40});
}

TEST_F(PopButtonTest, UsesTheScalesItsTemplateGives) {
    Engine::GameObject* pop = Build(R"({ "name": "Pop", "rect": { "size": [100, 100], "pos": [0, 400] },
        "components": [ { "type": "Image" },
                        { "type": "PopButton", "m_ClickDownScale": [0.8, 0.8, 1], "m_NormalScale": [1.1, 1.1, 1] } ] })");
    ASSERT_NE(pop, nullptr);
    pop->SetLayer(5);
    Step();
    // The template's position counts from the screen centre: 540 + 0 and 960 + 400 = 1360.
    const Engine::Vector2 at{540, 1360};
    Input().Press(at);
    EXPECT_FLOAT_EQ(pop->GetTransform()->GetLocalScale().x, 0.8f);
    Input().Release(at);
    // Release goes to the template's m_NormalScale, 1.1, and not to a fixed 1.
    EXPECT_FLOAT_EQ(pop->GetTransform()->GetLocalScale().x, 1.1f);
}

}  // namespace
}  // namespace Halvern::Testing
