/*
 * Checks that a mask component clips the particle effects below its own rectangle, and only those.
 * The fixture builds canvas, panel and mask rectangle, then hangs one effect directly under the
 * mask and one a level deeper. The tests change the screen, the rectangle or the materials, run a
 * frame with Step, and read the result from two places: the rectangle the mask reports in
 * root-canvas units, and the clip stored in an effect's material in world units.
 */
#include "framework/ui/EffectMask.h"

#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace UITest {
namespace {

class EffectMaskTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // A root canvas scaled from 1080 x 1920 like the UI root, a panel, and the mask with two effects below it.
        Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        root->SetLayer(5);
        root->AddComponent<Engine::Canvas>();
        auto* scaler = root->AddComponent<Engine::CanvasScaler>();
        scaler->SetUIScaleMode(Engine::CanvasScaler::ScaleMode::kScaleWithScreenSize);
        scaler->SetReferenceResolution({1080.f, 1920.f});
        Engine::GameObject* panel = Engine::GameObject::CreateWith<Engine::RectTransform>("Panel", root->GetTransform());
        auto* panelRect = Engine::RectTransform::From(panel->GetTransform());
        panelRect->SetSizeDelta({600.f, 600.f});
        panelRect->SetAnchoredPosition({0.f, -100.f});
        Engine::GameObject* area = Engine::GameObject::CreateWith<Engine::RectTransform>("Area", panel->GetTransform());
        m_Rect = Engine::RectTransform::From(area->GetTransform());
        m_Rect->SetSizeDelta({300.f, 400.f});
        // The panel is at (0, -100) of the root, so the rectangle's centre lands at (100, 200).
        // With 300 x 400 units its lower left corner is (100 - 150, 200 - 200) = (-50, 0), which
        // is the first expected rectangle below.
        m_Rect->SetAnchoredPosition({100.f, 300.f});
        m_Mask = area->AddComponent<Halvern::EffectMask>();
        m_Near = AddEffect("Sparks", area->GetTransform());
        // The second effect is a grandchild of the mask, so a search that stopped at direct
        // children would leave its material without a clip and fail the tests.
        m_Deep = AddEffect("Glow", AddEffect("Holder", area->GetTransform())->GetTransform());
    }
    static Engine::ParticleSystemRenderer* AddEffect(const std::string& name, Engine::Transform* parent) {
        Engine::GameObject* go = Engine::GameObject::Create(name, parent);
        auto* renderer = go->AddComponent<Engine::ParticleSystemRenderer>();
        go->AddComponent<Engine::ParticleSystem>();
        return renderer;
    }
    // The clip an effect's material carries, in world units.
    static Engine::Rect ClipOf(Engine::ParticleSystemRenderer* renderer) {
        Engine::Rect clip;
        // A fatal ASSERT needs a function returning void, so a missing clip is recorded here as a
        // plain failure and the caller still goes on to compare the rectangle.
        EXPECT_TRUE(renderer->GetMaterial()->TryGetClipRect(clip));
        return clip;
    }

    Engine::RectTransform* m_Rect = nullptr;
    Halvern::EffectMask* m_Mask = nullptr;
    Engine::ParticleSystemRenderer* m_Near = nullptr;
    Engine::ParticleSystemRenderer* m_Deep = nullptr;
};

TEST_F(EffectMaskTest, TheClipFollowsTheRectangleInRootCanvasUnitsOnEveryScreen) {
    struct Case {
        const char* name;
        int width, height;
        Engine::Vector2 position;  // of the mask's rectangle in its panel
        Engine::Rect expected;     // root-canvas units
    };
    // The panel sits at (0, -100) of the root; the 300 x 400 rectangle is centred on its position.
    const Case cases[] = {
        {"phone", 1080, 1920, {100.f, 300.f}, {-50.f, 0.f, 300.f, 400.f}},
        {"moved on the next frame", 1080, 1920, {-200.f, 0.f}, {-350.f, -300.f, 300.f, 400.f}},
        {"half-size screen: the same canvas units", 540, 960, {-200.f, 0.f}, {-350.f, -300.f, 300.f, 400.f}},
        {"back where it was", 540, 960, {100.f, 300.f}, {-50.f, 0.f, 300.f, 400.f}},
    };
    // The cases share one mask and run in order, so each also proves that the values of the
    // previous case were replaced. The last one returns to the first position on the smaller
    // screen and must give the first rectangle again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Screen::SetSize(c.width, c.height);
        m_Rect->SetAnchoredPosition(c.position);
        // The mask picks up the new screen size and position during a frame; reading it before
        // this step would compare the previous case's values.
        Step();
        const Engine::Rect mask = m_Mask->GetMaskRect();
        EXPECT_NEAR(mask.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(mask.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(mask.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(mask.height, c.expected.height, 1e-3f);
        for (Engine::ParticleSystemRenderer* renderer : {m_Near, m_Deep}) {
            const Engine::Rect clip = ClipOf(renderer);
            // One hundred canvas units make one world unit here, whatever the screen size. The
            // first case runs from x -50 to 250, so the clip must run from -0.5 to 2.5.
            EXPECT_NEAR(clip.x, c.expected.x / 100.f, 1e-5f);
            EXPECT_NEAR(clip.y, c.expected.y / 100.f, 1e-5f);
            EXPECT_NEAR(clip.xMax(), c.expected.xMax() / 100.f, 1e-5f);
            EXPECT_NEAR(clip.yMax(), c.expected.yMax() / 100.f, 1e-5f);
        }
    }
}

TEST_F(EffectMaskTest, EachEffectGetsItsOwnMaterialAndAnOutsideOneIsLeftAlone) {
    auto shared = std::make_shared<Engine::Material>("Halvern/ParticleClip");
    // The masked effect and the one outside start with the very same material object. A clip
    // written straight into it would therefore cut the outside effect too.
    m_Near->SetSharedMaterial(shared);
    // A null parent places this effect outside the mask's hierarchy.
    Engine::ParticleSystemRenderer* outside = AddEffect("Outside", nullptr);
    outside->SetSharedMaterial(shared);
    Step();
    Engine::Rect clip;
    EXPECT_TRUE(m_Near->GetMaterial()->TryGetClipRect(clip));
    EXPECT_FALSE(shared->TryGetClipRect(clip)) << "the shared material of other effects is not touched";
    // The separate material must keep the shader of the one it replaces, or the effect would be
    // drawn differently once masked.
    EXPECT_EQ(m_Near->GetMaterial()->GetShaderName(), "Halvern/ParticleClip");
}

TEST_F(EffectMaskTest, OutsideAnyCanvasNothingIsSet) {
    Engine::GameObject* loose = Engine::GameObject::CreateWith<Engine::RectTransform>("Loose");
    // This mask has no canvas above it, so there is no root to measure the rectangle against. The
    // effect's material must stay without a clip rather than receive a made-up one.
    loose->AddComponent<Halvern::EffectMask>();
    Engine::ParticleSystemRenderer* effect = AddEffect("Dust", loose->GetTransform());
    Step();
    Engine::Rect clip;
    EXPECT_FALSE(effect->GetMaterial()->TryGetClipRect(clip));
}

}  // namespace
}  // namespace UITest
