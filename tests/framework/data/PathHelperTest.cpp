/*
 * Checks how PathHelper cuts names and folders out of paths, comparing its results with fixed
 * strings and, for a relative path, with the current folder.
 */
#include "framework/data/PathHelper.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Halvern {
namespace {

TEST(PathHelperTest, NamesAreCutOutOfPaths) {
    struct Case {
        const char* path;
        const char* withoutSuffix;
        const char* assetName;
    };
    // Only a dot in the last part counts as a suffix: a/b.c/d.txt loses .txt but keeps b.c. One
    // suffix goes at a time, so archive.tar.gz becomes archive.tar.
    const Case cases[] = {
        {"config/const.txt", "config/const", "const"},
        {"const.txt", "const", "const"},
        {".hidden", ".hidden", ".hidden"},         // the only "." is the first character
        {"a/b.c/d.txt", "a/b.c/d", "d"},
        {"archive.tar.gz", "archive.tar", "archive.tar"},
        {"/root.txt", "/root", "/root"},           // the only "/" is the first character
        {"noext", "noext", "noext"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PathHelper::FileNameWithoutSuffix(c.path), c.withoutSuffix);
        EXPECT_EQ(PathHelper::FullAssetPath2Name(c.path), c.assetName);
    }
}

TEST(PathHelperTest, FolderPathIsAbsoluteWithATrailingSlash) {
    EXPECT_EQ(PathHelper::GetFolderPath("/data/Res/config/const.txt"), "/data/Res/config/");
    EXPECT_EQ(PathHelper::GetFolderPath("/data/Res/../Res/x.txt"), "/data/Res/");
    // A bare file name is resolved against the current folder, so the expected text has to be
    // asked for at run time.
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(PathHelper::GetFolderPath("x.txt"), here + "/");
}

}  // namespace
}  // namespace Halvern
