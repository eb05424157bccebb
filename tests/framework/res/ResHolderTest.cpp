/*
 * Checks that ResHolder keeps shared resources and shaders loaded through its own loader, and that
 * a render texture config yields a target with its settings. Holder tests write built-in files
 * first, start from a fresh holder, step frames for loading, and release the loader at the end so
 * nothing stays held for the next test.
 */
#include "framework/res/ResHolder.h"

#include "framework/res/RenderTextureConfig.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

namespace {

class ResHolderTest : public ResTesting::ResTest {};

TEST_F(ResHolderTest, CommonResourcesStayHeldByTheHoldersLoader) {
    WriteBuiltIn("Common/Hud.json", R"({"name": "Hud"})");
    Halvern::ResHolder& holder = Halvern::ResHolder::ResetInstance();
    EXPECT_EQ(holder.loader().loaderName(), "ResHolder");
    EXPECT_TRUE(holder.AddRes("Resources/Common/Hud"));
    // An empty name is refused and leaves the resource added before it alone.
    EXPECT_FALSE(holder.AddRes(""));
    holder.loader().LoadSync();
    Step();
    Halvern::IRes* hud = Halvern::ResMgr::S()->GetRes("Resources/Common/Hud");
    ASSERT_NE(hud, nullptr);
    EXPECT_NE(hud->asset(), nullptr);
    EXPECT_NE(holder.FindShader("Sprites/Default"), nullptr) << "the engine's own shaders answer";
    EXPECT_EQ(holder.FindShader("Nope/Nothing"), nullptr);
    holder.loader().ReleaseAllRes();
}

TEST_F(ResHolderTest, LoadedShadersAreFoundByTheirResourceNameOnce) {
    WriteBuiltIn("Shaders/Glow.shader.json", R"({ "name": "Halvern/Glow" })");
    WriteBuiltIn("Common/Hud.json", R"({"name": "Hud"})");
    Halvern::ResHolder& holder = Halvern::ResHolder::ResetInstance();
    // The list mixes a shader with a template on purpose: the second one loads but must not be
    // found as a shader.
    holder.LoadAllShader({"Resources/Shaders/Glow", "Resources/Common/Hud"});
    StepFrames(5);
    const auto glow = holder.FindShader("Resources/Shaders/Glow");
    ASSERT_NE(glow, nullptr);
    // The lookup uses the full resource name, while the shader's own path lacks the leading
    // "Resources/".
    EXPECT_EQ(glow->GetPath(), "Shaders/Glow");
    EXPECT_EQ(holder.FindShader("Resources/Common/Hud"), nullptr) << "a template is no shader";
    holder.LoadAllShader({"Resources/Shaders/Glow"});
    StepFrames(2);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Already all Shader:Resources/Shaders/Glow"));
    // The repeated request only warns; the shader found is still the same object.
    EXPECT_EQ(holder.FindShader("Resources/Shaders/Glow"), glow);
    holder.loader().ReleaseAllRes();
}

TEST_F(ResHolderTest, ARenderTextureConfigGivesATargetOfItsSettings) {
    Halvern::RenderTextureConfig config;
    config.m_Size = {512, 256};
    config.m_Depth = 24;
    config.m_FilterMode = Engine::FilterMode::kPoint;
    const auto texture = config.Allocate();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 512);
    EXPECT_EQ(texture->GetHeight(), 256);
    EXPECT_EQ(texture->GetDepth(), 24);
    // The config leaves the format alone, so this is its default.
    EXPECT_EQ(texture->GetFormat(), Engine::RenderTextureFormat::kARGBHalf);
    EXPECT_EQ(texture->GetFilterMode(), Engine::FilterMode::kPoint);
    // The target is temporary and has to be handed back by whoever allocated it.
    Engine::RenderTexture::ReleaseTemporary(texture);
}

}  // namespace
