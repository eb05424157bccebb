/*
 * Samples memory figures and turns them into alarms or display text. MonitorMemorySize and
 * GetGUILines both take a fresh sample through ReadFigures, which prefers an installed reader to
 * the process's own numbers. The monitor passes the figures with their limits to CheckLimit, whose
 * results live in static flags, so the alarm state carries over from one call to the next.
 */
#include "framework/core/MemoryMgr.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "framework/core/Log.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <utility>

namespace Halvern {

bool MemoryMgr::s_isFreeMemory = false;
bool MemoryMgr::s_isFreeMemory2 = false;
bool MemoryMgr::s_isFreeHeapMemory = false;
bool MemoryMgr::s_isFreeHeapMemory2 = false;

namespace {

// A function-local static is constructed on first use, so a reader can be installed even while
// other statics are still being initialised.
MemoryMgr::FiguresReader& Reader() {
    static MemoryMgr::FiguresReader s_Reader;
    return s_Reader;
}

MemoryMgr::ResourceCounter& Counter() {
    static MemoryMgr::ResourceCounter s_Counter;
    return s_Counter;
}

// Resident and virtual size from /proc, the allocator's own figures from mallinfo2.
MemoryMgr::MemoryFigures ProcessFigures() {
    MemoryMgr::MemoryFigures figures;
    const std::int64_t page = sysconf(_SC_PAGESIZE);
    std::ifstream statm("/proc/self/statm");
    std::int64_t sizePages = 0;
    std::int64_t residentPages = 0;
    // The first two fields of statm are page counts: with 4096-byte pages, 25600 resident pages
    // give 104857600 bytes, or 100 MB. If the read fails, the figure stays 0.
    if (statm >> sizePages >> residentPages) figures.totalReserved = residentPages * page;
    const struct mallinfo2 info = mallinfo2();
    // Blocks that malloc maps directly lie outside arena and uordblks, so hblkhd is added to both
    // sums.
    figures.heapSize = static_cast<std::int64_t>(info.arena + info.hblkhd);
    figures.heapUsed = static_cast<std::int64_t>(info.uordblks + info.hblkhd);
    figures.totalAllocated = figures.heapUsed;
    return figures;
}

// Above 70 % of the limit marks the figure; above the limit writes the alarm once, until
// the second figure falls back within the limit.
void CheckLimit(float markedMB, float limitedMB, float limitMB, bool& isMarked, bool& isAlarmed,
                std::string_view alarm, float reportedMB) {
    // With the default limits the mark starts above about 119 MB for the total and 35 MB for the
    // heap.
    if (!(markedMB > 0.7f * limitMB)) {
        isMarked = false;
        return;
    }
    isMarked = true;
    if (!(limitedMB > limitMB)) {
        isAlarmed = false;
        return;
    }
    // Still over the limit since an earlier call, so the alarm is already written and is not
    // repeated.
    if (isAlarmed) return;
    isAlarmed = true;
    Engine::LogSink::Write(Engine::LogKind::kError, std::string(alarm) + Engine::Value(reportedMB).ToString() + "M");
}

}  // namespace

void MemoryMgr::SetFiguresReader(FiguresReader reader) { Reader() = std::move(reader); }

void MemoryMgr::SetResourceCounter(ResourceCounter counter) { Counter() = std::move(counter); }

MemoryMgr::MemoryFigures MemoryMgr::ReadFigures() { return Reader() ? Reader()() : ProcessFigures(); }

void MemoryMgr::Init() { Log::i("InitMrmoryMgr"); }

void MemoryMgr::MonitorMemorySize() {
    const MemoryFigures figures = ReadFigures();
    // The total check compares the heap size against the total limit, as the alarm always has.
    CheckLimit(ToMegabytes(figures.totalReserved), ToMegabytes(figures.heapSize), m_MaxMemoryUse, s_isFreeMemory,
               s_isFreeMemory2, "总内存超标告警 ！当前总内存使用量： ", ToMegabytes(figures.totalAllocated));
    CheckLimit(ToMegabytes(figures.heapUsed), ToMegabytes(figures.heapUsed), m_MaxHeapMemoryUse, s_isFreeHeapMemory,
               s_isFreeHeapMemory2, "堆内存超标告警 ！当前堆内存使用量： ", ToMegabytes(figures.heapUsed));
}

std::array<std::string, 3> MemoryMgr::GetGUILines() const {
    const MemoryFigures figures = ReadFigures();
    // Calling an empty std::function would throw, so without an installed counter the third line
    // shows zeros.
    const std::array<int, 3> counts = Counter() ? Counter()() : std::array<int, 3>{0, 0, 0};
    return {
        Engine::Format("Reserved：{0}M, TotalAllocated:{1}M", ToMegabytes(figures.totalReserved),
                       ToMegabytes(figures.totalAllocated)),
        Engine::Format("Heap：{0}M, HeadUsed:{1}M", ToMegabytes(figures.heapSize), ToMegabytes(figures.heapUsed)),
        Engine::Format("ResLoader:{0}, Res:{1}, AB:{2}", counts[0], counts[1], counts[2]),
    };
}

}  // namespace Halvern
