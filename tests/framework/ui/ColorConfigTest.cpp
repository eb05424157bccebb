/*
 * Checks how a list of colours is read from a JSON text asset and looked up by index. The fixture
 * serves a folder of the test as the resource provider, so each test writes its files first and
 * then loads them by a path without extension. An asset that is unusable as a whole gives null and
 * an error, while a single bad colour costs only a warning and keeps its place.
 */
#include "framework/ui/ColorConfig.h"

#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace Halvern::Testing {
namespace {

class ColorConfigTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Folder = std::filesystem::path(DataFolder()) / "res";
        std::filesystem::create_directories(m_Folder / "Config");
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(m_Folder.string()));
    }
    void TearDown() override {
        // The provider is global and points into this test's folder, so it is cleared before the
        // base fixture shuts down.
        Engine::Resources::SetProvider(nullptr);
        EngineTest::TearDown();
    }
    void Write(const std::string& file, const std::string& text) const { std::ofstream(m_Folder / file) << text; }

    std::filesystem::path m_Folder;
};

TEST_F(ColorConfigTest, LoadsTheColoursOfItsAssetInOrder) {
    Write("Config/ColorConfig.txt", R"({ "colors": [ "#FF0000", "#00FF0080", [0, 0, 1] ] })");
    const auto config = ColorConfig::Load("Resources/Config/ColorConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->GetCount(), 3);
    struct Case {
        int index;
        Engine::Color expected;
    };
    // Grey matches no colour in the asset, so a result taken from the list cannot pass for the
    // fallback.
    const Engine::Color fallback(0.5f, 0.5f, 0.5f, 1.f);
    const Case cases[] = {
        {0, Engine::Color(1, 0, 0, 1)},
        {1, Engine::Color(0, 1, 0, 128 / 255.f)},
        {2, Engine::Color(0, 0, 1, 1)},
        {3, fallback},
        {-1, fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const Engine::Color got = config->GetColor(c.index, fallback);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-4f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-4f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-4f);
    }
    // The two lookups outside the list, at -1 and one past the end, are covered too: they return
    // the fallback without an error.
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
}

TEST_F(ColorConfigTest, ABrokenOrMissingAssetLogsOnceAndGivesNone) {
    struct Case {
        const char* name;
        const char* text;  // null: no file at all
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"not json", "{ \"colors\": [ \"#FF0000\" "},
        {"no list", R"({ "colours": [ "#FF0000" ] })"},
        {"not an object", R"([ "#FF0000" ])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        // All rows share one path, so the cache is emptied and the old file removed; otherwise a
        // row could be given the text of the row before.
        Engine::Resources::ClearCache();
        std::filesystem::remove(m_Folder / "Config/Colors.txt");
        if (c.text) Write("Config/Colors.txt", c.text);
        EXPECT_EQ(ColorConfig::Load("Config/Colors"), nullptr);
        EXPECT_EQ(Log().Count(Engine::LogKind::kError), 1);
        // Counts lines of every kind, so a failure may not add a warning next to its one error.
        ASSERT_EQ(Log().Lines().size(), 1u);
        EXPECT_NE(Log().Lines()[0].text.find("ColorConfig:"), std::string::npos);
        EXPECT_NE(Log().Lines()[0].text.find("Config/Colors"), std::string::npos);
    }
}

TEST_F(ColorConfigTest, ReadsTheTextAssetALoaderHandsOut) {
    Write("Config/Colors.txt", R"({ "colors": [ "#102030" ] })");
    const auto text = Engine::Resources::Load("Config/Colors");
    const auto config = ColorConfig::FromAsset(text.get());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->colors().size(), 1u);
    EXPECT_EQ(ColorConfig::FromAsset(nullptr), nullptr);  // nothing loaded: the caller says so
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);

    // This loads well but as a sprite set, so the refusal comes from the asset's type and not from
    // a failed load. Unlike null, a wrong type is logged.
    Write("Config/NotColors.sprites.json", R"({ "atlas": "x", "sprites": [] })");
    const auto sprites = Engine::Resources::Load("Config/NotColors");
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(ColorConfig::FromAsset(sprites.get()), nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Config/NotColors is not a colour asset"));
}

TEST_F(ColorConfigTest, ABrokenColourKeepsTheOthersInTheirPlaces) {
    const auto config = ColorConfig::FromText(R"({ "colors": [ "#FF0000", "red?", [2, 0, 0], "#0000FF" ] })", "test");
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->GetCount(), 4);
    // Both the unreadable name and the component of 2 become white. Dropping them instead would
    // move blue from index 3 to 1 and break every index stored elsewhere.
    EXPECT_EQ(config->GetColor(1), Engine::Color::White());
    EXPECT_EQ(config->GetColor(2), Engine::Color::White());
    EXPECT_EQ(config->GetColor(3), Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(Log().Count(Engine::LogKind::kWarning), 2);
    // The second argument of FromText names the source in messages, and the index counts from 0.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "test colour 1"));
}

}  // namespace
}  // namespace Halvern::Testing
