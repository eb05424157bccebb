#include "engine/render/Material.h"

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

}  // namespace
}  // namespace Engine::Testing
