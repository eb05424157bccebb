#include "framework/res/ZipMgr.h"

#include "framework/core/ThreadMgr.h"
#include "tests/engine/package/TestZip.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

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
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Zip(const std::vector<PackageTest::ZipEntry>& entries) {
        const std::string path = DataFolder() + "/archive-" + std::to_string(++m_Count) + ".zip";
        EXPECT_TRUE(PackageTest::WriteTestZip(path, entries));
        return path;
    }
    int m_Count = 0;
};

TEST_F(ZipMgrTest, EntriesLandBelowTheFolderOverwritingOldFiles) {
    const std::string out = DataFolder() + "/Res/ui/";
    std::filesystem::create_directories(out + "common");
    std::ofstream(out + "common/a") << "old";
    std::string error;
    ASSERT_TRUE(ZipMgr::UnZipFile(Zip({{"common/a", "new a"}, {"common/deep/b", "b"}}), out, error)) << error;
    EXPECT_EQ(ReadFile(out + "common/a"), "new a");
    EXPECT_EQ(ReadFile(out + "common/deep/b"), "b");
}

// An archive with an entry that would leave the folder writes nothing at all.
TEST_F(ZipMgrTest, AHostileEntryIsRefusedAndNothingIsWritten) {
    const std::string out = DataFolder() + "/Res/ui/";
    std::filesystem::create_directories(out);
    const char* hostile[] = {"../../outside.txt", "/tmp/abs.txt", "common/../../../x.txt", "C:/x.txt"};
    for (const char* name : hostile) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(ZipMgr::UnZipFile(Zip({{"common/first", "1"}, {name, "evil"}}), out, error));
        EXPECT_NE(error.find("refused"), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(out + "common/first"));
        EXPECT_FALSE(std::filesystem::exists(DataFolder() + "/outside.txt"));
        EXPECT_TRUE(Log().Contains(LogKind::kError, "Refused archive entry"));
        Log().Clear();
    }
}

TEST_F(ZipMgrTest, AnArchiveInMemoryIsExtractedOrItsFaultLogged) {
    const std::string out = DataFolder() + "/Res/";
    const std::string good = ReadFile(Zip({{"x/y.txt", "why"}}));
    EXPECT_TRUE(ZipMgr::UnZipData({reinterpret_cast<const std::uint8_t*>(good.data()), good.size()}, out));
    EXPECT_EQ(ReadFile(out + "x/y.txt"), "why");
    const std::string junk = "not a zip at all";
    EXPECT_FALSE(ZipMgr::UnZipData({reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()}, out));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Unzip Data error: "));
}

TEST_F(ZipMgrTest, TheFirstEntryOfAnArchiveInMemoryIsReadOrItsFaultLogged) {
    const auto span = [](const std::string& s) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    const std::string two = ReadFile(Zip({{"first.json", "{\"a\":1}"}, {"second", "no"}}));
    const std::vector<std::uint8_t> first = ZipMgr::UnZipData(span(two));
    EXPECT_EQ(std::string(first.begin(), first.end()), "{\"a\":1}");
    EXPECT_FALSE(Log().Contains(LogKind::kError, "Unzip Data error: "));
    const std::string junk = "not a zip at all";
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
        if (Halvern::ThreadMgr::HasInstance()) Halvern::ThreadMgr::S().Shutdown();
        Halvern::ThreadMgr::ResetInstance().Init();
    }
    void TearDown() override {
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
        report.isOnMainThread = std::this_thread::get_id() == m_MainId;
        m_Reports.push_back(std::move(report));
    }

    std::vector<Report> m_Reports;
    const std::thread::id m_MainId = std::this_thread::get_id();
};

TEST_F(ZipMgrAsyncTest, ProgressRisesToOneInOrderOnTheMainThreadThenFinishes) {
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
        const std::string out = DataFolder() + "/Res/" + std::to_string(m_Count) + "/";
        Start(Zip(c.entries), out);
        EXPECT_TRUE(m_Reports.empty()) << "reports come with the frames, never inside UnZip";
        ASSERT_TRUE(RunToEnd());
        ASSERT_EQ(m_Reports.size(), c.progress.size() + 1);
        for (std::size_t i = 0; i < c.progress.size(); ++i) {
            EXPECT_EQ(m_Reports[i].kind, "progress");
            EXPECT_FLOAT_EQ(m_Reports[i].percent, c.progress[i]);
        }
        EXPECT_EQ(m_Reports.back().kind, "finished");
        for (const Report& r : m_Reports) EXPECT_TRUE(r.isOnMainThread);
        for (const PackageTest::ZipEntry& e : c.entries) EXPECT_EQ(ReadFile(out + e.name), e.bytes);
        EXPECT_EQ(ZipMgr::workerCount(), 0U);
        StepFrames(3);
        EXPECT_EQ(m_Reports.back().kind, "finished") << "nothing after the end";
    }
}

// A hostile entry anywhere refuses the whole archive; a damaged one fails: error, nothing written.
TEST_F(ZipMgrAsyncTest, AHostileOrDamagedArchiveReportsTheErrorAndWritesNothing) {
    const std::string out = DataFolder() + "/Res/ui/";
    std::filesystem::create_directories(out);
    const std::string damaged = DataFolder() + "/damaged.zip";
    std::ofstream(damaged, std::ios::binary) << "PK\x03\x04 cut short";
    struct Case {
        const char* name;
        std::string zip;
        const char* errorText;
    } cases[] = {
        {"climbs out", Zip({{"common/first", "1"}, {"../../outside.txt", "evil"}}), "refused"},
        {"absolute", Zip({{"common/first", "1"}, {"/tmp/abs-unzip-test.txt", "evil"}}), "refused"},
        {"damaged", damaged, "can't read"},
        {"missing", DataFolder() + "/nowhere.zip", "can't read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Reports.clear();
        Start(c.zip, out);
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(m_Reports.back().kind, "error");
        EXPECT_NE(m_Reports.back().text.find(c.errorText), std::string::npos) << m_Reports.back().text;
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
    EXPECT_EQ(ZipMgr::workerCount(), 2U);
    ZipMgr::Clean();
    EXPECT_EQ(ZipMgr::workerCount(), 0U);
    StepFrames(5);
    EXPECT_TRUE(m_Reports.empty());
    EXPECT_EQ(ReadFile(out + "c"), "3") << "the files are written all the same";
}

}  // namespace
