#include "framework/data/DataRefreshTimeRecorder.h"

#include "engine/scene/Time.h"

namespace Halvern {

bool DataRefreshTimeRecorder::needRefresh() const {
    // In double: now minus the lowest float overflows a float.
    const double passed = static_cast<double>(Engine::Time::GetRealtimeSinceStartup()) - m_LastRefreshTime;
    return m_MinRefreshOffset < passed;
}

void DataRefreshTimeRecorder::RecordRefreshTime() { m_LastRefreshTime = Engine::Time::GetRealtimeSinceStartup(); }

}  // namespace Halvern
