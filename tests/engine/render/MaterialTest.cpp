#include "engine/render/Material.h"

#include "engine/assets/MaterialDescriptor.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

TEST(MaterialTest, PropertiesAreKeptByNameAndKindAndUnsetOnesReadAsZero) {
    Material m("UI/Wipe");
    EXPECT_FALSE(m.HasProperty("_Radium"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Radium"), 0.f);
    m.SetFloat("_Radium", 0.46f);
    m.SetFloat("_Radium", -0.1f);
    m.SetVector("_Rect", {1.f, 2.f, 3.f, 4.f});
    m.SetMainColor({1.f, 0.f, 0.f, 0.5f});
    m.SetTexture("_MainTex", "common/box");
    EXPECT_FLOAT_EQ(m.GetFloat("_Radium"), -0.1f);
    EXPECT_EQ(m.GetVector("_Rect"), (Vector4{1.f, 2.f, 3.f, 4.f}));
    EXPECT_EQ(m.GetMainColor(), Color(1.f, 0.f, 0.f, 0.5f));
    EXPECT_EQ(m.GetTexture("_MainTex"), "common/box");
    EXPECT_TRUE(m.HasProperty("_Rect"));
    EXPECT_EQ(m.GetColor("_Tint"), Color::Clear());
    std::shared_ptr<Material> copy = m.Clone();
    copy->SetFloat("_Radium", 1.f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Radium"), -0.1f);
}

TEST(MaterialTest, AClipRectangleNeedsAllFourEdges) {
    Material m("Halvern/ParticleClip");
    Rect clip;
    m.SetFloat(Material::kClipMinX, -1.f);
    m.SetFloat(Material::kClipMinY, -2.f);
    m.SetFloat(Material::kClipMaxX, 3.f);
    EXPECT_FALSE(m.TryGetClipRect(clip)) << "three edges are no rectangle";
    m.SetFloat(Material::kClipMaxY, 4.f);
    ASSERT_TRUE(m.TryGetClipRect(clip));
    EXPECT_EQ(clip, (Rect{-1.f, -2.f, 4.f, 6.f}));
    m.SetFloat(Material::kClipMaxX, -5.f);  // given backwards: nothing shows, nothing flips
    ASSERT_TRUE(m.TryGetClipRect(clip));
    EXPECT_EQ(clip.width, 0.f);
}

using MaterialAssetTest = AssetsFixture;

TEST_F(MaterialAssetTest, ALiveMaterialStartsFromItsFileAndChangesAlone) {
    Write("Materials/wipe.material.json", R"({ "shader": "Halvern/CircleWipe", "renderQueue": 3000,
        "floats": [ { "name": "_Radium", "value": 0.5 } ], "colors": [ { "name": "_Color", "value": "#FF0000" } ] })");
    auto asset = Resources::Load<MaterialDescriptor>("Materials/wipe");
    ASSERT_TRUE(asset);
    std::shared_ptr<Material> a = Material::FromAsset(*asset);
    std::shared_ptr<Material> b = Material::FromAsset(*asset);
    EXPECT_EQ(a->GetShaderName(), "Halvern/CircleWipe");
    EXPECT_EQ(a->GetName(), "wipe");
    EXPECT_EQ(a->GetRenderQueue(), 3000);
    EXPECT_FLOAT_EQ(a->GetFloat(Material::kWipeRadius), 0.5f);
    EXPECT_EQ(a->GetMainColor(), Color(1.f, 0.f, 0.f, 1.f));
    a->SetFloat(Material::kWipeRadius, 0.1f);
    EXPECT_FLOAT_EQ(b->GetFloat(Material::kWipeRadius), 0.5f);

    Write("Materials/bad.material.json", R"({ "floats": [ { "value": 1 } ] })");
    EXPECT_FALSE(Resources::Load<MaterialDescriptor>("Materials/bad"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "floats[0]: a property needs a name"));
}

}  // namespace
}  // namespace Engine::Testing
