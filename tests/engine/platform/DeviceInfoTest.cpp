/*
 * Checks the device id kept in a file, and that model and system name are filled in. DeviceInfo is
 * static; ResetForTest with a folder stands for a new run of the program, so calling it again with
 * the same folder shows what survived on disk.
 */
#include "engine/platform/DeviceInfo.h"

#include "engine/base/Log.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Engine::DeviceInfo;
using Engine::LogCapture;
using Engine::LogKind;
using PlatformTest::CountFilesStartingWith;
using PlatformTest::ReadFile;
using PlatformTest::TempFolder;
using PlatformTest::WriteFile;

class DeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::LogSink::SetEcho(false); }
    void TearDown() override {
        DeviceInfo::ResetForTest({});
        Engine::LogSink::SetEcho(true);
    }
    TempFolder m_Folder;
};

TEST_F(DeviceInfoTest, IdIsMadeOnceAndKeptAcrossRuns) {
    DeviceInfo::ResetForTest(m_Folder.Path());
    const std::string id = DeviceInfo::GetDeviceUniqueIdentifier();
    // Thirty-two lowercase hex digits; the file holds them with a line break after.
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(ReadFile(m_Folder.File("device_id")), id + "\n");

    DeviceInfo::ResetForTest(m_Folder.Path());
    EXPECT_EQ(DeviceInfo::GetDeviceUniqueIdentifier(), id);

    // A folder without an id file gets an id of its own, so the id does not depend on the machine
    // alone.
    TempFolder other;
    DeviceInfo::ResetForTest(other.Path());
    EXPECT_NE(DeviceInfo::GetDeviceUniqueIdentifier(), id);
}

TEST_F(DeviceInfoTest, DamagedIdFileIsKeptAsideAndReplaced) {
    WriteFile(m_Folder.File("device_id"), "not-an-id");
    DeviceInfo::ResetForTest(m_Folder.Path());
    LogCapture capture;
    const std::string id = DeviceInfo::GetDeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(capture.Contains(LogKind::kError, "device_id is damaged"));
    EXPECT_EQ(CountFilesStartingWith(m_Folder.Path(), "device_id.corrupt-"), 1);
    // A second run must read the replacement id, which shows it was written back and not just kept
    // in memory.
    DeviceInfo::ResetForTest(m_Folder.Path());
    EXPECT_EQ(DeviceInfo::GetDeviceUniqueIdentifier(), id);
}

TEST_F(DeviceInfoTest, ModelAndSystemNameTheMachine) {
    EXPECT_TRUE(DeviceInfo::GetDeviceModel().starts_with("PC"));
    EXPECT_FALSE(DeviceInfo::GetOperatingSystem().empty());
}

}  // namespace
