/*
 * Wraps the shared timer so that its owner has at most one callback pending. Both public posts go
 * through PostOn, which cancels the old timer, then stores the new id.
 */
#include "guide/core/GuideTimer.h"

#include "framework/core/Timer.h"

#include <utility>

namespace Halvern {

void GuideTimer::Post(float seconds, std::function<void()> onFire) { PostOn(false, seconds, std::move(onFire)); }

void GuideTimer::PostReally(float seconds, std::function<void()> onFire) { PostOn(true, seconds, std::move(onFire)); }

void GuideTimer::PostOn(bool isReal, float seconds, std::function<void()> onFire) {
    Cancel();
    Timer* timer = Timer::S();
    if (!timer) return;
    const LifeWatch watch = m_Life.Watch();
    Run<int> fire([this, watch, onFire = std::move(onFire)](int) {
        // Tested before any member is touched, because the timer may fire after this object has
        // died.
        if (!watch) return;
        // Cleared before the call, so a callback that posts again keeps its new id instead of
        // having it overwritten.
        m_Timer = -1;
        onFire();
    });
    m_Timer = isReal ? timer->Post2Really(std::move(fire), seconds) : timer->Post2Scale(std::move(fire), seconds);
}

void GuideTimer::Cancel() {
    if (m_Timer > 0) {
        if (Timer* timer = Timer::Live()) timer->Cancel(m_Timer);
    }
    m_Timer = -1;
}

}  // namespace Halvern
