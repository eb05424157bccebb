/*
 * Exercises logging by opening a LogCapture, writing through Log, the place macros or LogHelper,
 * and reading the captured lines back. The level is process-wide, so a test that changes it relies
 * on the fixture to put it back; tests that set no level run at the one they find. Thresholds,
 * formatting, exception lines, source places, concurrent writers and array output are covered.
 */
#include "framework/core/Log.h"
#include "framework/core/LogHelper.h"

#include "engine/base/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Halvern {
namespace {

using Engine::LogKind;
using Texts = std::vector<std::string>;

Texts TextsOf(const Engine::LogCapture& capture) {
    Texts texts;
    for (const Engine::LogLine& line : capture.Lines()) texts.push_back(line.text);
    return texts;
}

// Keeps the process-wide level and the stderr echo as each test found them.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedLevel = Log::GetLevel();
        m_SavedEcho = Engine::LogSink::IsEcho();
        // Switched off only after the old value is saved. Captures still receive the lines, while
        // the errors written on purpose stay out of stderr.
        Engine::LogSink::SetEcho(false);
    }
    void TearDown() override {
        Log::SetLevel(m_SavedLevel);
        Engine::LogSink::SetEcho(m_SavedEcho);
    }

private:
    LogLevel m_SavedLevel = LogLevel::Normal;
    bool m_SavedEcho = true;
};

TEST_F(LogTest, EachCallWritesOnlyFromItsThreshold) {
    struct Case {
        LogLevel level;
        bool info, infoObject, warning, error, exception;
    };
    // Each level from Exception to Normal lets one more kind through, so Error passes errors and
    // exceptions but not warnings. Max adds nothing for these calls.
    const Case cases[] = {
        {LogLevel::None, false, false, false, false, false},
        {LogLevel::Exception, false, false, false, false, true},
        {LogLevel::Error, false, false, false, true, true},
        {LogLevel::Warning, false, false, true, true, true},
        {LogLevel::Normal, true, true, true, true, true},
        {LogLevel::Max, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        Log::SetLevel(c.level);
        // A new capture for each level keeps the lines of earlier rows out of the Contains checks.
        Engine::LogCapture capture;
        Log::i("info {0}", 1);
        Log::i(42);
        Log::w("warn {0}", 2);
        Log::e("error {0}", 3);
        Log::e(Engine::FormatException("bad cell"), "while parsing");
        EXPECT_EQ(capture.Contains(LogKind::kInfo, "info 1"), c.info);
        EXPECT_EQ(capture.Contains(LogKind::kInfo, "42"), c.infoObject);
        EXPECT_EQ(capture.Contains(LogKind::kWarning, "warn 2"), c.warning);
        EXPECT_EQ(capture.Contains(LogKind::kError, "error 3"), c.error);
        EXPECT_EQ(capture.Contains(LogKind::kException, "FormatException: bad cell"), c.exception);
    }
}

TEST_F(LogTest, LinesCarryTheFormattedTextExactly) {
    Log::SetLevel(LogLevel::Max);
    Engine::LogCapture capture;
    Log::i("Init[{0}]", "GameMgr");
    // D2 pads to two digits, so 5 and 7 give 05:07, and booleans print capitalised.
    Log::w("{0:D2}:{1:D2} {2}", 5, 7, true);
    Log::i(false);
    EXPECT_EQ(TextsOf(capture), (Texts{"Init[GameMgr]", "05:07 True", "False"}));
}

TEST_F(LogTest, ExceptionLineNamesTypeAndKeepsContextApart) {
    Engine::LogCapture capture;
    Log::e(Engine::NullReferenceException("panel root is missing"), "Timer callback 12");
    Log::e(std::runtime_error("disk full"));
    const std::vector<Engine::LogLine> lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].kind, LogKind::kException);
    EXPECT_EQ(lines[0].text, "NullReferenceException: panel root is missing");
    EXPECT_EQ(lines[0].context, "Timer callback 12");
    // The type name is expected without its std namespace.
    EXPECT_EQ(lines[1].text, "runtime_error: disk full");
}

TEST_F(LogTest, FormatWithoutArgumentsAndBadItemsNeverThrow) {
    Engine::LogCapture capture;
    EXPECT_NO_THROW(Log::i("Init[{0}]"));
    // An unclosed item together with an index past the single argument. Just the absence of a
    // throw is checked here, not the text that results.
    EXPECT_NO_THROW(Log::e("{1} of {0", 3));
    EXPECT_NO_THROW(Log::i("braces {{literal}}"));
    // Without arguments an item stays as written, yet doubled braces still collapse to single
    // ones.
    EXPECT_TRUE(capture.Contains(LogKind::kInfo, "Init[{0}]"));
    EXPECT_TRUE(capture.Contains(LogKind::kInfo, "braces {literal}"));
}

TEST_F(LogTest, PlaceMacrosNameFunctionFileAndLine) {
    Engine::LogCapture capture;
    // LOG_E must stay on the line directly below, because the source place is compared with this
    // number.
    const int line = __LINE__ + 1;
    LOG_E("no row {0}", 7);
    EXPECT_EQ(TextsOf(capture), (Texts{"no row 7"}));
    // TEST_F puts the test's code into a method called TestBody, hence the function name.
    EXPECT_EQ(capture.Lines().front().source.ToString(), "TestBody, LogTest.cpp:" + std::to_string(line));
    EXPECT_EQ(capture.Count(LogKind::kError), 1);
    // The system's own texts through Log:: name their caller the same way, the text untouched.
    capture.Clear();
    const int fixedLine = __LINE__ + 1;
    Log::w("Already Add UIData:{0}", 5);
    EXPECT_EQ(TextsOf(capture), (Texts{"Already Add UIData:5"}));
    EXPECT_EQ(capture.Lines().front().source.line, fixedLine);
    Log::SetLevel(LogLevel::Warning);
    LOG_I("hidden");
    EXPECT_FALSE(capture.Contains("hidden"));
}

TEST_F(LogTest, WritesFromManyThreadsArriveWhole) {
    Log::SetLevel(LogLevel::Max);
    Engine::LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int k = 0; k < 50; ++k) Log::w("worker {0} line {1}", t, k);
        });
    }
    // All writers must have finished before the capture is read; 4 threads with 50 lines each give
    // the 200 warnings.
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(capture.Count(LogKind::kWarning), 200);
    EXPECT_TRUE(capture.Contains("worker 3 line 49"));
}

TEST_F(LogTest, LogArrayWritesEachElementInOrderAsInformation) {
    Engine::LogCapture capture;
    LogHelper::LogArray({});
    // An empty array writes no line, whereas an empty string inside an array, as below, gives an
    // empty line of its own.
    EXPECT_TRUE(capture.Lines().empty());
    const std::vector<std::string> values = {"first", "second {{x}}", ""};
    LogHelper::LogArray(values);
    EXPECT_EQ(TextsOf(capture), (Texts{"first", "second {x}", ""}));
    Log::SetLevel(LogLevel::Warning);
    capture.Clear();
    LogHelper::LogArray(values);
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
}  // namespace Halvern
