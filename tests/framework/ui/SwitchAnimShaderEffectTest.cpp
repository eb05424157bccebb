/*
 * Builds a circle wipe object from a JSON template and checks the radius it animates and hands to
 * its material. SetUp writes the material and the template, then keeps the two component pointers
 * that most tests read. A fade is driven by stepping frames by hand: one step of zero length after
 * the call, then equal shares of the duration, each compared with the eased value. The last two
 * tests cover a fade cut short by destruction and a component that was given no material.
 */
#include "framework/ui/SwitchAnimShaderEffect.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/UiWidgetComponents.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace UITest {
namespace {

class SwitchAnimShaderEffectTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Registration comes before the template is instantiated, because the JSON refers to its
        // components by type name.
        Halvern::RegisterUiWidgetComponents(Engine::ComponentRegistry::Get());
        // The radius 0.5 differs from both fade ends, 0.46 and -0.1, so the waking test reads the
        // file's value and not one left by a fade.
        Write("Materials/wipe.material.json", R"({ "shader": "Halvern/CircleWipe", "floats": [ { "name": "_Radium", "value": 0.5 } ] })");
        Write("UI/Switch.json", R"({ "name": "Switch", "layer": 5,
            "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
            "components": [ { "type": "Canvas" }, { "type": "RawImage", "color": "#000000" },
                            { "type": "SwitchAnimShaderEffect", "m_Material": "Materials/wipe",
                              "m_FadeInDuration": 1, "m_FadeOutDuration": 2 } ] })");
        auto tmpl = Engine::Resources::Load<Engine::Template>("UI/Switch");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // missing object.
        ASSERT_TRUE(tmpl);
        Engine::GameObject* go = Engine::Instantiator::Instantiate(*tmpl);
        ASSERT_NE(go, nullptr);
        m_Effect = go->GetComponent<Halvern::SwitchAnimShaderEffect>();
        m_Image = go->GetComponent<Engine::RawImage>();
    }
    float MaterialRadius() const { return m_Effect->GetMaterial()->GetFloat(Engine::Material::kWipeRadius); }

    Halvern::SwitchAnimShaderEffect* m_Effect = nullptr;
    Engine::RawImage* m_Image = nullptr;
};

TEST_F(SwitchAnimShaderEffectTest, TheRawImageDrawsWithTheMaterialAndItsRadiusFromWaking) {
    ASSERT_TRUE(m_Effect->GetMaterial());
    EXPECT_EQ(m_Image->GetMaterial(), m_Effect->GetMaterial());
    EXPECT_FLOAT_EQ(MaterialRadius(), 0.5f);
    EXPECT_EQ(m_Effect->GetMaterial()->GetShaderName(), "Halvern/CircleWipe");
}

TEST_F(SwitchAnimShaderEffectTest, FadesFollowTheirDurationAndEaseAndCallBackOnce) {
    struct Case {
        const char* name;
        bool isFadeIn;
        float duration;
        float from, to;
        Engine::Ease ease;
    };
    // Both rows run on the same effect, so the fade out begins at -0.1, where the fade in ended.
    // The durations match the 1 and 2 in the template, and being different they reveal a mix-up.
    const Case cases[] = {
        {"fade in: the circle closes", true, 1.f, 0.46f, -0.1f, Engine::TweenManager::Get().GetDefaultEase()},
        {"fade out: the circle opens, easing in", false, 2.f, -0.1f, 0.46f, Engine::Ease::kInQuad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        const Halvern::Run<> done([&calls] { ++calls; });
        if (c.isFadeIn) m_Effect->FadeIn(done);
        else m_Effect->FadeOut(done);
        // Read before any frame has passed: the start value has to be in place when the call
        // returns.
        EXPECT_FLOAT_EQ(m_Effect->GetRadium(), c.from);
        Step(0.f);  // the tween takes its first step in the frame after it was made
        const int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            // For the fade out each step is 2 / 8 = 0.25 s. At step 4 the share is 0.5, the
            // quadratic ease gives 0.25, and the radius should be -0.1 + 0.56 * 0.25 = 0.04.
            Step(c.duration / steps);
            const float share = static_cast<float>(i) / steps;
            const float expected = c.from + (c.to - c.from) * Engine::Easing::Evaluate(c.ease, share);
            EXPECT_NEAR(m_Effect->GetRadium(), expected, 1e-4f) << "step " << i;
            EXPECT_EQ(calls, i == steps ? 1 : 0) << "step " << i;
        }
        // Extra frames after the end show that a finished fade does not call back again.
        StepFrames(3);
        EXPECT_EQ(calls, 1);
        EXPECT_FLOAT_EQ(MaterialRadius(), c.to) << "the material follows every frame";
    }
}

TEST_F(SwitchAnimShaderEffectTest, DestroyedMidFadeEndsTheFadeWithoutTheCallback) {
    int calls = 0;
    m_Effect->FadeOut(Halvern::Run<>([&calls] { ++calls; }));
    // Half a second of the 2 s fade has run here. The 3 s stepped after the destruction would be
    // enough to finish it, so a surviving tween would raise the count.
    StepFrames(10, 0.05f);
    Engine::Object::Destroy(m_Effect->GetGameObject());
    StepFrames(60, 0.05f);
    EXPECT_EQ(calls, 0);
}

TEST_F(SwitchAnimShaderEffectTest, WithoutAMaterialItWarnsAndLeavesTheImagePlain) {
    Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Plain");
    auto* image = go->AddComponent<Engine::RawImage>();
    // Added in code, so no template fills in m_Material, and the warning is expected as soon as
    // the component is added.
    auto* effect = go->AddComponent<Halvern::SwitchAnimShaderEffect>();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "SwitchAnimShaderEffect: no material on Plain"));
    effect->FadeIn();
    StepFrames(80);
    EXPECT_FALSE(image->GetMaterial());
    // The radius still reaches the closed end although there is no material to receive it.
    EXPECT_FLOAT_EQ(effect->GetRadium(), -0.1f);
}

}  // namespace
}  // namespace UITest
