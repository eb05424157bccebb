/*
 * Looks up shaders by name, both built-in ones and ones from files the test writes, and checks the
 * outcome of a miss. Find and Exists must agree on whether a name is known.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/assets/Shader.h"
#include "tests/engine/assets/AssetsFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ShaderLibraryTest = AssetsFixture;

TEST_F(ShaderLibraryTest, FindsBuiltInShadersThenShaderFilesByName) {
    Write("Shaders/Halvern/CircleWipe.shader.json", R"({ "name": "Halvern/CircleWipe", "properties": ["_Radium"] })");
    Write("Shaders/Old/Glow.shader.json", R"({ "isSupported": false })");
    struct Case {
        const char* name;
        const char* shaderName;  // null: not found
        bool isSupported;
    };
    // The last three rows are misses of different kinds: a name without a file, a path that climbs
    // out of the shader folder, and an empty name.
    const Case cases[] = {
        {"UI/Default", "UI/Default", true},
        {"Sprites/Default", "Sprites/Default", true},
        {"Halvern/CircleWipe", "Halvern/CircleWipe", true},
        {"Old/Glow", "Glow", false},  // no name of its own: the file's
        {"Halvern/Missing", nullptr, false},
        {"../Shaders/UI/Default", nullptr, false},
        {"", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<const Shader> shader = ShaderLibrary::Find(c.name);
        EXPECT_EQ(ShaderLibrary::Exists(c.name), c.shaderName != nullptr);
        if (!c.shaderName) {
            EXPECT_FALSE(shader);
            // The log is not cleared between cases, but the message quotes the name, so a warning
            // from an earlier miss cannot satisfy this check.
            EXPECT_TRUE(Log().Contains(LogKind::kWarning, "ShaderLibrary: no shader named '" + std::string(c.name) + "'"));
            continue;
        }
        ASSERT_TRUE(shader);
        EXPECT_EQ(shader->GetShaderName(), c.shaderName);
        EXPECT_EQ(shader->IsSupported(), c.isSupported);
    }
    // Checked after the loop, so it covers the misses of the whole table.
    EXPECT_FALSE(Log().Contains(LogKind::kError, "Resources: nothing at")) << "a miss is one warning, not a load error";
    EXPECT_EQ(ShaderLibrary::Find("Halvern/CircleWipe")->GetProperties(), std::vector<std::string>{"_Radium"});
}

}  // namespace
}  // namespace Engine::Testing
