/*
 * Counts player actions by type and tells the caller when enough have gathered for one report. Two
 * maps share the type as key, one for the interval and one for the running count. A type must be
 * given its interval before its actions are counted.
 */
#include "services/analytics/WendleEvtDefine.h"

#include "framework/core/Log.h"

namespace Halvern {

namespace {
constexpr const char* kNotSet = "call WendleEvt_SetPlayerAction() to set interval first! error type: ";
}  // namespace

std::map<std::string, int>& WendleEvtDefine::m_PlayerActionEvtIntervals() {
    // Allocated once and never freed, so the map stays usable while other static objects are
    // destroyed at exit.
    static auto* s_Map = new std::map<std::string, int>();
    return *s_Map;
}

std::map<std::string, int>& WendleEvtDefine::m_PlayerActionCounts() {
    static auto* s_Map = new std::map<std::string, int>();
    return *s_Map;
}

void WendleEvtDefine::SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount) {
    auto& intervals = m_PlayerActionEvtIntervals();
    if (!intervals.contains(type)) {
        intervals[type] = interval;
        m_PlayerActionCounts()[type] = 0;
        return;
    }
    Log::w("same type has been set already, will update the interval: {0}", type);
    intervals[type] = interval;
    // Without cleanCount the old count meets the new interval: at 4 of 10, lowering the interval
    // to 3 makes the next action report.
    if (cleanCount) m_PlayerActionCounts()[type] = 0;
}

bool WendleEvtDefine::AddPlayerActionCount(const std::string& type, int count) {
    const auto interval = m_PlayerActionEvtIntervals().find(type);
    if (interval == m_PlayerActionEvtIntervals().end()) {
        Log::e("{0}{1}", kNotSet, type);
        return false;
    }
    int& current = m_PlayerActionCounts()[type];
    current += count;
    if (current >= interval->second) {
        // Any excess is dropped: with interval 3, adding 2 and then 2 reaches 4, reports once and
        // restarts at 0, not 1.
        current = 0;
        return true;
    }
    return false;
}

int WendleEvtDefine::GetActionIntervalFromType(const std::string& type) {
    const auto interval = m_PlayerActionEvtIntervals().find(type);
    if (interval == m_PlayerActionEvtIntervals().end()) {
        Log::e("{0}{1}", kNotSet, type);
        return 0;
    }
    return interval->second;
}

void WendleEvtDefine::ResetForTest() {
    m_PlayerActionEvtIntervals().clear();
    m_PlayerActionCounts().clear();
}

}  // namespace Halvern
