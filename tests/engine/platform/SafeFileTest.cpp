/*
 * Checks the file operations under the preferences store directly: moving a damaged file aside,
 * replacing a file in one step and reading a file whole. Each test works in its own temporary
 * folder and looks at the disk afterwards, including for leftover temporary files. Failures are
 * provoked with folders standing where files are expected.
 */
#include "engine/platform/SafeFile.h"

#include "engine/base/Log.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Engine::LogCapture;
using Engine::LogKind;
using Engine::SafeFile;
using PlatformTest::CountFilesStartingWith;
using PlatformTest::ReadFile;
using PlatformTest::TempFolder;
using PlatformTest::WriteFile;

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::LogSink::SetEcho(false); }
    void TearDown() override { Engine::LogSink::SetEcho(true); }
    TempFolder m_Folder;
};

TEST_F(SafeFileTest, MovingAsideNeverReplacesAnEarlierDamagedCopy) {
    const std::string file = m_Folder.File("prefs.json");
    std::vector<std::string> asides;
    for (const char* bytes : {"first", "second", "third"}) {
        // The previous round moved the file away, so this creates it again under the same name.
        // The three moves follow each other at once, so the names of the copies must differ even
        // then.
        WriteFile(file, bytes);
        asides.push_back(SafeFile::MoveAside(file));
        ASSERT_FALSE(asides.back().empty());
    }
    EXPECT_EQ(CountFilesStartingWith(m_Folder.Path(), "prefs.json.corrupt-"), 3);
    EXPECT_EQ(ReadFile(asides[0]), "first");
    EXPECT_EQ(ReadFile(asides[2]), "third");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SafeFileTest, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const std::string file = m_Folder.File("store");
    ASSERT_TRUE(SafeFile::WriteAtomically(file, "old"));
    std::string text;
    EXPECT_EQ(SafeFile::ReadAll(file, text), SafeFile::ReadResult::kOk);
    EXPECT_EQ(text, "old");

    // The target name is taken by a folder: the rename fails after the write.
    const std::string blocked = m_Folder.File("blocked");
    // The subfolder also shows that the failed replace left the folder's content alone.
    std::filesystem::create_directories(blocked + "/inside");
    LogCapture capture;
    EXPECT_FALSE(SafeFile::WriteAtomically(blocked, "new"));
    EXPECT_TRUE(capture.Contains(LogKind::kError, "Cannot replace " + blocked));
    EXPECT_FALSE(std::filesystem::exists(SafeFile::TempPathFor(blocked)));
    EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inside"));

    // The parent folders are not created here; the write just fails.
    EXPECT_FALSE(SafeFile::WriteAtomically(m_Folder.File("no/such/folder/file"), "x"));
    EXPECT_EQ(SafeFile::ReadAll(m_Folder.File("missing"), text), SafeFile::ReadResult::kMissing);
}

TEST_F(SafeFileTest, ReadAllGivesEveryByteWhateverSizeTheFileClaims) {
    // 3145735 bytes: the odd 7 leaves a partial block at the end for any power-of-two block size.
    std::string big(3 * 1024 * 1024 + 7, '\0');
    // The pattern repeats every 251 bytes, which fits no power-of-two block, so a dropped or
    // doubled block would shift it and show up.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 % 251);
    const std::string bigFile = m_Folder.File("big.bin");
    const std::string emptyFile = m_Folder.File("empty");
    WriteFile(bigFile, big);
    WriteFile(emptyFile, "");

    // Old content must be replaced, not appended to.
    std::string text = "left over";
    ASSERT_EQ(SafeFile::ReadAll(bigFile, text), SafeFile::ReadResult::kOk);
    // Compared inside EXPECT_TRUE, so a mismatch does not print both 3 MB strings.
    EXPECT_TRUE(text == big);
    ASSERT_EQ(SafeFile::ReadAll(emptyFile, text), SafeFile::ReadResult::kOk);
    EXPECT_TRUE(text.empty());
    // A file whose size reads as 0 but that has content is still read to its end.
    ASSERT_EQ(SafeFile::ReadAll("/proc/self/status", text), SafeFile::ReadResult::kOk);
    EXPECT_NE(text.find("Name:"), std::string::npos);

    LogCapture capture;
    // A folder exists but cannot be read as a file, so the result is kFailed, not kMissing, and
    // the text of the read before is cleared.
    EXPECT_EQ(SafeFile::ReadAll(m_Folder.Path(), text), SafeFile::ReadResult::kFailed);
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(capture.Contains(LogKind::kError, "Cannot read"));
}

}  // namespace
