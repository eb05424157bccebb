#include "framework/res/ZipMgr.h"

#include "tests/engine/package/TestZip.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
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

}  // namespace
