/*
 * Drives MemoryMgr with invented figures: a test fills m_Figures, calls MonitorMemorySize or
 * GetGUILines, and checks the log, the flags or the returned lines. The reader, the resource
 * counter and the flags are static, so they outlive a test unless the fixture resets them. The
 * last test removes the reader to measure the real process.
 */
#include "framework/core/MemoryMgr.h"

#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

using Halvern::MemoryMgr;

namespace {

constexpr std::int64_t kMB = 1048576;

class MemoryMgrTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MemoryMgr::s_isFreeMemory = MemoryMgr::s_isFreeMemory2 = false;
        MemoryMgr::s_isFreeHeapMemory = MemoryMgr::s_isFreeHeapMemory2 = false;
        // The lambda holds this and reads m_Figures afresh on every call, so TearDown must remove
        // it before the fixture is destroyed.
        MemoryMgr::SetFiguresReader([this] { return m_Figures; });
        m_Mgr = MemoryMgr::S();
        ASSERT_NE(m_Mgr, nullptr);
    }
    void TearDown() override {
        MemoryMgr::SetFiguresReader(nullptr);
        MemoryMgr::SetResourceCounter(nullptr);
        EngineTest::TearDown();
    }
    // Counts matching error lines captured so far, which makes the alarm numbers in the steps
    // running totals.
    int Alarms(const std::string& text) {
        int n = 0;
        for (const Engine::LogLine& line : Log().Lines()) {
            if (line.kind == Engine::LogKind::kError && line.text.find(text) != std::string::npos) ++n;
        }
        return n;
    }

    MemoryMgr::MemoryFigures m_Figures;
    MemoryMgr* m_Mgr = nullptr;
};

}  // namespace

TEST_F(MemoryMgrTest, EachAlarmIsWrittenOnceUntilItsFigureFallsBack) {
    struct Step {
        std::int64_t reservedMB, allocatedMB, heapSizeMB, heapUsedMB;
        int totalAlarms, heapAlarms;
        bool freeMemory, freeHeap;
    };
    // Limits 170 MB total (alarm mark 119) and 50 MB heap (alarm mark 35).
    const Step steps[] = {
        {100, 90, 20, 20, 0, 0, false, false},
        {130, 120, 180, 40, 1, 0, true, true},   // total over: heap size above 170 raises the total alarm
        {130, 120, 180, 60, 1, 1, true, true},   // heap in use over 50
        {140, 125, 190, 70, 1, 1, true, true},   // still over: nothing new
        {130, 120, 100, 45, 1, 1, true, true},   // back under the limits, above the marks: re-armed
        {130, 120, 180, 60, 2, 2, true, true},
        {50, 40, 20, 10, 2, 2, false, false},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        m_Figures = {s.reservedMB * kMB, s.allocatedMB * kMB, s.heapSizeMB * kMB, s.heapUsedMB * kMB};
        m_Mgr->MonitorMemorySize();
        EXPECT_EQ(Alarms("总内存超标告警 ！当前总内存使用量： "), s.totalAlarms);
        EXPECT_EQ(Alarms("堆内存超标告警 ！当前堆内存使用量： "), s.heapAlarms);
        EXPECT_EQ(MemoryMgr::s_isFreeMemory, s.freeMemory);
        EXPECT_EQ(MemoryMgr::s_isFreeHeapMemory, s.freeHeap);
    }
    // The text reports the allocated 120M, although the heap size of 180M raised the alarm.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "总内存超标告警 ！当前总内存使用量： 120M"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "堆内存超标告警 ！当前堆内存使用量： 60M"));
}

TEST_F(MemoryMgrTest, ReadOutLinesAndStartLine) {
    m_Mgr->Init();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "InitMrmoryMgr"));
    // The extra half megabyte shows that fractions are kept, as 100.5M, while whole figures print
    // without decimals.
    m_Figures = {150 * kMB, 100 * kMB + kMB / 2, 40 * kMB, 30 * kMB};
    MemoryMgr::SetResourceCounter([] { return std::array<int, 3>{7, 12, 3}; });
    const auto lines = m_Mgr->GetGUILines();
    EXPECT_EQ(lines[0], "Reserved：150M, TotalAllocated:100.5M");
    EXPECT_EQ(lines[1], "Heap：40M, HeadUsed:30M");
    EXPECT_EQ(lines[2], "ResLoader:7, Res:12, AB:3");
}

TEST_F(MemoryMgrTest, TheProcessFiguresAreReadWithoutAReader) {
    MemoryMgr::SetFiguresReader(nullptr);
    const MemoryMgr::MemoryFigures figures = MemoryMgr::ReadFigures();
    EXPECT_GT(figures.totalReserved, 0);  // a running process holds some memory
    EXPECT_GE(figures.heapUsed, 0);
}
