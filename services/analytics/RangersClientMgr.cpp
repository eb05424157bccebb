/*
 * Chooses the Android client behind the interface; callers get a reference while the manager keeps
 * ownership.
 */
#include "services/analytics/RangersClientMgr.h"

#include "services/analytics/RangersAndroidClient.h"

namespace Halvern {

IRangersClient& RangersClientMgr::GetInstance() {
    if (!m_RangersInstance) m_RangersInstance = std::make_unique<RangersAndroidClient>();
    return *m_RangersInstance;
}

}  // namespace Halvern
