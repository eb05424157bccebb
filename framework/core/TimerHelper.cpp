/*
 * Cancels a group of timer ids, or just forgets them when there is no Timer.
 */
#include "framework/core/TimerHelper.h"

#include "framework/core/Timer.h"

namespace Halvern {

void TimerHelper::Clear() {
    if (Timer* timer = Timer::S()) {
        for (auto it = m_Ids.rbegin(); it != m_Ids.rend(); ++it) timer->Cancel(*it);
    }
    m_Ids.clear();
}

}  // namespace Halvern
