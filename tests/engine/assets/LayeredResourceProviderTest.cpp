/*
 * Stacks resource folders and checks that a file is read from the first layer that has it, and
 * from a lower one otherwise. The fixture builds a real directory tree with a top and a bottom
 * folder for each test and removes it afterwards. One sprite file exists in both folders with
 * different text, which shows whose version wins.
 */
#include "engine/assets/LayeredResourceProvider.h"

#include "engine/assets/FolderResourceProvider.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace Engine::Testing {
namespace {

// Two folders: a top one with a level and a changed sprite set, a bottom one with the rest.
class LayeredResourceProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer;
        // afterwards the same string holds the new directory's path.
        std::string pattern = (std::filesystem::temp_directory_path() / "fenmark-layers-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Root = pattern;
        Write("top/Levels/1.txt", "top level");
        Write("top/Sprites/tiles.sprites.json", "top tiles");
        Write("bottom/Sprites/tiles.sprites.json", "bottom tiles");
        Write("bottom/UI/UIRoot.json", "root");
    }
    void TearDown() override {
        // The overload with an error code keeps a failed clean-up from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }
    void Write(const std::string& file, const std::string& text) const {
        const std::filesystem::path path = std::filesystem::path(m_Root) / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    [[nodiscard]] std::shared_ptr<const ResourceProvider> Folder(const std::string& name) const {
        return std::make_shared<FolderResourceProvider>(m_Root + "/" + name);
    }
    std::string m_Root;
};

TEST_F(LayeredResourceProviderTest, TheTopLayerThatHasAFileGivesIt) {
    // A null layer is allowed between the two and is skipped, as the description below shows.
    const LayeredResourceProvider layers({Folder("top"), nullptr, Folder("bottom")});
    std::string text;
    ASSERT_TRUE(layers.Read("Sprites/tiles.sprites.json", text));
    EXPECT_EQ(text, "top tiles");
    ASSERT_TRUE(layers.Read("UI/UIRoot.json", text));
    EXPECT_EQ(text, "root");
    EXPECT_TRUE(layers.Exists("Levels/1.txt"));
    EXPECT_FALSE(layers.Exists("Levels/2.txt"));
    EXPECT_FALSE(layers.Read("Levels/2.txt", text));
    // The sprite file that both layers have is listed once.
    EXPECT_EQ(layers.List(), (std::vector<std::string>{"Levels/1.txt", "Sprites/tiles.sprites.json", "UI/UIRoot.json"}));
    EXPECT_EQ(layers.Describe(), "folder " + m_Root + "/top over folder " + m_Root + "/bottom");
    EXPECT_EQ(LayeredResourceProvider({}).Describe(), "no resources");
}

}  // namespace
}  // namespace Engine::Testing
