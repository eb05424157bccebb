#include "guide/core/GuideTimer.h"

#include "framework/core/Timer.h"

#include <utility>

namespace Halvern {

void GuideTimer::Post(float seconds, std::function<void()> onFire) {
    Cancel();
    Timer* timer = Timer::S();
    if (!timer) return;
    const LifeWatch watch = m_Life.Watch();
    m_Timer = timer->Post2Scale(Run<int>([this, watch, onFire = std::move(onFire)](int) {
                                    if (!watch) return;
                                    m_Timer = -1;
                                    onFire();
                                }),
                                seconds);
}

void GuideTimer::Cancel() {
    if (m_Timer > 0) {
        if (Timer* timer = Timer::Live()) timer->Cancel(m_Timer);
    }
    m_Timer = -1;
}

}  // namespace Halvern
