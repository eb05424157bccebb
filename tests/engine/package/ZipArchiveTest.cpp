#include "engine/package/ZipArchive.h"

#include "engine/base/Log.h"
#include "tests/engine/package/TestZip.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <iterator>

namespace Engine {
namespace {

using PackageTest::WriteTestZip;
using PackageTest::ZipEntry;

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

class ZipArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_WasEcho = LogSink::IsEcho();
        LogSink::SetEcho(false);
    }
    void TearDown() override { LogSink::SetEcho(m_WasEcho); }

    std::unique_ptr<ZipArchive> Make(const std::vector<ZipEntry>& entries) {
        const std::string path = m_Folder.File("test.zip");
        EXPECT_TRUE(WriteTestZip(path, entries));
        return ZipArchive::Open(path);
    }

    PlatformTest::TempFolder m_Folder;
    bool m_WasEcho = true;
};

TEST_F(ZipArchiveTest, FindsEntriesByExactNameOrIgnoringLetterCase) {
    auto zip = Make({{"assets/", ""},
                     {"assets/config/const.txt", "c"},
                     {"assets/Config/Dup.txt", "first"},
                     {"assets/config/dup.txt", "second"},
                     {"Resources/Config/AppConfig.json", "{}"}});
    ASSERT_TRUE(zip);
    struct Case {
        const char* asked;
        bool ignoreCase;
        const char* found;  // nullptr: no entry
    };
    const Case cases[] = {
        {"assets/config/const.txt", false, "assets/config/const.txt"},
        {"ASSETS/CONFIG/CONST.TXT", false, nullptr},
        {"ASSETS/CONFIG/CONST.TXT", true, "assets/config/const.txt"},
        // Names equal but for case: an exact match wins, otherwise the first in archive order.
        {"assets/config/dup.txt", true, "assets/config/dup.txt"},
        {"assets/CONFIG/DUP.TXT", true, "assets/Config/Dup.txt"},
        {"resources/config/appconfig.json", true, "Resources/Config/AppConfig.json"},
        {"assets/", true, nullptr},  // folders are not entries to read
        {"assets/config/const", true, nullptr},
        {"", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.asked) + (c.ignoreCase ? " (any case)" : " (exact)"));
        std::optional<std::string> found = zip->FindEntry(c.asked, c.ignoreCase);
        if (c.found) {
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, c.found);
            EXPECT_TRUE(zip->HasEntry(c.asked, c.ignoreCase));
        } else {
            EXPECT_FALSE(found);
            EXPECT_FALSE(zip->Read(c.asked, c.ignoreCase));
        }
    }
    EXPECT_EQ(zip->GetEntryNames(), (std::vector<std::string>{"assets/config/const.txt", "assets/Config/Dup.txt",
                                                              "assets/config/dup.txt", "Resources/Config/AppConfig.json"}));
}

TEST_F(ZipArchiveTest, ReadsWholeEntriesAndStreams) {
    const std::string binary("\0\x01\xff\r\n\tend", 9);
    const std::string large(200000, 'x');
    auto zip = Make({{"empty.txt", ""}, {"bin.dat", binary}, {"large.txt", large}, {"\xe8\xaf\xad.txt", "cjk"}});
    ASSERT_TRUE(zip);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {{"empty.txt", ""}, {"bin.dat", binary}, {"large.txt", large}, {"\xe8\xaf\xad.txt", "cjk"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = zip->Read(c.name, false);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(Text(*bytes), c.bytes);
        auto stream = zip->OpenEntry(c.name, true);
        ASSERT_TRUE(stream);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*stream), {}), c.bytes);
    }
}

TEST_F(ZipArchiveTest, DamagedEntryIsRefusedNotHandedOutHalfRead) {
    const std::string path = m_Folder.File("damaged.zip");
    ASSERT_TRUE(WriteTestZip(path, {{"good.txt", "fine"}, {"table.txt", "id\tname\n1\tMARKER-BYTES\n", true}}));
    std::string bytes = PlatformTest::ReadFile(path);
    const size_t at = bytes.find("MARKER");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'N';  // the stored checksum no longer fits
    PlatformTest::WriteFile(path, bytes);

    LogCapture log;
    auto zip = ZipArchive::Open(path);
    ASSERT_TRUE(zip);
    EXPECT_FALSE(zip->Read("table.txt", false));
    EXPECT_FALSE(zip->OpenEntry("table.txt", false));
    EXPECT_TRUE(log.Contains(LogKind::kError, "ZipArchive: cannot read table.txt"));
    auto good = zip->Read("good.txt", false);
    ASSERT_TRUE(good);
    EXPECT_EQ(Text(*good), "fine");
}

TEST_F(ZipArchiveTest, MissingOrForeignFileDoesNotOpen) {
    PlatformTest::WriteFile(m_Folder.File("not-a-zip.zip"), "plain text, no archive");
    struct Case {
        std::string path;
    };
    const Case cases[] = {{m_Folder.File("missing.zip")}, {m_Folder.File("not-a-zip.zip")}, {m_Folder.Path()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_FALSE(ZipArchive::Open(c.path));
        EXPECT_TRUE(log.Contains(LogKind::kError, "ZipArchive: cannot open " + c.path));
    }
}

}  // namespace
}  // namespace Engine
