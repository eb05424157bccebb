#pragma once

#include "engine/base/Delegate.h"

#include <cstdint>

namespace Engine {

// How a tween with several loops repeats: from the start each time, or back and forth.
enum class LoopType : std::uint8_t { kRestart, kYoyo };

// How a rotation tween reaches its end angles.
enum class RotateMode : std::uint8_t {
    kFast,            // the shortest way to the end angles (at most 180 degrees per axis)
    kFastBeyond360,   // exactly from the present angles to the given ones (720 turns twice)
    kLocalAxisAdd,    // the given angles are added about the object's own axes
};

// What the tween package writes to the log: everything, warnings and errors, or errors only.
enum class TweenLogBehaviour : std::uint8_t { kVerbose, kDefault, kErrorsOnly };

// A tween callback: start, each update, each loop end, completion, kill.
using TweenCallback = Delegate<void()>;

// Names one tween inside the package; stale once the tween is gone (generation 0: none).
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const TweenId&) const = default;
};

}  // namespace Engine
