/*
 * Builds objects from JSON templates and checks that the render components on them carry the
 * values from the files. The fixture registers the render component types and writes the sprite,
 * model and particle files that the first test's template refers to. A test then writes its own
 * template, loads it through Resources and instantiates it. Sorting layers are static state, so
 * they are reset before and after a test.
 */
#include "engine/render/RenderComponents.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

class RenderComponentsTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        SortingLayer::ResetForTest();
        SortingLayer::Add("Battle");
        RegisterRenderComponents(ComponentRegistry::Get());
        // The template reaches this sprite as "fx/spark": the file's "fx", a slash, then the
        // sprite's own name.
        Write("Sprites/fx.sprites.json", R"({ "sprites": [ { "name": "spark", "size": [32, 32], "shape": "circle" } ] })");
        // Size 2 x 4 with the pivot at the middle of the bottom edge puts the body from (-1, 0) to
        // (1, 4), so its centre is (0, 2). The file gives no position for "AttackPos", which is
        // why the test expects it at that centre.
        Write("Models/hero.model.json", R"({ "size": [2, 4], "pivot": [0.5, 0], "bones": ["root", "AttackPos"],
            "defaultAnimation": "idle",
            "animations": [ { "name": "idle", "duration": 1, "loop": true }, { "name": "attack", "duration": 0.5 } ] })");
        Write("Effects/hit.particles.json", R"({ "duration": 0.6, "loop": false, "lifetime": 0.4, "maxParticles": 24 })");
    }
    void TearDown() override {
        AssetsFixture::TearDown();
        SortingLayer::ResetForTest();
    }
};

TEST_F(RenderComponentsTest, TemplatesSetCamerasRenderersEffectsAndModels) {
    Write("Scenes/Battle.json", R"({ "name": "Battle", "components": [],
      "children": [
        { "name": "Main Camera", "components": [ { "type": "Camera", "orthographicSize": 9.6, "depth": -1 } ] },
        { "name": "Spark", "components": [ { "type": "SpriteRenderer", "sprite": "fx/spark", "color": "#FF000080",
                                             "sortingLayerName": "Battle", "sortingOrder": 3, "flipX": true } ] },
        { "name": "Hit", "components": [ { "type": "ParticleSystem", "descriptor": "Effects/hit", "startDelay": 0.1 } ] },
        { "name": "Hero", "components": [ { "type": "SkeletonAnimation", "model": "Models/hero", "timeScale": 1.5 } ] } ] })");
    auto tmpl = Resources::Load<Template>("Scenes/Battle");
    ASSERT_TRUE(tmpl);
    GameObject* root = Instantiate(tmpl);
    ASSERT_NE(root, nullptr);

    auto* camera = root->FindChild("Main Camera")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 9.6f);
    EXPECT_FLOAT_EQ(camera->GetDepth(), -1.f);

    auto* spark = root->FindChild("Spark")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(spark->GetSprite().GetFullName(), "fx/spark");
    EXPECT_EQ(spark->GetSortingLayerName(), "Battle");
    EXPECT_EQ(spark->GetSortingOrder(), 3);
    EXPECT_TRUE(spark->GetFlipX());
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502, hence the
    // tolerance around 0.5.
    EXPECT_NEAR(spark->GetColor().a, 0.5f, 0.01f);

    auto* hit = root->FindChild("Hit")->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(hit->GetDuration(), 0.6f);
    EXPECT_FLOAT_EQ(hit->GetStartLifetime(), 0.4f);
    EXPECT_FLOAT_EQ(hit->GetStartDelay(), 0.1f);
    EXPECT_FALSE(hit->IsLooping());
    EXPECT_TRUE(hit->IsPlaying()) << "effects play when their object is enabled";

    auto* hero = root->FindChild("Hero")->GetComponent<SkeletonAnimation>();
    EXPECT_FLOAT_EQ(hero->GetTimeScale(), 1.5f);
    // No code here starts an animation: the entry on track 0 comes from the model's
    // "defaultAnimation", and its looping from that animation's "loop" value. The check is an
    // ASSERT because the next lines dereference the entry.
    ASSERT_NE(hero->GetCurrent(0), nullptr);
    EXPECT_EQ(hero->GetCurrent(0)->GetAnimationName(), "idle");
    EXPECT_TRUE(hero->GetCurrent(0)->IsLooping());
    ASSERT_NE(hero->FindBone("AttackPos"), nullptr);
    EXPECT_EQ(hero->FindBone("AttackPos")->GetPosition(), Vector3(0.f, 2.f, 0.f)) << "bones sit at the body's centre";
    EXPECT_EQ(hero->GetBounds().size, Vector3(2.f, 4.f, 0.f));
    EXPECT_EQ(hero->GetBounds().center, Vector3(0.f, 2.f, 0.f));
}

// "Nope" is not among the layers the fixture adds. The object is still built, with its renderer on
// "Default", so a bad name costs a warning and not the template.
TEST_F(RenderComponentsTest, AnUnknownSortingLayerInATemplateIsReportedAndLeftAtDefault) {
    Write("Items/Tile.json", R"({ "name": "Tile", "components": [ { "type": "SpriteRenderer", "sortingLayerName": "Nope" } ] })");
    auto tmpl = Resources::Load<Template>("Items/Tile");
    ASSERT_TRUE(tmpl);
    GameObject* tile = Instantiate(tmpl);
    EXPECT_EQ(tile->GetComponent<SpriteRenderer>()->GetSortingLayerName(), "Default");
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "no sorting layer named 'Nope'"));
}

}  // namespace
}  // namespace Engine::Testing
