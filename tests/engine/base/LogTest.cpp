#include "engine/base/Log.h"

#include <gtest/gtest.h>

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
        for (auto& th : threads) th.join();
        Engine::LogSink::Write(Engine::LogKind::kException, "boom", "at frame 3");
        EXPECT_EQ(capture.Count(Engine::LogKind::kWarning), 400);
        EXPECT_TRUE(capture.Contains(Engine::LogKind::kException, "boom"));
        EXPECT_FALSE(capture.Contains(Engine::LogKind::kError, "boom"));
        EXPECT_EQ(capture.Lines().back().context, "at frame 3");
    }
    Engine::LogCapture later;
    EXPECT_TRUE(later.Lines().empty());
    Engine::LogSink::SetEcho(true);
}

}  // namespace
