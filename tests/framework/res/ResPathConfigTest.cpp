/*
 * Checks how bundle names become file paths and are turned back into names. The first test feeds
 * names to the conversion for the downloaded folder and expects either a path under it or an empty
 * result with an error in the log. The second asks for one bundle before and after a downloaded
 * copy exists and sees its read path move from the streaming assets folder to the downloaded one.
 */
#include "framework/res/ResPathConfig.h"

#include "framework/data/FilePath.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Halvern::ResPathConfig;

namespace {

class ResPathConfigTest : public ResTesting::ResTest {};

TEST_F(ResPathConfigTest, ANameBecomesAPathOnlyInsideItsFolder) {
    struct Case {
        const char* name;
        std::optional<std::string> path;  // relative to the folder; nothing: refused
    } cases[] = {
        {"ui/panels.ab", "ui/panels.ab"},
        {"ui/./panels.ab", "ui/panels.ab"},
        {"ui/x/../panels.ab", "ui/panels.ab"},
        {"../prefs.json", std::nullopt},
        {"ui/../../prefs.json", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"..\\prefs.json", std::nullopt},
        {"", std::nullopt},
    };
    const std::string folder = Halvern::FilePath::persistentDataPath4Res() + "Assets/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so that a refused name has to log its own error and cannot pass on
        // the message of an earlier row.
        Log().Clear();
        const std::optional<std::string> path = ResPathConfig::AssetBundleName2ExterUrl(c.name);
        if (c.path) {
            EXPECT_EQ(path, folder + *c.path);
        } else {
            EXPECT_EQ(path, std::nullopt);
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Refused Res Path Outside Its Folder:"));
        }
    }
}

TEST_F(ResPathConfigTest, BundlesAreReadFromTheDownloadedFolderWhenACopyIsThere) {
    const std::string downloaded = Halvern::FilePath::persistentDataPath4Res() + "Assets/ui/panels.ab";
    EXPECT_EQ(ResPathConfig::AssetBundleName2Url("ui/panels.ab"),
              Halvern::FilePath::streamingAssetsPath() + "Assets/ui/panels.ab");
    // Plain text is enough, because nothing in this test opens the file as a bundle.
    WriteFile(downloaded, "bundle");
    EXPECT_EQ(ResPathConfig::AssetBundleName2Url("ui/panels.ab"), downloaded);
    EXPECT_EQ(ResPathConfig::AssetBundleUrl2Name(Halvern::FilePath::streamingAssetsPath() + "Assets/ui/panels.ab"),
              "ui/panels.ab");
}

}  // namespace
