/*
 * Pins down where project paths come from and how asset bundle paths are built on them. The first
 * test puts config files on disk, drops old state, then asks the singleton for its values and
 * looks at both the paths and the messages logged on the way. The second sets one bundle folder in
 * the config and follows it through the static path helpers, with a single bundle in the download
 * folder to tell the two roots apart.
 */
#include "framework/data/ProjectPathConfig.h"

#include "framework/data/FilePath.h"
#include "tests/framework/data/ConfigFixture.h"

#include <gtest/gtest.h>

namespace Halvern {
namespace {

using Engine::LogKind;

class ProjectPathConfigTest : public DataTest::ConfigFixture {};

TEST_F(ProjectPathConfigTest, AssetThenDefaultAssetThenBuiltInPaths) {
    struct Case {
        const char* name;
        const char* asset;         // nullptr: no file
        const char* defaultAsset;  // nullptr: no file
        const char* tableFolder;
        const char* uiRootPath;
        bool isWarned;
        bool isDefaultMissing;
    };
    // The files are not merged: the second row sets only the UI root, so its table folder is the
    // built-in "config/". A file that does not parse counts as absent, so "{" gives the same two
    // messages as no file.
    const Case cases[] = {
        {"asset", R"({"m_TableFolder": "tables/"})", R"({"m_TableFolder": "default/"})", "tables/", "Resources/UI/UIRoot",
         false, false},
        {"default asset", nullptr, R"({"m_UIRootPath": "Resources/UI/Root2"})", "config/", "Resources/UI/Root2", true,
         false},
        {"neither", nullptr, nullptr, "config/", "Resources/UI/UIRoot", true, true},
        {"broken asset", "{", nullptr, "config/", "Resources/UI/UIRoot", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files of the previous row would otherwise be found by rows that expect none.
        std::filesystem::remove_all(DataFolder() + "/Resources/Config");
        if (c.asset) WriteResource("Config/ProjectConfig.txt", c.asset);
        if (c.defaultAsset) WriteResource("Config/DefaultProjectConfig.txt", c.defaultAsset);
        Forget();
        // Contains() would also match a warning left by an earlier row.
        Log().Clear();
        const ProjectPathConfig& config = ProjectPathConfig::S();
        EXPECT_EQ(config.tableFolder(), c.tableFolder);
        EXPECT_EQ(config.uiRootPath(), c.uiRootPath);
        // No row sets these three, so the built-in values must show in each.
        EXPECT_EQ(config.appConfigPath(), "Resources/Config/AppConfig");
        EXPECT_EQ(config.abRelativePath(), "Assets/");
        EXPECT_EQ(config.abConfigfileName(), "asset_bindle_config.bin");
        EXPECT_EQ(Log().Contains(LogKind::kWarning, "Not Find Project Config File, Try Load Default Config."), c.isWarned);
        EXPECT_EQ(Log().Contains(LogKind::kError, "Not Find Default Project Config File!"), c.isDefaultMissing);
    }
}

TEST_F(ProjectPathConfigTest, BundlePathsPreferTheDownloadedCopy) {
    WriteResource("Config/ProjectConfig.txt", R"({"m_ABRelativePath": "Bundles/"})");
    const std::string res = FilePath::persistentDataPath4Res();
    const std::string streaming = FilePath::streamingAssetsPath();
    std::filesystem::create_directories(res + "Bundles");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // lookups.
    std::ofstream(res + "Bundles/hero.ab") << "downloaded";

    EXPECT_EQ(ProjectPathConfig::AssetBundleName2Url("hero.ab"), res + "Bundles/hero.ab");
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2Url("ui.ab"), streaming + "Bundles/ui.ab");
    // The Exter form gives the download folder even though ui.ab is not there.
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2ExterUrl("ui.ab"), res + "Bundles/ui.ab");
    EXPECT_EQ(ProjectPathConfig::AssetBundleUrl2Name(streaming + "Bundles/ui/main.ab"), "ui/main.ab");
    EXPECT_EQ(ProjectPathConfig::exportRootFolder(), "StreamingAssets/Bundles/");
    EXPECT_EQ(ProjectPathConfig::absExportRootFolder(), streaming + "Bundles/");
    EXPECT_EQ(ProjectPathConfig::ResourcesPath2Path("Resources/Config/ProjectConfig"), "Config/ProjectConfig");
    EXPECT_EQ(ProjectPathConfig::ResourcesPath2Path("Short"), "");
}

}  // namespace
}  // namespace Halvern
