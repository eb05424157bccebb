/*
 * Checks that DebugLogger copies log lines into outLog.txt in a chosen folder and keeps recent
 * warnings and errors as lines for the screen. Most tests call InitDebuggerLog first to choose the
 * folder and the outputs. A log call then only queues its line, and the queue reaches the file
 * when Step() runs a frame, so tests log, step and then read the file.
 */
#include "framework/core/DebugLogger.h"

#include "engine/base/Format.h"
#include "engine/platform/Application.h"
#include "framework/core/DebugSetting.h"
#include "framework/core/Log.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using Halvern::DebugLogger;
using Halvern::Log;

namespace {

class DebugLoggerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The base SetUp has to come first, as it prepares the engine. If the ASSERT below fails,
        // gtest skips the test body, so no test uses a null logger.
        m_Logger = DebugLogger::S();
        ASSERT_NE(m_Logger, nullptr);
    }
    std::string FileText() const { return PlatformTest::ReadFile(m_Folder.File("outLog.txt")); }

    PlatformTest::TempFolder m_Folder;
    DebugLogger* m_Logger = nullptr;
};

}  // namespace

TEST_F(DebugLoggerTest, CopiesEveryLineIntoAFreshFileEachFrame) {
    // An old file is planted so that the exists check further down proves that initialising
    // removes it instead of appending to it.
    PlatformTest::WriteFile(m_Folder.File("outLog.txt"), "left from the last run\n");
    // The second argument turns on file output, the third screen output.
    m_Logger->InitDebuggerLog(m_Folder.Path(), true, false);
    EXPECT_EQ(m_Logger->outPath(), m_Folder.Path() + "/outLog.txt");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Init[DebugLogger]"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "日志记录文件：" + m_Folder.Path() + "/outLog.txt"));
    EXPECT_FALSE(std::filesystem::exists(m_Folder.File("outLog.txt")));

    Log::i("player opened the shop");
    Log::w("coins {0}", 12);
    // A line from another thread must reach the same queue. Joining before the step fixes its
    // place as the last of the three.
    std::thread worker([] { Log::e("table row broken"); });
    worker.join();
    EXPECT_EQ(FileText(), "");  // written by the frame, not by the log call
    Step();
    EXPECT_EQ(FileText(), "player opened the shop\ncoins 12\ntable row broken\n");
    EXPECT_EQ(m_Logger->GetPendingLineCount(), 0u);
}

TEST_F(DebugLoggerTest, KeepsTheLastWarningsAndErrorsWithTheirContextForTheScreen) {
    m_Logger->InitDebuggerLog(Halvern::DebugSetting{.m_DumpPath = m_Folder.Path(), .m_DumpToScreen = false, .m_DumpToFile = true});
    EXPECT_TRUE(m_Logger->isDump2File());
    EXPECT_FALSE(m_Logger->isDump2Screen());
    Engine::LogSink::Write(Engine::LogKind::kInfo, "info stays off the screen");
    Engine::LogSink::Write(Engine::LogKind::kException, "NullReferenceException: panel", "at MsgBoxPanel");
    // The lines are kept even with screen output off. The info line is left out, and the context
    // follows its message as an entry of its own.
    EXPECT_EQ(m_Logger->GetScreenLines(), (std::vector<std::string>{"NullReferenceException: panel", "at MsgBoxPanel"}));

    // Thirty warnings add two entries each, which forces the list to drop old ones. The newest
    // pair, w29 and its context, must be what remains at the end.
    for (int i = 0; i < 30; ++i) Engine::LogSink::Write(Engine::LogKind::kWarning, Engine::Format("w{0}", i), "s");
    const std::vector<std::string> lines = m_Logger->GetScreenLines();
    ASSERT_EQ(lines.size(), DebugLogger::kMaxScreenLines + 1);
    EXPECT_EQ(lines.back(), "s");
    EXPECT_EQ(lines[lines.size() - 2], "w29");
}

TEST_F(DebugLoggerTest, AScreenOnlyLoggerQueuesNothingForTheFile) {
    m_Logger->InitDebuggerLog(m_Folder.Path(), false, true);
    for (int i = 0; i < 100; ++i) Log::i("frame {0}", i);
    // Without file output nothing would ever drain the queue, so lines must not enter it at all.
    EXPECT_EQ(m_Logger->GetPendingLineCount(), 0u);
    Step();
    EXPECT_FALSE(std::filesystem::exists(m_Folder.File("outLog.txt")));
}

TEST_F(DebugLoggerTest, AFileThatCannotBeWrittenStopsFileOutputOnce) {
    // A folder, not empty, where the file should go: it can be neither removed nor written.
    std::filesystem::create_directory(m_Folder.File("outLog.txt"));
    PlatformTest::WriteFile(m_Folder.File("outLog.txt/keep"), "x");
    m_Logger->InitDebuggerLog(m_Folder.Path(), true, true);
    Log::i("first line");
    Step();
    EXPECT_FALSE(m_Logger->isDump2File());
    Log::i("second line");
    // Several more frames give a logger that retried the chance to repeat its message; the count
    // below must still be one.
    StepFrames(5);
    int stops = 0;
    for (const Engine::LogLine& line : Log().Lines()) {
        if (line.text.find("log file output stopped") != std::string::npos) ++stops;
    }
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(m_Logger->GetPendingLineCount(), 0u);
}

TEST_F(DebugLoggerTest, AnEmptyFolderMeansThePersistentDataFolder) {
    m_Logger->InitDebuggerLog("", true, false);
    const std::string path = Engine::Application::GetPersistentDataPath() + "/outLog.txt";
    EXPECT_EQ(m_Logger->outPath(), path);
    Log::i("saved");
    Step();
    EXPECT_EQ(PlatformTest::ReadFile(path), "saved\n");
}

TEST_F(DebugLoggerTest, DumpStackWritesThreeWarnings) {
    DebugLogger::DumpStack();
    const std::vector<Engine::LogLine> lines = Log().Lines();
    // Besides checking the count, the ASSERT guarantees at least three lines, so the unsigned
    // size() - 3 below cannot wrap round.
    ASSERT_EQ(Log().Count(Engine::LogKind::kWarning), 3);
    EXPECT_EQ(lines[lines.size() - 3].text, "********** BEGIN STACK **********");
    EXPECT_NE(lines[lines.size() - 2].text.find("() :["), std::string::npos);
    EXPECT_EQ(lines.back().text, "**********  END STACK **********");
}

TEST_F(DebugLoggerTest, ADestroyedLoggerStopsListening) {
    m_Logger->InitDebuggerLog(m_Folder.Path(), true, true);
    // This destroys the logger, so m_Logger must not be used from here on.
    Driver().Reset();
    Log::e("after the logger went");  // would reach a dead listener
    EXPECT_TRUE(Log().Contains("after the logger went"));
}
