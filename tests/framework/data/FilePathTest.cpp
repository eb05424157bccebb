/*
 * Checks the path rules that file access rests on: where the standard folders lie, which copy of a
 * resource is chosen, which relative names stay inside a folder, what a folder walk finds and how
 * a path is cut to a parent. Some tests work on real folders made by the fixture, since they look
 * at what is on disk; the name and parent checks compare text only. Folder paths end in a slash,
 * so a file name can be appended directly.
 */
#include "framework/data/FilePath.h"

#include "tests/framework/data/PackageFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Halvern {
namespace {

namespace fs = std::filesystem;

class FilePathTest : public DataTest::PackageFixture {};

TEST_F(FilePathTest, FoldersHangUnderThePersistentFolderAndThePackage) {
    UsePackage({{"assets/config/const.txt", "c"}});
    const std::string root = FilePath::persistentDataPath();
    // The fixture's folder is normalised first, so the comparison doesn't depend on dot segments
    // or doubled slashes in its name.
    EXPECT_EQ(root, fs::path(DataFolder()).lexically_normal().string() + "/");
    struct Case {
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {FilePath::persistentDataPath4Res(), root + "Res/"},
        {FilePath::persistentDownloadCachePath(), root + "Download/"},
        {FilePath::persistentDataPath4Photo(), root + "Photos/"},
        {FilePath::streamingAssetsPath(), PackagePath() + "/!/assets/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.path, c.expected);
    }
    EXPECT_TRUE(fs::is_directory(root + "Res"));
    EXPECT_TRUE(fs::is_directory(root + "Download"));
    EXPECT_TRUE(fs::is_directory(root + "Photos"));
    // The end of the name decides which folder must exist afterwards: "Record/" is itself the
    // folder, while in "cache/save.bin" the part up to the last slash is.
    EXPECT_EQ(FilePath::GetPersistentPath("Record/"), root + "Record/");
    EXPECT_TRUE(fs::is_directory(root + "Record"));
    EXPECT_EQ(FilePath::GetPersistentPath("cache/save.bin"), root + "cache/save.bin");
    EXPECT_TRUE(fs::is_directory(root + "cache"));
}

TEST_F(FilePathTest, DownloadedCopyWinsOverTheBuiltInOne) {
    UsePackage({{"assets/Assets/ui.ab", "built in"}});
    Download("Assets/hero.ab", "downloaded");
    EXPECT_EQ(FilePath::GetResPathInPersistentOrStream("Assets/hero.ab"), FilePath::persistentDataPath4Res() + "Assets/hero.ab");
    EXPECT_EQ(FilePath::GetResPathInPersistentOrStream("Assets/ui.ab"), FilePath::streamingAssetsPath() + "Assets/ui.ab");
}

TEST_F(FilePathTest, CombineInsideKeepsNamesInTheirFolder) {
    struct Case {
        const char* relative;
        bool isInside;
    };
    // What counts is the depth at each step, not the mere presence of "..": a/../b.txt goes 1, 0
    // and stays inside, a/../../b.txt goes 1, 0, -1 and leaves. Backslashes count as separators,
    // and a name that means the folder itself is refused as well.
    const Case cases[] = {
        {"config/const.txt", true},   {"a/../b.txt", true},        {"./a.txt", true},
        {"../a.txt", false},          {"a/../../b.txt", false},    {"..\\a.txt", false},
        {"a\\..\\..\\b.txt", false},  {"/etc/passwd", false},      {"\\server\\x", false},
        {"..", false},                {".", false},                {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        std::optional<std::string> path = FilePath::CombineInside("/data/Res/", c.relative);
        EXPECT_EQ(path.has_value(), c.isInside);
        if (path) {
            // An accepted name is appended as written, not normalised: "a/../b.txt" gives
            // "/data/Res/a/../b.txt".
            EXPECT_EQ(*path, std::string("/data/Res/") + c.relative);
        }
    }
    // The length is given because the text holds a zero byte; without it the view would end after
    // "a", a harmless name, and the case would test nothing.
    EXPECT_FALSE(FilePath::CombineInside("/data/Res/", std::string_view("a\0/../../x", 10)));
    EXPECT_EQ(FilePath::CombineInside("/data/Res", "a.txt"), "/data/Res/a.txt");
}

TEST_F(FilePathTest, FolderWalksFindNamesAtEveryDepthButDoNotFollowLinks) {
    const std::string res = FilePath::persistentDataPath4Res();
    WriteFile(res + "asset_bindle_config.bin", "0");
    WriteFile(res + "Assets/asset_bindle_config.bin", "1");
    WriteFile(res + "Assets/ui/deep/asset_bindle_config.bin", "2");
    WriteFile(res + "Assets/ui/other.bin", "x");
    // A match below another match: the walk has to go on into Assets after listing it.
    fs::create_directories(res + "Assets/ui/Assets");
    // A folder outside the downloaded one, reached through a link planted inside it.
    const std::string outside = DataFolder() + "/outside";
    WriteFile(outside + "/asset_bindle_config.bin", "outside");
    fs::create_directory_symlink(outside, res + "link");
    fs::create_symlink(outside + "/asset_bindle_config.bin", res + "Assets/ui/asset_bindle_config.bin");

    std::vector<std::string> files;
    FilePath::GetFileInFolder(res, "asset_bindle_config.bin", files);
    // The order is part of the check: "Assets/..." sorts before "asset_..." because capital
    // letters have lower byte values. Neither the linked folder nor the linked file appears.
    EXPECT_EQ(files, (std::vector<std::string>{res + "Assets/asset_bindle_config.bin",
                                               res + "Assets/ui/deep/asset_bindle_config.bin",
                                               res + "asset_bindle_config.bin"}));
    std::vector<std::string> folders;
    FilePath::GetFolderInFolder(res, "Assets", folders);
    EXPECT_EQ(folders, (std::vector<std::string>{res + "Assets", res + "Assets/ui/Assets"}));
    std::vector<std::string> none;
    // An empty or missing folder adds nothing and isn't treated as a failure.
    FilePath::GetFileInFolder("", "asset_bindle_config.bin", none);
    FilePath::GetFileInFolder(res + "missing", "asset_bindle_config.bin", none);
    EXPECT_TRUE(none.empty());
}

TEST_F(FilePathTest, ParentDirCutsAtTheLastSlash) {
    struct Case {
        const char* path;
        int levels;
        const char* expected;
    };
    // Each level cuts at one more slash: two levels turn /a/b/c/d.txt into /a/b/c and then /a/b.
    // Zero or less cuts nothing, and "a/b" with 5 levels stops at "a", where no slash is left.
    const Case cases[] = {
        {"/a/b/c/d.txt", 1, "/a/b/c"}, {"/a/b/c/d.txt", 2, "/a/b"}, {"/a/b/c/d.txt", 0, "/a/b/c/d.txt"},
        {"/a/b/c/d.txt", -1, "/a/b/c/d.txt"}, {"a/b", 5, "a"}, {"name", 1, "name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.levels));
        EXPECT_EQ(FilePath::GetParentDir(c.path, c.levels), c.expected);
    }
}

}  // namespace
}  // namespace Halvern
