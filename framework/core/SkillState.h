#pragma once

namespace Halvern {

// Life of a released skill's record. The system itself sets only kUnInit (on
// reset) and kRemove.
enum class SkillState : int { kUnInit = 0, kReleased = 1, kRunning = 2, kRemove = 4 };

}  // namespace Halvern
