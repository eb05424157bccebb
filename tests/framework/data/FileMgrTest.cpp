/*
 * Checks how names are resolved between two sources: files put in a downloaded folder and entries
 * of a package built by the fixture. Every test arranges its files and package first and only then
 * takes FileMgr::S(), whose reads, path lookups and listings it compares with the known contents.
 * A file present in both sources holds a different text in each, so the text that comes back tells
 * which one answered. Failures are judged by the empty result and, in several places, by the error
 * left in the fixture's log.
 */
#include "framework/data/FileMgr.h"

#include "tests/framework/data/PackageFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <iterator>
#include <thread>

namespace Halvern {
namespace {

using Engine::LogKind;

class FileMgrTest : public DataTest::PackageFixture {
protected:
    // Lays out one name in both sources (config/const.txt), one only in the package and with a
    // capital letter (config/Only.txt), one only downloaded (config/down.txt), two index files at
    // different depths and one entry outside assets/. Several tests below rely on these exact
    // names and texts.
    void UseStandardFiles() {
        UsePackage({{"assets/config/const.txt", "package const"},
                    {"assets/config/Only.txt", "package only"},
                    {"assets/asset_bindle_config.bin", "root index"},
                    {"assets/Assets/ui/asset_bindle_config.bin", "ui index"},
                    {"Resources/Config/AppConfig.json", "{}"}});
        Download("config/const.txt", "downloaded const");
        Download("config/down.txt", "downloaded only");
    }
};

TEST_F(FileMgrTest, DownloadedFolderFirstThenThePackageInAnyLetterCase) {
    UseStandardFiles();
    const FileMgr& files = FileMgr::S();
    struct Case {
        const char* name;
        const char* bytes;  // nullptr: found nowhere
        // True when the package holds this very spelling, whatever the downloaded folder has:
        // config/const.txt is true although its read gives the downloaded text, and
        // config/only.txt is false although its read succeeds.
        bool isInPackageExactly;
    };
    const Case cases[] = {
        {"config/const.txt", "downloaded const", true},
        // Downloaded files are found by their exact name; the package in any letter case.
        {"CONFIG/CONST.TXT", "package const", false},
        {"config/only.txt", "package only", false},
        {"config/Only.txt", "package only", true},
        {"config/down.txt", "downloaded only", false},
        {"config/none.txt", nullptr, false},
        // Built-in resources are not streaming assets.
        {"Config/AppConfig.json", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each name, so an error left by an earlier case can't satisfy the check
        // below.
        Log().Clear();
        EXPECT_EQ(Text(files.ReadSync(c.name)), c.bytes ? c.bytes : "<none>");
        EXPECT_EQ(files.FileExists(c.name), c.bytes != nullptr);
        EXPECT_EQ(files.FindResInAppInternal(c.name), c.isInPackageExactly);
        if (!c.bytes) {
            EXPECT_TRUE(Log().Contains(LogKind::kError, std::string("Can't Find File ") + c.name));
        }
    }
    // The one-source reads don't fall back: const.txt gives the package text despite the
    // downloaded copy, and only.txt, which was never downloaded, gives nothing.
    EXPECT_EQ(Text(files.ReadSyncInternal("config/const.txt")), "package const");
    EXPECT_EQ(Text(files.ReadSyncExtenal("config/only.txt")), "<none>");
    EXPECT_EQ(files.FindFilePath("config/const.txt"), FilePath::persistentDataPath4Res() + "config/const.txt");
    EXPECT_EQ(files.FindFilePath("config/Only.txt"), FilePath::streamingAssetsPath() + "config/Only.txt");
    EXPECT_EQ(files.FindFilePath("config/none.txt"), "");
}

TEST_F(FileMgrTest, WithoutAPackageOnlyDownloadedFilesRead) {
    Download("config/down.txt", "downloaded only");
    UseNoPackage();
    // The package that can't be opened is reported, yet the same object still serves downloaded
    // files.
    EXPECT_TRUE(Log().Contains(LogKind::kError, "FileMgr OnSingletonInit==》"));
    const FileMgr& files = FileMgr::S();
    EXPECT_FALSE(files.HasPackage());
    EXPECT_EQ(Text(files.ReadSync("config/down.txt")), "downloaded only");
    EXPECT_EQ(Text(files.ReadSync("config/const.txt")), "<none>");
    EXPECT_TRUE(Log().Contains(LogKind::kError, "can't open apk"));
    EXPECT_FALSE(files.FileExists("config/const.txt"));
    std::vector<std::string> found;
    files.GetFileInInner("asset_bindle_config.bin", found);
    EXPECT_TRUE(found.empty());
}

TEST_F(FileMgrTest, NamesThatClimbOutOfTheDownloadedFolderAreRefused) {
    UseStandardFiles();
    // A file beside the downloaded folder that a hostile name would reach.
    WriteFile(FilePath::persistentDataPath() + "secret.txt", "player secret");
    const FileMgr& files = FileMgr::S();
    // Covers a climb at the start, one behind a real folder (one level down, two up, so one above
    // the start), a backslash climb, an absolute path, a bare parent and an empty name.
    const char* hostile[] = {"../secret.txt", "config/../../secret.txt", "..\\secret.txt",
                             "/etc/passwd", "..", ""};
    for (const char* name : hostile) {
        SCOPED_TRACE(name);
        Log().Clear();
        EXPECT_FALSE(files.ReadSync(name));
        EXPECT_FALSE(files.ReadSyncExtenal(name));
        EXPECT_FALSE(files.FileExists(name));
        EXPECT_EQ(files.FindFilePath(name), "");
        EXPECT_TRUE(Log().Contains(LogKind::kError, "FileMgr: refused a name outside its folder"));
    }
    // A name that only wanders inside the folder is still fine.
    EXPECT_EQ(Text(files.ReadSync("config/../config/down.txt")), "downloaded only");
}

TEST_F(FileMgrTest, WorkerAndMainThreadReadTheSamePackageAtOnce) {
    std::string big(64 * 1024, 'a');
    std::string other(48 * 1024, 'b');
    UsePackage({{"assets/config/a.txt", big}, {"assets/config/b.txt", other}});
    const FileMgr& files = FileMgr::S();
    constexpr int kReads = 60;
    // Atomic because the worker counts here on its own thread; the main thread keeps a plain
    // counter that nobody else touches.
    std::atomic<int> workerMismatches{0};
    std::thread worker([&] {
        for (int i = 0; i < kReads; ++i) {
            if (Text(files.ReadSync("config/a.txt")) != big) ++workerMismatches;
        }
    });
    int mainMismatches = 0;
    // Odd rounds ask for B.TXT and even ones for b.txt, so both the exact and the any-case lookup
    // run beside the worker's reads.
    for (int i = 0; i < kReads; ++i) {
        if (Text(files.ReadSync(i % 2 ? "config/B.TXT" : "config/b.txt")) != other) ++mainMismatches;
    }
    // Has to come before the results are compared and before the locals captured by reference go
    // away; a std::thread destroyed while still joinable ends the program.
    worker.join();
    EXPECT_EQ(workerMismatches.load(), 0);
    EXPECT_EQ(mainMismatches, 0);
    EXPECT_EQ(Log().Count(LogKind::kError), 0);
}

TEST_F(FileMgrTest, IndexFilesAreListedAsPackagePathsAndOpenAsStreams) {
    UseStandardFiles();
    const FileMgr& files = FileMgr::S();
    std::vector<std::string> found;
    files.GetFileInInner("asset_bindle_config.bin", found);
    const std::string prefix = PackagePath() + "/!/";
    // Stops the test on a mismatch, as the cases below index found[0] and found[1]. The order
    // counts too: the root index comes first.
    ASSERT_EQ(found, (std::vector<std::string>{prefix + "assets/asset_bindle_config.bin",
                                               prefix + "assets/Assets/ui/asset_bindle_config.bin"}));
    struct Case {
        std::string path;
        const char* bytes;  // nullptr: no stream
    };
    const Case cases[] = {
        {found[0], "root index"},
        {found[1], "ui index"},
        {FilePath::streamingAssetsPath() + "CONFIG/const.txt", "package const"},
        {FilePath::persistentDataPath4Res() + "config/down.txt", "downloaded only"},
        {prefix + "assets/config/none.txt", nullptr},
        {FilePath::persistentDataPath4Res() + "config/none.txt", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto stream = files.OpenReadStream(c.path);
        if (!c.bytes) {
            EXPECT_FALSE(stream);
            continue;
        }
        ASSERT_TRUE(stream);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*stream), {}), c.bytes);
    }
    // The log isn't emptied in the loop, so the error from the missing package entry is still
    // there to find.
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Can't Find File " + prefix + "assets/config/none.txt"));
}

}  // namespace
}  // namespace Halvern
