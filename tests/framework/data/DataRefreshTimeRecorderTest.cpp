/*
 * A refresh is due before the first recording, after a reset, and once more real time than the
 * interval has gone by.
 */
#include "framework/data/DataRefreshTimeRecorder.h"

#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace Halvern {
namespace {

using DataRefreshTimeRecorderTest = Engine::Testing::EngineTest;

TEST_F(DataRefreshTimeRecorderTest, NeedsARefreshOnlyOnceTheIntervalOfRealTimeHasPassed) {
    DataRefreshTimeRecorder recorder(300.f);
    EXPECT_TRUE(recorder.needRefresh()) << "never refreshed";
    recorder.RecordRefreshTime();
    EXPECT_FALSE(recorder.needRefresh());
    // Real time adds up to 299, 300 and then 300.5 seconds against an interval of 300, so the last
    // step crosses it.
    Step(1000.f, 299.f);  // game time does not count
    EXPECT_FALSE(recorder.needRefresh());
    Step(0.f, 1.f);
    EXPECT_FALSE(recorder.needRefresh()) << "exactly the interval is not more than it";
    Step(0.f, 0.5f);
    EXPECT_TRUE(recorder.needRefresh());
    recorder.RecordRefreshTime();
    EXPECT_FALSE(recorder.needRefresh());
    recorder.Reset();
    EXPECT_TRUE(recorder.needRefresh());
}

}  // namespace
}  // namespace Halvern
