/*
 * Checks the log from two sides: the raw sink with its captures, and the front end made of the
 * level, the logging macros and the check helpers. Each test opens a capture, writes through the
 * layer under test and reads the stored lines back by kind, text, context and source place. The
 * echo and the level are process-wide state, so the tests switch the echo off while they write and
 * put it back afterwards. The fixture does the same for the level.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(LogSinkTest, CaptureSeesLinesFromEveryThreadAndStopsWhenDestroyed) {
    Engine::LogSink::SetEcho(false);
    {
        Engine::LogCapture capture;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([] {
                for (int i = 0; i < 100; ++i) Engine::LogSink::Write(Engine::LogKind::kWarning, "w");
            });
        }
        // Joining first makes the count final, 4 threads of 100 lines each giving 400, and
        // guarantees that the exception written next is the last line, which the back() check
        // relies on.
        for (auto& th : threads) th.join();
        Engine::LogSink::Write(Engine::LogKind::kException, "boom", "at frame 3");
        EXPECT_EQ(capture.Count(Engine::LogKind::kWarning), 400);
        EXPECT_TRUE(capture.Contains(Engine::LogKind::kException, "boom"));
        EXPECT_FALSE(capture.Contains(Engine::LogKind::kError, "boom"));
        EXPECT_EQ(capture.Lines().back().context, "at frame 3");
    }
    // Opened after the first capture has gone, so an empty list shows that earlier lines are not
    // replayed to a newcomer.
    Engine::LogCapture later;
    EXPECT_TRUE(later.Lines().empty());
    Engine::LogSink::SetEcho(true);
}

}  // namespace

namespace LogFormTest {

// The check helpers' neutral returns, each refusing on its own condition.
int HalfOf(int value) {
    // The second argument is what the caller gets on refusal. HalfOf(7) logs an error and returns
    // -1, while HalfOf(8) passes silently and returns 4.
    CHECK_OR_RETURN(value % 2 == 0, -1, "HalfOf: {0} is odd", value);
    return value / 2;
}
void Store(std::vector<int>& into, int value) {
    // Refusing leaves the vector untouched, because the macro returns before push_back, and it
    // logs a warning rather than an error.
    CHECK_OR_WARN_RETURN_VOID(value >= 0, "Store: {0} refused", value);
    into.push_back(value);
}

// Keeps the level and the echo as each test found them.
class LogFormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_Level = Engine::Log::GetLevel();
        m_Echo = Engine::LogSink::IsEcho();
        Engine::LogSink::SetEcho(false);
    }
    void TearDown() override {
        Engine::Log::SetLevel(m_Level);
        Engine::LogSink::SetEcho(m_Echo);
    }

private:
    int m_Level = 4;
    bool m_Echo = true;
};

TEST_F(LogFormFixture, EveryLineCarriesItsKindMessageAndTheCallersPlace) {
    Engine::LogCapture capture;
    // Holds the line number of the Log::w call right below, and LOG_E must follow on the next
    // line. Putting anything between these three statements breaks the place checks.
    const int first = __LINE__ + 1;
    Engine::Log::w("ShaderLibrary: no shader named '{0}'", "Glow");
    LOG_E("Res Name Is Null.");
    const std::vector<Engine::LogLine> lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].kind, Engine::LogKind::kWarning);
    EXPECT_EQ(lines[0].text, "ShaderLibrary: no shader named 'Glow'") << "the message stays exactly as written";
    EXPECT_EQ(lines[0].source.ToString(), "TestBody, LogTest.cpp:" + std::to_string(first));
    EXPECT_EQ(lines[1].kind, Engine::LogKind::kError);
    EXPECT_EQ(lines[1].text, "Res Name Is Null.");
    EXPECT_EQ(lines[1].source.line, first + 1);
    // Written straight to the sink, a line has no place.
    capture.Clear();
    Engine::LogSink::Write(Engine::LogKind::kInfo, "raw");
    // A direct write passes no caller, so the source is unknown and its text is empty rather than
    // a made-up place.
    EXPECT_FALSE(capture.Lines().front().source.IsKnown());
    EXPECT_EQ(capture.Lines().front().source.ToString(), "");
}

TEST_F(LogFormFixture, CheckHelpersRefuseLogAndReturnTheNeutralValue) {
    Engine::LogCapture capture;
    EXPECT_EQ(HalfOf(8), 4);
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(HalfOf(7), -1);
    std::vector<int> stored;
    Store(stored, 3);
    Store(stored, -2);
    EXPECT_EQ(stored, std::vector<int>{3});
    const std::vector<Engine::LogLine> lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].kind, Engine::LogKind::kError);
    EXPECT_EQ(lines[0].text, "HalfOf: 7 is odd");
    // The place recorded is the function that uses the macro, not some helper inside the logger.
    EXPECT_STREQ(lines[0].source.function, "HalfOf");
    EXPECT_EQ(lines[1].kind, Engine::LogKind::kWarning);
    EXPECT_EQ(lines[1].text, "Store: -2 refused");
    EXPECT_STREQ(lines[1].source.function, "Store");
}

// Each level adds one kind to those below it: exceptions from 1, errors from 2, warnings from 3,
// infos from 4. At level 2, for example, the error and the exception arrive while the info and the
// warning are dropped.
TEST_F(LogFormFixture, TheLevelGovernsEveryKind) {
    struct Case {
        int level;
        bool info, warning, error, exception;
    };
    const Case cases[] = {
        {0, false, false, false, false}, {1, false, false, false, true}, {2, false, false, true, true},
        {3, false, true, true, true},    {4, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Engine::Log::SetLevel(c.level);
        // A fresh capture for each row, opened after the level is set, so a row is judged by lines
        // written at its own level.
        Engine::LogCapture capture;
        LOG_I("i");
        LOG_W("w");
        LOG_E("e");
        Engine::Log::e(std::runtime_error("x"), "while testing");
        EXPECT_EQ(capture.Contains(Engine::LogKind::kInfo, "i"), c.info);
        EXPECT_EQ(capture.Contains(Engine::LogKind::kWarning, "w"), c.warning);
        EXPECT_EQ(capture.Contains(Engine::LogKind::kError, "e"), c.error);
        EXPECT_EQ(capture.Contains(Engine::LogKind::kException, "runtime_error: x"), c.exception);
    }
}

}  // namespace LogFormTest
