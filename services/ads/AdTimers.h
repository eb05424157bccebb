#pragma once

#include "framework/core/Run.h"

namespace Halvern {

// Real-time timers of the ad objects, which are plain objects and not components: a post
// gives -1 when there is no timer, a cancel of an id of 0 or less does nothing and the id
// reads -1 afterwards. Main thread.
namespace AdTimers {
int PostReal(Run<int> callback, float seconds, int repeat = 1);
// Game time: stops with the time scale.
int PostScale(Run<int> callback, float seconds, int repeat = 1);
void Cancel(int& timerId);
}  // namespace AdTimers

}  // namespace Halvern
