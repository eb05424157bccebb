/*
 * Runs a package handler against a test server, mostly in the order ServePackage, Check, Update:
 * the check fetches the server's index into the download cache and lists the bundles that are
 * needed, and the update fetches those and then renames the index into place. Two things on disk
 * carry over from one run to the next, the index in use and the record of bundles that have
 * landed. A test that wants a second, independent run therefore builds a new handler and resets
 * the asset table or the folder as needed. Tests about timing or unfinished work call the handler
 * directly and move transfers on with Deliver and time with Step.
 */
#include "framework/res/ResPackageHandler.h"

#include "framework/core/ThreadMgr.h"
#include "framework/data/FilePath.h"
#include "framework/res/DownloadCheck.h"
#include "framework/res/ResUpdateConfig.h"
#include "tests/framework/res/PackageServerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using Engine::LogKind;
using Halvern::FilePath;
using Halvern::ResPackage;
using Halvern::ResPackageHandler;
using ResTesting::TestBundle;

namespace {

// The base supplies m_Package, m_Handler and m_Bundles. Bundles 0, 1 and 2 are ui/common/a, b and
// c, which the tests below rely on when they pick one by index.
class ResPackageHandlerTest : public ResTesting::PackageServerTest {};

// The archive is one flat file, so the slash in ui/common becomes an underscore. The parent folder
// stops before the last part of the name, giving Assets/ui/, or just Assets/ when there is no
// slash, while the index lies in a folder named after the whole package.
TEST(ResPackageTest, NamesFollowThePackagePath) {
    struct Case {
        const char* name;
        const char* zip;
        const char* parent;
    } cases[] = {{"ui/common", "ui_common.zip", "Assets/ui/"}, {"common", "common.zip", "Assets/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ResPackage package(c.name, "Assets/");
        EXPECT_EQ(package.zipFileName(), c.zip);
        EXPECT_EQ(package.relativeLocalParentFolder(), c.parent);
        EXPECT_EQ(package.configFile(), std::string("Assets/") + c.name + "/asset_bindle_config.bin");
    }
}

TEST_F(ResPackageHandlerTest, ACleanRunDownloadsEveryBundleThenMovesTheIndexIntoPlace) {
    ServePackage();
    Check();
    EXPECT_EQ(m_Handler->needUpdateFileCount(), 3);
    // Update also gives 1 in the tests where the update fails, so success has to be read from
    // updateResult.
    ASSERT_EQ(Update(), 1);
    EXPECT_TRUE(m_Handler->updateResult());
    EXPECT_FALSE(m_Handler->needUpdate());
    EXPECT_EQ(m_Handler->alreadyUpdateFileCount(), 3);
    EXPECT_FLOAT_EQ(m_Handler->alreadyUpdateFileSize(), m_Handler->needUpdateFileSize());
    for (const TestBundle& b : m_Bundles) EXPECT_EQ(ReadFile(Local("Assets/" + b.name)), BundleBytes(b)) << b.name;
    EXPECT_EQ(ReadFile(Local(m_Package.configFile())), IndexBytes(IndexOf("ui", m_Bundles)));
    // Gone from the cache, so the index was moved and not copied.
    EXPECT_FALSE(std::filesystem::exists(FilePath::persistentDownloadCachePath() + m_Package.configFile()));
    EXPECT_FALSE(std::filesystem::exists(Local("Assets/ui/common/update_config.bin"))) << "the record goes with success";
    EXPECT_FALSE(Log().Contains(LogKind::kError, "Update Res Failed"));
}

// The new index is renamed over the one in use, never deleted first: when it can't be put in
// place the old index stays, the record of the landed bundles stays for the next check, and
// the update reports failure.
TEST_F(ResPackageHandlerTest, AnIndexThatCannotBeMovedIntoPlaceKeepsTheOldOneAndTheRecord) {
    ServePackage();
    Check();
    std::filesystem::create_directories(std::filesystem::path(Local(m_Package.configFile())).parent_path());
    // Written after Check, so this text, which is no real index, serves purely as a marker that
    // must survive the update.
    WriteFile(Local(m_Package.configFile()), "the index in use");
    // Check has put the new index in the cache. Taking it away here lets all bundles download and
    // makes just the final rename fail.
    std::filesystem::remove(FilePath::persistentDownloadCachePath() + m_Package.configFile());
    ASSERT_EQ(Update(), 1);
    EXPECT_FALSE(m_Handler->updateResult());
    EXPECT_EQ(ReadFile(Local(m_Package.configFile())), "the index in use");
    EXPECT_TRUE(std::filesystem::exists(Local("Assets/ui/common/update_config.bin")));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Move downloaded index to " + Local(m_Package.configFile()) + " failed"));
}

// A bundle that never arrives whole is tried a bounded number of times, then the update
// reports failure; the good bundles are kept and recorded, the index is not moved.
TEST_F(ResPackageHandlerTest, ABadBundleIsRetriedABoundedNumberOfTimesThenTheUpdateFails) {
    struct Case {
        const char* label;
        bool isMissing;  // else served with wrong bytes of the right size
    } cases[] = {{"missing on the server", true}, {"corrupted", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Handler, folder and asset table all start afresh. Otherwise the record and the bundles a
        // and c left by the first case would shorten the second case's list and upset its counts.
        m_Handler = std::make_unique<ResPackageHandler>(m_Package);
        std::filesystem::remove_all(FilePath::persistentDataPath4Res() + "Assets");
        Halvern::AssetDataTable::ResetInstance();
        // The argument keeps b off the server. The corrupted case puts it back below with altered
        // content.
        ServePackage({"ui/common/b"});
        std::string broken = BundleBytes(m_Bundles[1]);
        // XOR with a value other than zero is sure to change the byte while the length stays the
        // same, so a size check alone would accept this bundle.
        broken[broken.size() / 2] ^= 0x5A;
        if (!c.isMissing) Serve("/res/Assets/ui/common/b", broken);
        // The server's count runs on through both cases, so each one measures the difference.
        const int before = RequestCount("/res/Assets/ui/common/b");
        Check();
        ASSERT_EQ(Update(), 1);
        EXPECT_FALSE(m_Handler->updateResult());
        EXPECT_TRUE(m_Handler->needUpdate());
        // The first try plus the retries.
        EXPECT_EQ(RequestCount("/res/Assets/ui/common/b") - before, 1 + ResPackageHandler::kMaxRetryCount);
        EXPECT_FALSE(std::filesystem::exists(Local("Assets/ui/common/b")));
        EXPECT_EQ(ReadFile(Local("Assets/ui/common/a")), BundleBytes(m_Bundles[0]));
        // Bundles a and c; one failed bundle does not stop the others from landing.
        EXPECT_EQ(m_Handler->alreadyUpdateFileCount(), 2);
        EXPECT_FALSE(std::filesystem::exists(Local(m_Package.configFile()))) << "the index is not moved";
        const std::string record = ReadFile(Local("Assets/ui/common/update_config.bin"));
        // The record holds name:md5 entries for the bundles that landed, so b must have none; an
        // entry for it would make the next check skip a file that isn't there.
        EXPECT_NE(record.find("ui/common/a:" + m_Bundles[0].md5), std::string::npos) << record;
        EXPECT_EQ(record.find("ui/common/b:"), std::string::npos) << record;
        EXPECT_TRUE(Log().Contains(LogKind::kError, "Update Res Failed:HotUpdateRes:ui/common/b"));
        // Otherwise the message of the first case would satisfy the log check of the second.
        Log().Clear();
    }
}

// A black-listed bundle is never fetched, even when the server's index has a newer one.
TEST_F(ResPackageHandlerTest, ABlackListedBundleIsNeverDownloaded) {
    m_Package.updateBlackList().push_back("ui/common/b");
    // Built after the black list is filled, so that this handler starts from a package that
    // already lists b.
    m_Handler = std::make_unique<ResPackageHandler>(m_Package);
    ServePackage();
    Check();
    ASSERT_EQ(m_Handler->needUpdateFileCount(), 2);
    for (const Halvern::ABUnit& unit : m_Handler->needUpdateFileList()) EXPECT_NE(unit.abName, "ui/common/b");
    // The size to download leaves b out as well, so a progress figure based on it can still reach
    // the full amount.
    EXPECT_FLOAT_EQ(m_Handler->needUpdateFileSize(),
                    static_cast<float>(BundleBytes(m_Bundles[0]).size() + BundleBytes(m_Bundles[2]).size()));
    ASSERT_EQ(Update(), 1);
    EXPECT_TRUE(m_Handler->updateResult());
    EXPECT_EQ(RequestCount("/res/Assets/ui/common/b"), 0);
    EXPECT_FALSE(std::filesystem::exists(Local("Assets/ui/common/b")));
    EXPECT_EQ(ReadFile(Local("Assets/ui/common/c")), BundleBytes(m_Bundles[2]));
}

// Each retry of a failed bundle waits longer than the one before: 2 s, then 4 s of real time.
TEST_F(ResPackageHandlerTest, RetriesWaitLongerEachTime) {
    ServePackage({"ui/common/b"});
    Check();
    const std::string path = "/res/Assets/ui/common/b";
    bool isTold = false;
    // Started directly instead of through Update, since the test has to stop between the tries and
    // move the clock itself.
    m_Handler->StartUpdate([&isTold](ResPackageHandler*) { isTold = true; });
    // Delivers until no transfer is left, at most ten rounds so that a stuck queue fails the test
    // and doesn't hang it. One more delivery follows once the queue is empty.
    const auto runPass = [this] {
        for (int i = 0; i < 10 && Queue().downloadingTask(); ++i) Deliver();
        Deliver();
    };
    runPass();
    ASSERT_EQ(RequestCount(path), 1);
    ASSERT_TRUE(m_Handler->isWorking()) << "waiting to retry";
    // The first argument stays 0 and the real time goes in the second, so the retry must run even
    // while scaled time stands still. 1.5 s is still short of the 2 s wait.
    Step(0.0f, 1.5f);
    Deliver();
    EXPECT_EQ(RequestCount(path), 1) << "retried before 2 s";
    // 1.5 + 1.0 = 2.5 s, past the first wait of 2 s.
    Step(0.0f, 1.0f);
    runPass();
    EXPECT_EQ(RequestCount(path), 2);
    // The wait counts from the second failure: 3.0 s is more than the first wait but less than 4
    // s. The 1.5 s step further down brings it to 4.5 s.
    Step(0.0f, 3.0f);
    Deliver();
    EXPECT_EQ(RequestCount(path), 2) << "the second retry waits 4 s";
    Step(0.0f, 1.5f);
    runPass();
    EXPECT_EQ(RequestCount(path), 3);
    // Two retries do not use up the limit, so the update is still open and its callback has not
    // come.
    EXPECT_FALSE(isTold);
}

// The next check applies what an interrupted update recorded: those bundles are not fetched again.
TEST_F(ResPackageHandlerTest, TheRecordOfAnEarlierUpdateKeepsItsBundlesFromComingAgain) {
    ServePackage({"ui/common/b"});
    Check();
    ASSERT_EQ(Update(), 1);
    ASSERT_FALSE(m_Handler->updateResult());
    Log().Clear();
    // A new table and a new handler stand for a restart of the program: what the first run
    // achieved is known from the disk alone.
    Halvern::AssetDataTable::ResetInstance();
    m_Handler = std::make_unique<ResPackageHandler>(m_Package);
    ServePackage();
    Check();
    // The failed run never moved its index into place, so without the record a and c would be
    // listed again and the count would be 3.
    ASSERT_EQ(m_Handler->needUpdateFileCount(), 1);
    EXPECT_EQ(m_Handler->needUpdateFileList()[0].abName, "ui/common/b");
    ASSERT_EQ(Update(), 1);
    EXPECT_TRUE(m_Handler->updateResult());
}

// An index that names a bundle outside the download folder is refused as a whole: nothing
// of it is fetched or written.
TEST_F(ResPackageHandlerTest, AnIndexWithAHostileBundleNameIsRefused) {
    // One name climbs out through its parent folders, the other is absolute; joining an absolute
    // path to a folder with std::filesystem drops the folder on POSIX systems.
    const char* names[] = {"ui/../../escape", "/abs/olute"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        m_Handler = std::make_unique<ResPackageHandler>(m_Package);
        // Drops the name added in the previous round, so each index holds the three good bundles
        // and exactly one bad one.
        m_Bundles.resize(3);
        m_Bundles.push_back(Bundle(name, "evil"));
        ServePackage();
        Check();
        // Zero and not three: the good bundles of a refused index are not taken either.
        EXPECT_EQ(m_Handler->needUpdateFileCount(), 0);
        EXPECT_TRUE(Log().Contains("is not a safe path"));
        Log().Clear();
        // With nothing to fetch, the update must still come to an end.
        ASSERT_EQ(Update(), 1);
        EXPECT_EQ(RequestCount(std::string("/res/Assets/") + name), 0);
        EXPECT_FALSE(std::filesystem::exists(Local("Assets/ui/common/a")));
    }
    EXPECT_FALSE(std::filesystem::exists(FilePath::persistentDataPath4Res() + "../escape"));
}

// The package as one archive: unpacked below its parent folder, unless an entry would leave it.
TEST_F(ResPackageHandlerTest, TheArchiveIsUnpackedOnlyWhenEveryEntryStaysInside) {
    Halvern::ResUpdateConfig::ZIP_WEB_URL = Url("/zip/");
    // An instance left from elsewhere is shut down before it is replaced, and the new one is set
    // up before any unpacking begins.
    if (Halvern::ThreadMgr::HasInstance()) Halvern::ThreadMgr::S().Shutdown();
    Halvern::ThreadMgr::ResetInstance().Init();  // the unpacking reports through the main thread's queue
    struct Case {
        const char* label;
        std::vector<PackageTest::ZipEntry> entries;
        bool isUnpacked;
    } cases[] = {
        {"clean", {{"common/a", "alpha"}, {"common/sub/b", "beta"}}, true},
        {"hostile", {{"common/a", "alpha"}, {"../../../evil", "evil"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, common/a unpacked by the clean case would still be there and spoil the
        // existence check of the other case.
        std::filesystem::remove_all(Local("Assets"));
        const std::string zipPath = DataFolder() + "/made.zip";
        ASSERT_TRUE(PackageTest::WriteTestZip(zipPath, c.entries));
        Serve("/zip/ui_common.zip", ReadFile(zipPath));
        int toldCount = 0;
        m_Handler->DownloadPackage([&toldCount](ResPackageHandler*) { ++toldCount; });
        for (int i = 0; i < 3 && toldCount == 0; ++i) Deliver();
        ASSERT_EQ(toldCount, 1);
        std::vector<std::string> told;
        // All three callbacks write to one list, so it keeps their order and its last entry is the
        // latest report.
        m_Handler->UnZipPackage([&told](const std::string&, const std::string& out) { told.push_back("done " + out); },
                                [&told](const std::string&, const std::string&, const std::string& e) {
                                    told.push_back("error " + e);
                                },
                                [&told](const std::string&, const std::string&, float p) {
                                    told.push_back("progress " + std::to_string(p));
                                });
        EXPECT_TRUE(told.empty()) << "the archive is unpacked on a worker thread";
        // Waits until the last report is something other than progress, that is, done or error.
        // rfind with position 0 tests whether the text starts with the word.
        ASSERT_TRUE(RunUntil([&told] { return !told.empty() && told.back().rfind("progress", 0) != 0; }, 1000000));
        if (c.isUnpacked) {
            // The target is the parent folder because the entries themselves begin with common/,
            // which gives Assets/ui/common/a.
            EXPECT_EQ(told.back(), "done " + Local("Assets/ui/"));
            EXPECT_EQ(told[told.size() - 2], "progress " + std::to_string(1.0f));
        } else {
            // The whole list is compared: one error and no progress before it. The entry common/a
            // comes first in the archive and is still not written, so the names must be checked
            // before anything is unpacked.
            EXPECT_EQ(told, std::vector<std::string>{"error refused archive entry ../../../evil"});
        }
        EXPECT_EQ(std::filesystem::exists(Local("Assets/ui/common/a")), c.isUnpacked);
        EXPECT_FALSE(std::filesystem::exists(Local("../../evil")));
        Log().Clear();
    }
    Halvern::ZipMgr::Clean();
    Halvern::ThreadMgr::S().Shutdown();
    // The address is a static setting and would otherwise carry over into later tests.
    Halvern::ResUpdateConfig::ZIP_WEB_URL.clear();
}

// While a bundle is being fetched, the handler names the file it is written to.
TEST_F(ResPackageHandlerTest, TheCurrentUpdateFileIsTheTransferInProgress) {
    ServePackage();
    Check();
    m_Handler->StartUpdate([](ResPackageHandler*) {});
    // The first transfer is under way as soon as StartUpdate returns, before any delivery.
    ASSERT_NE(Queue().downloadingTask(), nullptr);
    const std::string current = m_Handler->currentUpdateFile();
    // Any of the bundles will do, as the test does not fix which one is fetched first.
    EXPECT_TRUE(std::any_of(m_Bundles.begin(), m_Bundles.end(), [&current](const TestBundle& b) {
        return current == Local("Assets/" + b.name);
    })) << current;
    for (int i = 0; i < 40 && Queue().downloadingTask(); ++i) Deliver();
    EXPECT_EQ(m_Handler->currentUpdateFile(), "") << "nothing is fetched any more";
}

TEST_F(ResPackageHandlerTest, ABusyHandlerRefusesNewStarts) {
    ServePackage();
    int toldCount = 0;
    m_Handler->CheckUpdateList([&toldCount](ResPackageHandler*) { ++toldCount; });
    // Comes while the first check is still running. Both callbacks raise the same counter, so the
    // final 1 shows that the refused call's callback was not run.
    m_Handler->CheckUpdateList([&toldCount](ResPackageHandler*) { ++toldCount; });
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "Package Handler is Working."));
    for (int i = 0; i < 3 && toldCount == 0; ++i) Deliver();
    EXPECT_EQ(toldCount, 1);
}

}  // namespace
