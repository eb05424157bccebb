/*
 * Unpacks small archives made on the spot and compares the output folder before and after, to
 * check that an unpack either puts its entries in place or leaves the folder unchanged. Helpers
 * write the archive, list a folder as sorted text and prepare a folder with an old file whose
 * contents give away a half-done unpack. Hostile sizes, names and checksums are made by altering
 * an archive once it is written. The background tests start real workers and collect their
 * reports, which arrive while the test runs frames.
 */
#include "framework/res/ZipMgr.h"

#include "framework/core/ThreadMgr.h"
#include "tests/engine/package/TestZip.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using Engine::LogKind;
using Halvern::ZipMgr;

namespace {

class ZipMgrTest : public Engine::Testing::EngineTest {
protected:
    // Reads in binary so that the bytes compare exactly. A file that can't be opened gives an
    // empty string, the same as an empty file.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Zip(const std::vector<PackageTest::ZipEntry>& entries) {
        // The number goes up with each archive, so a test can hold several of them without one
        // overwriting another.
        const std::string path = DataFolder() + "/archive-" + std::to_string(++m_Count) + ".zip";
        EXPECT_TRUE(PackageTest::WriteTestZip(path, entries));
        return path;
    }
    // Everything below the folder, as "path=bytes" lines ("path/" for a folder), sorted.
    static std::vector<std::string> Tree(const std::string& folder) {
        std::vector<std::string> found;
        // With an error code the iterator doesn't throw: a folder that can't be opened gives the
        // end iterator and so an empty list.
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             it != std::filesystem::recursive_directory_iterator(); ++it) {
            const std::string relative = std::filesystem::relative(it->path(), folder).string();
            // Links are tested first because is_directory follows them, and a linked folder would
            // be listed as a real one. A link is noted with "@" and not entered, so what lies
            // behind it stays out of the list.
            if (it->is_symlink()) {
                found.push_back(relative + "@");
                it.disable_recursion_pending();
            } else if (it->is_directory()) {
                found.push_back(relative + "/");
            } else {
                found.push_back(relative + "=" + ReadFile(it->path().string()));
            }
        }
        // Directory order is not specified; without sorting, two lists of the same folder could
        // differ.
        std::sort(found.begin(), found.end());
        return found;
    }
    // A folder with an old file, to see that a refused or failed unpack leaves it as it was.
    std::string OutFolderWithOldFile() {
        // The closing slash matters: the tests build paths by appending names straight to this
        // string.
        const std::string out = DataFolder() + "/Res/ui-" + std::to_string(++m_Count) + "/";
        std::filesystem::create_directories(out + "common");
        // The stream is a temporary, so the file is closed at the end of this statement, before an
        // unpack looks at it.
        std::ofstream(out + "common/a") << "old";
        return out;
    }
    // Shared by the names of archives and output folders. It grows with either, so a test never
    // gets the same name twice.
    int m_Count = 0;
};

// A crafted archive of 4 KB claiming ever so many bytes is refused before anything is
// allocated or written, in both the synchronous and the background form.
TEST_F(ZipMgrTest, AZipBombIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::uint32_t>> claims;
        const char* error;
    };
    // 0xFFFFFFF0 is 4294967280, the number in the first message. In the second row each entry
    // claims 250 MiB, which passes for one entry, but five of them make 1250 MiB and the archive
    // as a whole is refused.
    const Case cases[] = {
        {"one entry claiming almost 4 GiB", {{"bomb.bin", 0xFFFFFFF0u}}, "refused archive entry bomb.bin: it claims 4294967280 bytes"},
        {"entries within the entry limit, over the archive's",
         {{"bomb.bin", 250u << 20}, {"b2", 250u << 20}, {"b3", 250u << 20}, {"b4", 250u << 20}, {"b5", 250u << 20}},
         "refused the archive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An honest entry goes first: if sizes were checked while unpacking, common/first would
        // already be in the folder when the bomb is met.
        std::vector<PackageTest::ZipEntry> entries{{"common/first", "1"}};
        // The real data is 4000 bytes in both rows, once as a single entry and once as five of
        // 800, which keeps the archive below the 6000 bytes checked further down.
        for (const auto& [name, claim] : c.claims) entries.push_back({name, std::string(4000 / c.claims.size(), 'b'), true});
        const std::string zip = Zip(entries);
        // The false sizes are put into the finished archive, so the claim and the real data no
        // longer agree.
        for (const auto& [name, claim] : c.claims) ASSERT_TRUE(PackageTest::ClaimSize(zip, name, claim));
        EXPECT_LT(std::filesystem::file_size(zip), 6000u);
        const std::string out = OutFolderWithOldFile();
        const std::vector<std::string> before = Tree(out);
        std::string error;
        EXPECT_FALSE(ZipMgr::UnZipFile(zip, out, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(Tree(out), before);
    }
}

// Whatever breaks the unpack, the folder is left exactly as it was: no first entries, no
// staging folder, the old file untouched.
TEST_F(ZipMgrTest, AFailedUnpackLeavesTheFolderAsItWas) {
    const std::string damaged = Zip({{"common/a", "new a"}, {"table.txt", "id\tname\n1\tMARKER-BYTES\n", true}});
    {
        std::string bytes = ReadFile(damaged);
        // Finding the text needs the entry to lie in the archive uncompressed. One changed letter
        // keeps the length and the structure, so the damage shows only when the entry is read and
        // its checksum compared.
        bytes[bytes.find("MARKER")] = 'N';  // the stored checksum no longer fits
        std::ofstream(damaged, std::ios::binary | std::ios::trunc) << bytes;
    }
    // One part of a name may have 255 bytes, so 300 is too long.
    const std::string longName(300, 'n');
    struct Case {
        const char* name;
        std::string zip;
        const char* error;
    };
    // The two rows about x hold the same entries in opposite order and expect the same message, so
    // the clash must be found whichever comes first. The last two rows clash with what is on the
    // disk instead: common/a is a file there and common is a folder.
    const Case cases[] = {
        {"the second entry's checksum is wrong", damaged, "can't read the entry table.txt"},
        {"a file, then a folder of its name", Zip({{"common/a", "new"}, {"x", "file"}, {"x/b.txt", "in folder"}}),
         "refused archive entry x/b.txt: x is a file of the same archive"},
        {"a folder, then a file of its name", Zip({{"common/a", "new"}, {"x/b.txt", "in folder"}, {"x", "file"}}),
         "refused archive entry x/b.txt: x is a file of the same archive"},
        {"a name part of 300 characters", Zip({{"common/a", "new"}, {"d/" + longName, "long"}}),
         "a part of its name is longer than 255 bytes"},
        {"an existing file where a folder must go", Zip({{"common/a/inside", "new"}}), "is not a folder"},
        {"an existing folder where the file goes", Zip({{"common", "new"}}), "is not a plain file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = OutFolderWithOldFile();
        const std::vector<std::string> before = Tree(out);
        std::string error;
        EXPECT_FALSE(ZipMgr::UnZipFile(c.zip, out, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Several rows begin with a valid common/a. Had it been put in place before the failure,
        // the list would show common/a=new instead of common/a=old.
        EXPECT_EQ(Tree(out), before);
    }
}

// A failure while the entries are moved into place puts the old files back and takes the new
// ones and their new folders away.
TEST_F(ZipMgrTest, AFailureWhileMovingIntoPlacePutsTheOldFilesBack) {
    const std::string zip = Zip({{"common/a", "new a"}, {"fresh/deep/b", "b"}, {"c", "c"}});
    const std::string out = OutFolderWithOldFile();
    const std::vector<std::string> before = Tree(out);
    // Placements count from 0: common/a is 0, fresh/deep/b is 1 and c is 2. The failure therefore
    // comes with two entries in place, one over an old file and one in new folders, and both must
    // be undone.
    ZipMgr::FailPlacementForTest(2);
    std::string error;
    EXPECT_FALSE(ZipMgr::UnZipFile(zip, out, error));
    // Switches the forced failure off again. The setting is static, so it would otherwise hit the
    // unpack below and later tests.
    ZipMgr::FailPlacementForTest(-1);
    EXPECT_NE(error.find("can't move c into place"), std::string::npos) << error;
    EXPECT_EQ(Tree(out), before);
    // The same archive now goes into the same folder, which shows that the failed attempt left
    // nothing in the way.
    ASSERT_TRUE(ZipMgr::UnZipFile(zip, out, error)) << error;
    EXPECT_EQ(Tree(out), (std::vector<std::string>{"c=c", "common/", "common/a=new a", "fresh/", "fresh/deep/", "fresh/deep/b=b"}));
}

TEST_F(ZipMgrTest, ARepeatedEntryNameIsRefusedInAnyLetterCase) {
    struct Case {
        const char* name;
        std::vector<PackageTest::ZipEntry> entries;
        const char* renameTo;  // the second entry is given this name afterwards when set
    };
    // All three pairs can mean one file: a doubled slash counts as one, and on a file system that
    // ignores case D/X.TXT is d/x.txt. Unpacking them would let the second entry silently replace
    // the first.
    const Case cases[] = {
        {"the same name twice", {{"x.txt", "first"}, {"y.txt", "second"}}, "x.txt"},
        {"names differing in case", {{"d/x.txt", "first"}, {"D/X.TXT", "second"}}, nullptr},
        {"names equal once normalised", {{"d/x.txt", "first"}, {"d//x.txt", "second"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string zip = Zip(c.entries);
        if (c.renameTo) {
            // The archive is written with y.txt and the name is changed afterwards to one of the
            // same length, which gives two entries called x.txt.
            ASSERT_TRUE(PackageTest::RenameEntry(zip, c.entries[1].name, c.renameTo));
        }
        const std::string out = OutFolderWithOldFile();
        const std::vector<std::string> before = Tree(out);
        std::string error;
        EXPECT_FALSE(ZipMgr::UnZipFile(zip, out, error));
        EXPECT_NE(error.find("the name is in the archive twice"), std::string::npos) << error;
        EXPECT_EQ(Tree(out), before);
    }
}

// A link already in the folder would carry an entry outside it: the archive is refused.
TEST_F(ZipMgrTest, ALinkOnTheWayToAnEntryIsRefused) {
    const std::string outside = DataFolder() + "/outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside + "/kept.txt") << "kept";
    struct Case {
        const char* name;
        const char* link;    // made in the output folder, pointing outside
        const char* target;  // what it points at, below the outside folder
        const char* entry;
    };
    const Case cases[] = {
        {"a linked folder", "sub", "", "sub/pwn.txt"},
        {"a linked folder deeper down", "common/sub", "", "common/sub/pwn.txt"},
        {"a linked file", "common/kept.txt", "/kept.txt", "common/kept.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = OutFolderWithOldFile();
        // Made before the list is taken, so the link itself is part of it, as "sub@" in the first
        // row, and must still be there after the refusal.
        std::filesystem::create_symlink(outside + c.target, out + c.link);
        const std::vector<std::string> before = Tree(out);
        std::string error;
        EXPECT_FALSE(ZipMgr::UnZipFile(Zip({{"common/a", "new"}, {c.entry, "pwned"}}), out, error));
        EXPECT_NE(error.find(" is a link"), std::string::npos) << error;
        EXPECT_EQ(Tree(out), before);
        // The output folder alone would not show a write through the link. Following it would have
        // added pwn.txt here or turned "kept" into "pwned".
        EXPECT_EQ(Tree(outside), (std::vector<std::string>{"kept.txt=kept"}));
    }
}

// A staging folder left by a run that ended mid-unpack goes with the next unpack there.
TEST_F(ZipMgrTest, AStagingFolderLeftByAnEndedRunIsRemoved) {
    const std::string out = OutFolderWithOldFile();
    // Imitates what an interrupted unpack leaves: a staging folder inside the output folder with a
    // half-written entry.
    std::filesystem::create_directories(out + ".unzip-staging-0-1/common");
    std::ofstream(out + ".unzip-staging-0-1/common/a") << "half";
    std::string error;
    ASSERT_TRUE(ZipMgr::UnZipFile(Zip({{"common/a", "new"}}), out, error)) << error;
    // The whole folder is compared, so a leftover staging folder would show up as extra lines.
    EXPECT_EQ(Tree(out), (std::vector<std::string>{"common/", "common/a=new"}));
}

TEST_F(ZipMgrTest, EntriesLandBelowTheFolderOverwritingOldFiles) {
    const std::string out = DataFolder() + "/Res/ui/";
    std::filesystem::create_directories(out + "common");
    std::ofstream(out + "common/a") << "old";
    std::string error;
    // One entry replaces an existing file; the other needs the folder common/deep, which doesn't
    // exist yet.
    ASSERT_TRUE(ZipMgr::UnZipFile(Zip({{"common/a", "new a"}, {"common/deep/b", "b"}}), out, error)) << error;
    EXPECT_EQ(ReadFile(out + "common/a"), "new a");
    EXPECT_EQ(ReadFile(out + "common/deep/b"), "b");
}

// An archive with an entry that would leave the folder writes nothing at all.
TEST_F(ZipMgrTest, AHostileEntryIsRefusedAndNothingIsWritten) {
    const std::string out = DataFolder() + "/Res/ui/";
    std::filesystem::create_directories(out);
    // From Res/ui/ the first name climbs two levels, to outside.txt in the data folder, which is
    // looked for below. The third goes into common and then up three, so it also ends two levels
    // above. The last is a relative path by POSIX rules, yet it must be refused on this platform
    // too.
    const char* hostile[] = {"../../outside.txt", "/tmp/abs.txt", "common/../../../x.txt", "C:/x.txt"};
    for (const char* name : hostile) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(ZipMgr::UnZipFile(Zip({{"common/first", "1"}, {name, "evil"}}), out, error));
        EXPECT_NE(error.find("refused"), std::string::npos) << error;
        // The valid entry comes first in the archive, so its absence shows that the names were
        // checked before the first write.
        EXPECT_FALSE(std::filesystem::exists(out + "common/first"));
        EXPECT_FALSE(std::filesystem::exists(DataFolder() + "/outside.txt"));
        EXPECT_TRUE(Log().Contains(LogKind::kError, "Refused archive entry"));
        // Otherwise the line logged for this name would satisfy the check for the next one.
        Log().Clear();
    }
}

TEST_F(ZipMgrTest, AnArchiveInMemoryIsExtractedOrItsFaultLogged) {
    const std::string out = DataFolder() + "/Res/";
    const std::string good = ReadFile(Zip({{"x/y.txt", "why"}}));
    // The span only views the string, so the archive bytes must stay alive for the whole call.
    EXPECT_TRUE(ZipMgr::UnZipData({reinterpret_cast<const std::uint8_t*>(good.data()), good.size()}, out));
    EXPECT_EQ(ReadFile(out + "x/y.txt"), "why");
    const std::string junk = "not a zip at all";
    EXPECT_FALSE(ZipMgr::UnZipData({reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()}, out));
    // This form has no error parameter: the caller gets false, and the reason goes to the log.
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Unzip Data error: "));
}

TEST_F(ZipMgrTest, TheFirstEntryOfAnArchiveInMemoryIsReadOrItsFaultLogged) {
    // The result points into the string passed in, so it is used only with named strings that
    // outlive the call.
    const auto span = [](const std::string& s) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    const std::string two = ReadFile(Zip({{"first.json", "{\"a\":1}"}, {"second", "no"}}));
    const std::vector<std::uint8_t> first = ZipMgr::UnZipData(span(two));
    EXPECT_EQ(std::string(first.begin(), first.end()), "{\"a\":1}");
    // Checked before the junk is read, as that logs the same text.
    EXPECT_FALSE(Log().Contains(LogKind::kError, "Unzip Data error: "));
    const std::string junk = "not a zip at all";
    // Without a folder the call returns bytes, so a failure shows as an empty result and a line in
    // the log.
    EXPECT_TRUE(ZipMgr::UnZipData(span(junk)).empty());
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Unzip Data error: "));
}

// Background extraction, its reports taken on the main thread as the frames run.
class ZipMgrAsyncTest : public ZipMgrTest {
protected:
    struct Report {
        std::string kind;  // "progress", "finished" or "error"
        float percent = 0.0F;
        std::string text;
        bool isOnMainThread = false;
    };

    void SetUp() override {
        ZipMgrTest::SetUp();
        // An instance left by an earlier test is shut down before it is replaced, so that each
        // test starts with a new one.
        if (Halvern::ThreadMgr::HasInstance()) Halvern::ThreadMgr::S().Shutdown();
        Halvern::ThreadMgr::ResetInstance().Init();
    }
    void TearDown() override {
        // Clean comes first: the callbacks hold a pointer to this fixture, and it waits for the
        // workers and drops those callbacks before the threads and the fixture go away.
        ZipMgr::Clean();
        Halvern::ThreadMgr::S().Shutdown();
        ZipMgrTest::TearDown();
    }

    void Start(const std::string& zip, const std::string& out) {
        ZipMgr::UnZip(
            zip, out,
            [this, zip, out](const std::string& z, const std::string& o) {
                EXPECT_EQ(z, zip);
                EXPECT_EQ(o, out);
                Add({"finished", 0.0F, ""});
            },
            [this](const std::string&, const std::string&, const std::string& message) {
                Add({"error", 0.0F, message});
            },
            [this](const std::string&, const std::string&, float percent) { Add({"progress", percent, ""}); });
    }
    // Runs frames until the worker has reported its end (finished or error).
    bool RunToEnd() {
        // Frames are cheap and the worker competes with a busy machine: a large budget, which a
        // finished unpack ends at once.
        return RunUntil([this] { return !m_Reports.empty() && m_Reports.back().kind != "progress"; }, 1000000);
    }
    void Add(Report report) {
        // Noted while the callback runs, as the thread can't be told afterwards.
        report.isOnMainThread = std::this_thread::get_id() == m_MainId;
        m_Reports.push_back(std::move(report));
    }

    std::vector<Report> m_Reports;
    // Set when the fixture is built, which happens on the thread that runs the test.
    const std::thread::id m_MainId = std::this_thread::get_id();
};

TEST_F(ZipMgrAsyncTest, ProgressRisesToOneInOrderOnTheMainThreadThenFinishes) {
    // With four entries each finished file adds a quarter, giving 0, 0.25, 0.5, 0.75 and 1. A
    // single entry counts bytes instead, and its 5000 bytes arrive in one step from 0 to 1. An
    // empty entry has no bytes to divide by and must still report 0 and 1.
    struct Case {
        const char* name;
        std::vector<PackageTest::ZipEntry> entries;
        std::vector<float> progress;
    } cases[] = {
        {"several entries count finished files", {{"a", "1"}, {"d/b", "22"}, {"d/e/c", "333"}, {"f", "4444"}},
         {0.0F, 0.25F, 0.5F, 0.75F, 1.0F}},
        {"one entry counts its bytes", {{"only/one.bin", std::string(5000, 'x')}}, {0.0F, 1.0F}},
        {"an empty entry is whole at once", {{"empty", ""}}, {0.0F, 1.0F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Reports.clear();
        // The count is read before Zip raises it, so the rows unpack into Res/0/, Res/1/ and
        // Res/2/ and don't see each other's files.
        const std::string out = DataFolder() + "/Res/" + std::to_string(m_Count) + "/";
        Start(Zip(c.entries), out);
        EXPECT_TRUE(m_Reports.empty()) << "reports come with the frames, never inside UnZip";
        ASSERT_TRUE(RunToEnd());
        // One more than the progress values, for the closing report: four entries give 5 + 1 = 6.
        ASSERT_EQ(m_Reports.size(), c.progress.size() + 1);
        for (std::size_t i = 0; i < c.progress.size(); ++i) {
            EXPECT_EQ(m_Reports[i].kind, "progress");
            EXPECT_FLOAT_EQ(m_Reports[i].percent, c.progress[i]);
        }
        EXPECT_EQ(m_Reports.back().kind, "finished");
        for (const Report& r : m_Reports) EXPECT_TRUE(r.isOnMainThread);
        for (const PackageTest::ZipEntry& e : c.entries) EXPECT_EQ(ReadFile(out + e.name), e.bytes);
        EXPECT_EQ(ZipMgr::workerCount(), 0U);
        // Further frames give a stray late report the chance to show up.
        StepFrames(3);
        EXPECT_EQ(m_Reports.back().kind, "finished") << "nothing after the end";
    }
}

// A hostile entry anywhere refuses the whole archive; a damaged one fails: error, nothing written.
TEST_F(ZipMgrAsyncTest, AHostileOrDamagedArchiveReportsTheErrorAndWritesNothing) {
    const std::string out = DataFolder() + "/Res/ui/";
    std::filesystem::create_directories(out);
    const std::string damaged = DataFolder() + "/damaged.zip";
    // Begins with the signature of a zip entry but has no directory at its end, so it looks like
    // an archive and can't be read as one. The space is needed: a "c" right after \x04 would be
    // read as another hex digit.
    std::ofstream(damaged, std::ios::binary) << "PK\x03\x04 cut short";
    const std::string bomb = Zip({{"common/first", "1"}, {"bomb.bin", std::string(4000, 'b'), true}});
    ASSERT_TRUE(PackageTest::ClaimSize(bomb, "bomb.bin", 0xFFFFFFF0u));
    struct Case {
        const char* name;
        std::string zip;
        const char* errorText;
    } cases[] = {
        {"climbs out", Zip({{"common/first", "1"}, {"../../outside.txt", "evil"}}), "refused"},
        {"absolute", Zip({{"common/first", "1"}, {"/tmp/abs-unzip-test.txt", "evil"}}), "refused"},
        {"damaged", damaged, "can't read"},
        {"a zip bomb", bomb, "claims 4294967280 bytes"},
        {"missing", DataFolder() + "/nowhere.zip", "can't read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this RunToEnd would stop at once on the end report of the row before.
        m_Reports.clear();
        Start(c.zip, out);
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(m_Reports.back().kind, "error");
        EXPECT_NE(m_Reports.back().text.find(c.errorText), std::string::npos) << m_Reports.back().text;
        // Progress before the error is allowed, but a finished report is not, and all of them must
        // come on the main thread.
        for (const Report& r : m_Reports) {
            EXPECT_NE(r.kind, "finished");
            EXPECT_TRUE(r.isOnMainThread);
        }
        EXPECT_FALSE(std::filesystem::exists(out + "common/first"));
        EXPECT_FALSE(std::filesystem::exists(DataFolder() + "/outside.txt"));
        EXPECT_FALSE(std::filesystem::exists("/tmp/abs-unzip-test.txt"));
        EXPECT_TRUE(Log().Contains(LogKind::kError, "Unzip "));
        EXPECT_EQ(ZipMgr::workerCount(), 0U);
        Log().Clear();
    }
}

// Clean waits for the workers and drops their callbacks: nothing is reported afterwards.
TEST_F(ZipMgrAsyncTest, CleanDropsTheWorkersAndTheirReports) {
    const std::string out = DataFolder() + "/Res/";
    Start(Zip({{"a", "1"}, {"b", "2"}}), out);
    Start(Zip({{"c", "3"}}), out);
    // No frame has run since the two starts, so both workers are still counted, even if one has
    // already written its files.
    EXPECT_EQ(ZipMgr::workerCount(), 2U);
    ZipMgr::Clean();
    EXPECT_EQ(ZipMgr::workerCount(), 0U);
    // A report still waiting in a queue would be delivered by these frames.
    StepFrames(5);
    EXPECT_TRUE(m_Reports.empty());
    EXPECT_EQ(ReadFile(out + "c"), "3") << "the files are written all the same";
}

}  // namespace
