/*
 * Checks two ways to look up a shader: by resource path among what a loader has loaded, and by the
 * name declared in the shader file. SetUp writes two shaders and a material as resources and
 * allocates a loader; the path test loads them before it searches, the name test does not. Failed
 * lookups give null and a log entry, so both are checked.
 */
#include "framework/ui/ShaderFinder.h"

#include "engine/assets/Shader.h"
#include "framework/res/ResLoader.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace UITest {
namespace {

class ShaderFinderTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Write("Shaders/Halvern/CircleWipe.shader.json", R"({ "name": "Halvern/CircleWipe", "properties": ["_Radium"] })");
        Write("Shaders/Halvern/OldGlow.shader.json", R"({ "name": "Halvern/OldGlow", "isSupported": false })");
        Write("Materials/wipe.material.json", R"({ "shader": "Halvern/CircleWipe" })");
        m_Loader = Halvern::ResLoader::Allocate("ShaderFinderTest");
    }
    void TearDown() override {
        // The loader goes back to its cache before the base fixture is torn down, and the move
        // leaves the member empty.
        Halvern::ResLoader::Recycle2Cache(std::move(m_Loader));
        UIFixture::TearDown();
    }
    std::unique_ptr<Halvern::ResLoader> m_Loader;
};

TEST_F(ShaderFinderTest, ByFileNameTakesOnlyRegisteredShaderResources) {
    m_Loader->Add2Load("Resources/Shaders/Halvern/CircleWipe");
    m_Loader->Add2Load("Resources/Shaders/Halvern/OldGlow");
    m_Loader->Add2Load("Resources/Materials/wipe");
    m_Loader->LoadSync();
    struct Case {
        const char* name;
        bool isFound;
        const char* error;  // logged, or null
    };
    // An unsupported shader is still returned, with an error logged beside it. The material is
    // loaded but is no shader, and the last path was never loaded; both end in the same not-found
    // error.
    const Case cases[] = {
        {"Resources/Shaders/Halvern/CircleWipe", true, nullptr},
        {"Resources/Shaders/Halvern/OldGlow", true, "Shader Not Support:Resources/Shaders/Halvern/OldGlow"},
        {"Resources/Materials/wipe", false, "Not Find Shader:Resources/Materials/wipe"},
        {"Resources/Shaders/Halvern/Unloaded", false, "Not Find Shader:Resources/Shaders/Halvern/Unloaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the errors of earlier cases, which would otherwise count for this one.
        Log().Clear();
        const auto shader = Halvern::ShaderFinder::FindShaderByFileName(c.name);
        EXPECT_EQ(shader != nullptr, c.isFound);
        if (c.error) EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.error));
        else EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, "Shader"));
    }
}

TEST_F(ShaderFinderTest, ByNameFallsBackToTheEnginesShaders) {
    ASSERT_TRUE(Halvern::ShaderFinder::FindShader("UI/Default"));
    // Found although this test loads nothing through m_Loader.
    const auto wipe = Halvern::ShaderFinder::FindShader("Halvern/CircleWipe");
    ASSERT_TRUE(wipe);
    EXPECT_EQ(wipe->GetProperties(), std::vector<std::string>{"_Radium"});
    EXPECT_FALSE(Halvern::ShaderFinder::FindShader("Halvern/Nothing"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "no shader named 'Halvern/Nothing'"));
}

}  // namespace
}  // namespace UITest
