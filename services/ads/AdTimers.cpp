#include "services/ads/AdTimers.h"

#include "engine/scene/Object.h"
#include "framework/core/Timer.h"

namespace Halvern::AdTimers {

int PostReal(Run<int> callback, float seconds, int repeat) {
    Timer* timer = Timer::S();
    return timer ? timer->Post2Really(std::move(callback), seconds, repeat) : -1;
}

int PostScale(Run<int> callback, float seconds, int repeat) {
    Timer* timer = Timer::S();
    return timer ? timer->Post2Scale(std::move(callback), seconds, repeat) : -1;
}

void Cancel(int& timerId) {
    if (timerId > 0) {
        // Never creates the timer: a cancel may come while the world goes down.
        if (Timer* timer = Engine::Object::FindObjectOfType<Timer>()) timer->Cancel(timerId);
    }
    timerId = -1;
}

}  // namespace Halvern::AdTimers
