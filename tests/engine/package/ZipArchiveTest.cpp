/*
 * Writes small zips into a temp folder with libzip and checks what ZipArchive makes of them. The
 * file is written first, a test may then change bytes in it, and only after that does
 * ZipArchive::Open see it. Expected failures are checked through a LogCapture made before the call
 * that logs them. Where an entry is damaged or its size falsified, a second entry in the same zip
 * must still read correctly.
 */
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
    // Several tests provoke errors on purpose. The echo setting is shared by the whole process, so
    // it is remembered here and put back in TearDown rather than forced to a fixed value.
    void SetUp() override {
        m_WasEcho = LogSink::IsEcho();
        LogSink::SetEcho(false);
    }
    void TearDown() override { LogSink::SetEcho(m_WasEcho); }

    // Every call writes the same test.zip, so a second call within one test would replace the file
    // of an archive still open. The ASSERT macros need a void function, so a failed write only
    // marks the test and the caller checks the pointer.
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
        // The answer is the name as the archive spells it: asking for ASSETS/CONFIG/CONST.TXT in
        // any case gives assets/config/const.txt.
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
    // Five entries were written but four names come back: the folder entry is left out, and the
    // others keep archive order and their own spelling.
    EXPECT_EQ(zip->GetEntryNames(), (std::vector<std::string>{"assets/config/const.txt", "assets/Config/Dup.txt",
                                                              "assets/config/dup.txt", "Resources/Config/AppConfig.json"}));
}

TEST_F(ZipArchiveTest, ReadsWholeEntriesAndStreams) {
    // The length is spelled out because the first byte is zero: without it the constructor would
    // stop there and give an empty string. Six escaped bytes and three letters make 9.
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
        // istreambuf_iterator takes raw characters, whereas istream_iterator would skip whitespace
        // and lose the line breaks and tab in bin.dat. The empty braces are the end-of-stream
        // iterator.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*stream), {}), c.bytes);
    }
}

TEST_F(ZipArchiveTest, DamagedEntryIsRefusedNotHandedOutHalfRead) {
    const std::string path = m_Folder.File("damaged.zip");
    // table.txt is stored uncompressed so that MARKER can be found in the file as plain text;
    // deflated, the search could miss it.
    ASSERT_TRUE(WriteTestZip(path, {{"good.txt", "fine"}, {"table.txt", "id\tname\n1\tMARKER-BYTES\n", true}}));
    std::string bytes = PlatformTest::ReadFile(path);
    const size_t at = bytes.find("MARKER");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'N';  // the stored checksum no longer fits
    PlatformTest::WriteFile(path, bytes);

    LogCapture log;
    auto zip = ZipArchive::Open(path);
    // Opening still works, since the changed byte lies in the entry's data and not in the zip's
    // directory. The damage shows only once the entry is read.
    ASSERT_TRUE(zip);
    EXPECT_FALSE(zip->Read("table.txt", false));
    EXPECT_FALSE(zip->OpenEntry("table.txt", false));
    EXPECT_TRUE(log.Contains(LogKind::kError, "ZipArchive: cannot read table.txt"));
    auto good = zip->Read("good.txt", false);
    ASSERT_TRUE(good);
    EXPECT_EQ(Text(*good), "fine");
}

// Crafted size claims: the claim decides nothing but a refusal; the bytes are held to it.
TEST_F(ZipArchiveTest, AnEntryIsReadOnlyAsFarAsItsClaimedSizeAndTheReadLimitAllow) {
    const std::string body(4000, 'z');
    struct Case {
        const char* name;
        std::uint32_t claim;
        const char* error;
    };
    // The body is 4000 bytes in every row and only the claim changes. The first two claims exceed
    // kMaxReadBytes, 67108864 or 64 MiB, by a lot and by a single byte; the other two are within
    // the limit but miss the real size on either side.
    const Case cases[] = {
        // A 4 KB archive claiming an entry of almost 4 GiB: refused before anything is allocated.
        {"a bomb's claim", 0xFFFFFFF0u, "it claims 4294967280 bytes, more than the 67108864 allowed"},
        {"just over the read limit", static_cast<std::uint32_t>(ZipArchive::kMaxReadBytes + 1), "more than the"},
        {"fewer bytes than it holds", 100, "it holds more than the 100 bytes it claims"},
        {"more bytes than it holds", 5000, "Zip archive inconsistent"},  // libzip sees it first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_Folder.File("claims.zip");
        ASSERT_TRUE(WriteTestZip(path, {{"big.bin", body, true}, {"fine.txt", "fine"}}));
        ASSERT_TRUE(PackageTest::ClaimSize(path, "big.bin", c.claim));
        LogCapture log;
        auto zip = ZipArchive::Open(path);
        ASSERT_TRUE(zip);
        // Index 0 is big.bin, the first entry written. Its size is reported as claimed, even when
        // a read will refuse it.
        EXPECT_EQ(zip->GetEntrySize(0), c.claim);
        EXPECT_FALSE(zip->Read("big.bin", false));
        EXPECT_FALSE(zip->OpenEntry("big.bin", false));
        EXPECT_TRUE(log.Contains(LogKind::kError, std::string("ZipArchive: cannot read big.bin in ") + path + ": "));
        EXPECT_TRUE(log.Contains(LogKind::kError, c.error)) << (log.Lines().empty() ? "" : log.Lines().back().text);
        auto fine = zip->Read("fine.txt", false);
        ASSERT_TRUE(fine);
        EXPECT_EQ(Text(*fine), "fine");
    }
}

TEST_F(ZipArchiveTest, EntriesStreamInPiecesUntilTheSinkStops) {
    std::string large(300000, ' ');
    // Letters run from a to w and start over every 23 bytes. As 23 shares no factor with a power
    // of two, a piece of such a size put in the wrong place would break the pattern and fail the
    // comparison.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>('a' + i % 23);
    auto zip = Make({{"large.txt", large}, {"small.txt", "s"}});
    ASSERT_TRUE(zip);
    std::string got;
    int pieces = 0;
    std::string error;
    ASSERT_TRUE(zip->StreamEntry(0, ZipArchive::kMaxReadBytes, [&](const std::uint8_t* bytes, std::size_t count) {
        got.append(reinterpret_cast<const char*>(bytes), count);
        ++pieces;
        return true;
    }, error)) << error;
    EXPECT_EQ(got, large);
    EXPECT_GT(pieces, 1) << "a large entry never sits in one buffer";
    EXPECT_FALSE(zip->StreamEntry(0, ZipArchive::kMaxReadBytes, [](const std::uint8_t*, std::size_t) { return false; }, error));
    EXPECT_EQ(error, "the read was stopped");
    // Emptied so the message checked next can only come from the call with the 1000 byte limit,
    // which the entry's 300000 bytes exceed although they fit within kMaxReadBytes.
    error.clear();
    EXPECT_FALSE(zip->StreamEntry(0, 1000, [](const std::uint8_t*, std::size_t) { return true; }, error));
    EXPECT_EQ(error, "it claims 300000 bytes, more than the 1000 allowed");
}

TEST_F(ZipArchiveTest, ANameRepeatedInAnyLetterCaseIsReported) {
    struct Case {
        const char* name;
        std::vector<ZipEntry> entries;
        const char* rename;  // the second entry takes the first one's name when set
        const char* repeated;  // nullptr: none
    };
    // Of two matching names the later one is reported in its own spelling, hence D/X.TXT and not
    // d/x.txt.
    const Case cases[] = {
        {"unique", {{"a.txt", "1"}, {"b.txt", "2"}}, nullptr, nullptr},
        {"the same name twice", {{"x.txt", "first"}, {"y.txt", "second"}}, "x.txt", "x.txt"},
        {"differing in case", {{"d/x.txt", "first"}, {"D/X.TXT", "second"}}, nullptr, "D/X.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_Folder.File("names.zip");
        ASSERT_TRUE(WriteTestZip(path, c.entries));
        // The names y.txt and x.txt are both five characters long, as RenameEntry requires; it
        // patches the file before Open reads it.
        if (c.rename) {
            ASSERT_TRUE(PackageTest::RenameEntry(path, c.entries[1].name, c.rename));
        }
        auto zip = ZipArchive::Open(path);
        ASSERT_TRUE(zip);
        if (c.repeated) {
            ASSERT_TRUE(zip->GetRepeatedName());
            EXPECT_EQ(*zip->GetRepeatedName(), c.repeated);
        } else {
            EXPECT_FALSE(zip->GetRepeatedName());
        }
    }
}

TEST_F(ZipArchiveTest, MissingOrForeignFileDoesNotOpen) {
    PlatformTest::WriteFile(m_Folder.File("not-a-zip.zip"), "plain text, no archive");
    struct Case {
        std::string path;
    };
    // No file, a file without zip structure, and a folder in place of a file.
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
