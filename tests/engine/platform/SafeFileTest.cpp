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
    std::filesystem::create_directories(blocked + "/inside");
    LogCapture capture;
    EXPECT_FALSE(SafeFile::WriteAtomically(blocked, "new"));
    EXPECT_TRUE(capture.Contains(LogKind::kError, "Cannot replace " + blocked));
    EXPECT_FALSE(std::filesystem::exists(SafeFile::TempPathFor(blocked)));
    EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inside"));

    EXPECT_FALSE(SafeFile::WriteAtomically(m_Folder.File("no/such/folder/file"), "x"));
    EXPECT_EQ(SafeFile::ReadAll(m_Folder.File("missing"), text), SafeFile::ReadResult::kMissing);
}

}  // namespace
