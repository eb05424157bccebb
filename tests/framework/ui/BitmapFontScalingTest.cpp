/*
 * Checks that a text in a registered bitmap font gets a local scale of font size over registered
 * line height. The fixture puts the text and the scaling component on one object, so a test sets
 * font and size on the text, steps a frame and reads the transform's scale back. A rescale is tied
 * to a change of font size, not to every frame.
 */
#include "framework/ui/BitmapFontScaling.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvern::Testing {
namespace {

class BitmapFontScalingTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registration goes through static calls and outlives the test object, so TearDown has to
        // take both names out again. With a line height of 32, size 40 gives 40 / 32 = 1.25.
        BitmapFontScaling::RegisterBitmapFont("Digits", 32.f);
        BitmapFontScaling::RegisterBitmapFont("Flat", 0.f);
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Score");
        m_Text = go->AddComponent<Engine::Text>();
        m_Scaling = go->AddComponent<BitmapFontScaling>();
    }
    void TearDown() override {
        BitmapFontScaling::UnregisterBitmapFont("Digits");
        BitmapFontScaling::UnregisterBitmapFont("Flat");
        EngineTest::TearDown();
    }
    float Scale() const { return m_Text->GetTransform()->GetLocalScale().x; }

    Engine::Text* m_Text = nullptr;
    BitmapFontScaling* m_Scaling = nullptr;
};

TEST_F(BitmapFontScalingTest, ScalesABitmapFontToItsFontSize) {
    struct Case {
        const char* font;
        int fontSize;
        float scale;
    };
    const Case cases[] = {
        {"Digits", 40, 1.25f},
        {"Digits", 64, 2.f},
        {"Digits", 0, 1.f},        // no size: natural size
        {"Flat", 40, 1.f},         // no line height: natural size
        {"DejaVuSans", 80, 1.f},   // a dynamic font sizes itself; the last scale stays
    };
    // Neighbouring rows differ in font size, so each row brings the size change that triggers a
    // rescale; the scale is put back to 1 first so no row inherits the last result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font + std::string(" ") + std::to_string(c.fontSize));
        m_Text->GetTransform()->SetLocalScale({1, 1, 1});
        m_Text->SetFont(c.font);
        m_Text->SetFontSize(c.fontSize);
        Step();
        EXPECT_FLOAT_EQ(Scale(), c.scale);
    }
}

TEST_F(BitmapFontScalingTest, RescalesOnlyWhenTheFontSizeChanges) {
    m_Text->SetFont("Digits");
    m_Text->SetFontSize(40);
    Step();
    EXPECT_EQ(m_Scaling->textSize, 40);
    EXPECT_FLOAT_EQ(m_Scaling->bitmapFontOriginScale, 32.f);
    m_Text->GetTransform()->SetLocalScale({3, 3, 3});  // someone else's scale wins until the size changes
    Step();
    EXPECT_FLOAT_EQ(Scale(), 3.f);
    // A new size overwrites the foreign scale of 3 outright instead of multiplying it: 16 / 32 =
    // 0.5.
    m_Text->SetFontSize(16);
    Step();
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

}  // namespace
}  // namespace Halvern::Testing
