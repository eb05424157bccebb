/*
 * Checks nested time probes against a wall clock that moves only when the test advances it, so the
 * durations are exact. Begin opens an item, End closes the innermost open one, and Dump writes the
 * closed items above a minimum to the log.
 */
#include "framework/core/TimeDebugger.h"

#include "engine/base/WallClock.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

using Halvern::TimeDebugger;

namespace {

class TimeDebuggerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::WallClock::SetNowForTest(638000000000000000LL); }
    void TearDown() override { Engine::WallClock::ResetForTest(); }
    Engine::LogCapture m_Log;
};

}  // namespace

TEST_F(TimeDebuggerTest, NestedProbesEndInnermostFirstAndDumpAboveTheMinimum) {
    TimeDebugger probe("#Res");
    probe.Begin("load");
    Engine::WallClock::AdvanceForTest(0.002);
    auto inner = probe.Begin("parse");
    Engine::WallClock::AdvanceForTest(0.0005);
    probe.End();  // parse: 0.5 ms
    // A tick is 100 ns, so 0.0005 s makes 5000 ticks.
    EXPECT_EQ(inner->passTicks(), 5000);
    EXPECT_FLOAT_EQ(inner->passTime(), 0.5f);
    Engine::WallClock::AdvanceForTest(0.001);
    probe.End();  // load: 3.5 ms
    probe.End();  // nothing open: ignored
    ASSERT_EQ(probe.endedItems().size(), 2u);
    EXPECT_EQ(probe.endedItems()[1]->name, "load");

    probe.Dump(1.0f);
    // Only load, with 2 + 0.5 + 1 = 3.5 ms, passes the minimum of 1 ms; parse has 0.5 ms.
    ASSERT_EQ(m_Log.Count(Engine::LogKind::kWarning), 1);
    EXPECT_EQ(m_Log.Lines().back().text,
              "Begin Dump Time Debugger :#Res\n\n#      load: [PassTime:3.5, PassTicks:35000]\n\nEnd Dump Time Debugger :#Res");

    probe.Reset();
    EXPECT_TRUE(probe.endedItems().empty());
    EXPECT_EQ(TimeDebugger::S().name(), "Total");
}
