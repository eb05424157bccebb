/*
 * Paces shows by the real time since the last recorded one, kept in the object for a negative
 * group and in a map shared by all placements otherwise; reading and recording must split on the
 * same sign test, or a show would be written to one place and looked up in the other.
 */
#include "services/ads/AdPlacement.h"

#include "engine/scene/Time.h"
#include "framework/core/Log.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/TDAdPlacementTable.h"

namespace Halvern {

std::map<int, float>& AdPlacement::TimeRecordMap() {
    static std::map<int, float> s_TimeRecordMap;
    return s_TimeRecordMap;
}

void AdPlacement::CheckAdInterfaceValid() const {
    for (std::string_view name : {m_Data->adInterface0(), m_Data->adInterface1()}) {
        if (!name.empty() && !AdsMgr::S().GetAdInterface(std::string(name))) {
            Log::e("Not Find AdInterface For AdPlacement:{0}", m_Data->id());
        }
    }
}

float AdPlacement::lastShowTime() const {
    if (m_Data->timeIntervalGroup() < 0) return m_RecordShowTime;
    const auto it = TimeRecordMap().find(m_Data->timeIntervalGroup());
    return it == TimeRecordMap().end() ? 0.f : it->second;
}

bool AdPlacement::IsTimeShowAble() const {
    if (m_Data->timeInterval() <= 0) return true;
    // With an interval of 30 and a last show at 100, a show is refused at 129.9 and allowed from
    // 130 on.
    return Engine::Time::GetRealtimeSinceStartup() - lastShowTime() >= static_cast<float>(m_Data->timeInterval());
}

void AdPlacement::RecordShowTime() {
    const float now = Engine::Time::GetRealtimeSinceStartup();
    if (m_Data->timeIntervalGroup() >= 0) {
        TimeRecordMap()[m_Data->timeIntervalGroup()] = now;
    } else {
        m_RecordShowTime = now;
    }
}

}  // namespace Halvern
