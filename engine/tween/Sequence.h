#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

// A handle to a sequence: tweens, pauses and callbacks on one timeline, played as
// one tween (with its own delay, loops, ease, callbacks). Build it before its first
// step: a sequence that has started takes nothing more. A tween put in a sequence
// belongs to it from then on. Main thread only.
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenHandle(id) {}

    // A new empty sequence, stepped by the package from the next frame.
    static Sequence Create();

    // --- building
    // After everything placed so far.
    Sequence Append(const Tween& tween) const;
    // At the start of the last appended tween (together with it).
    Sequence Join(const Tween& tween) const;
    // At the given time from the sequence start.
    Sequence Insert(float atTime, const Tween& tween) const;
    // Before everything: the rest moves later by the tween's length.
    Sequence Prepend(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback callback) const;
    Sequence InsertCallback(float atTime, TweenCallback callback) const;
    Sequence JoinCallback(TweenCallback callback) const;
};

}  // namespace Engine
