/*
 * Times named sections by moving items from an open stack to an ended list. Begin pushes, End
 * stamps and moves the newest, and Dump reports ended items only. Pairs must therefore nest: after
 * Begin A and Begin B, the first End closes B.
 */
#include "framework/core/TimeDebugger.h"

#include "engine/base/Format.h"
#include "engine/base/WallClock.h"
#include "framework/core/Log.h"

#include <utility>

namespace Halvern {

TimeDebugger& TimeDebugger::S() {
    static TimeDebugger s_Total("Total");
    return s_Total;
}

std::shared_ptr<TimeDebugger::TimeItem> TimeDebugger::Begin(std::string name) {
    auto item = std::make_shared<TimeItem>();
    item->name = std::move(name);
    item->beginTime = Engine::WallClock::NowTicks();
    m_BeginTimeLists.push_back(item);
    return item;
}

void TimeDebugger::End() {
    if (m_BeginTimeLists.empty()) return;
    std::shared_ptr<TimeItem> item = std::move(m_BeginTimeLists.back());
    m_BeginTimeLists.pop_back();
    item->endTime = Engine::WallClock::NowTicks();
    m_EndTimeLists.push_back(std::move(item));
}

void TimeDebugger::Reset() {
    // An item the caller still holds from Begin survives this, but no later End will stamp it.
    m_BeginTimeLists.clear();
    m_EndTimeLists.clear();
}

void TimeDebugger::Dump(float minMs) const {
    if (!SHOW_LOG) return;
    std::string text = "Begin Dump Time Debugger :" + m_Name + "\n\n";
    for (const auto& item : m_EndTimeLists) {
        // Strictly greater: 25000 ticks are 2.5 ms and pass a limit of 2, while an item of zero
        // ticks is left out even at the default 0.
        if (item->passTime() > minMs) {
            text += Engine::Format("#      {2}: [PassTime:{0}, PassTicks:{1}]", item->passTime(), item->passTicks(),
                                   item->name);
            text += "\n";
        }
    }
    text += "\nEnd Dump Time Debugger :" + m_Name;
    Log::w("{0}", text);
}

}  // namespace Halvern
