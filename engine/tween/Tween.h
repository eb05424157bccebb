#pragma once

#include "engine/tween/Easing.h"
#include "engine/tween/TweenTypes.h"

#include <string>

namespace Engine {

class Object;
class TweenCore;

// What every tween handle can do. A handle names a tween inside the package and
// reads as inactive once the tween has completed or was killed; calls on an
// inactive handle do nothing. Cheap to copy; main thread only.
class TweenHandleBase {
public:
    // --- state
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;  // active, not paused and past its delay
    [[nodiscard]] bool IsPaused() const;
    [[nodiscard]] bool IsNested() const;  // sits in a sequence, which drives it
    [[nodiscard]] float GetDuration(bool includeLoops = true) const;
    [[nodiscard]] float GetElapsed(bool includeLoops = true) const;
    [[nodiscard]] int GetCompletedLoops() const;
    [[nodiscard]] TweenId GetTweenId() const { return m_Id; }
    explicit operator bool() const { return IsActive(); }

    // --- control
    // Stops the tween where it is (its completion callback does not run), or first
    // jumps to its end when complete is true. A tween inside a sequence is passed
    // over by it from then on.
    void Kill(bool complete = false) const;
    // Jumps to the end and completes (runs the completion callback); endless loops end
    // with the present cycle. Refused for a tween inside a sequence (complete the sequence).
    void Complete() const;

    bool operator==(const TweenHandleBase& other) const { return m_Id == other.m_Id; }

protected:
    TweenHandleBase() = default;
    explicit TweenHandleBase(TweenId id) : m_Id(id) {}
    [[nodiscard]] TweenCore* Core() const;

    void DoSetEase(Ease ease, float overshootOrAmplitude, float period) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetDelay(float seconds) const;
    void DoSetUpdate(bool isRealTime) const;
    void DoSetRelative(bool isRelative) const;
    void DoSetId(std::string id) const;
    void DoSetTarget(const Object* target) const;
    void DoOnStart(TweenCallback cb) const;
    void DoOnUpdate(TweenCallback cb) const;
    void DoOnStepComplete(TweenCallback cb) const;
    void DoOnComplete(TweenCallback cb) const;
    void DoOnKill(TweenCallback cb) const;
    void DoSetPaused(bool isPaused) const;

    TweenId m_Id;
};

// The chainable settings every tween and sequence shares; each returns the handle,
// so settings read as one statement. Settings other than callbacks are refused
// (with a warning) for a tween already put into a sequence.
template <class Self>
class TweenHandle : public TweenHandleBase {
public:
    // ease; overshoot (back) or amplitude (elastic) and period (elastic) below 0 take the defaults
    Self SetEase(Ease ease, float overshootOrAmplitude = -1.f, float period = -1.f) const {
        DoSetEase(ease, overshootOrAmplitude, period);
        return self();
    }
    // loops: the number of cycles, -1 for ever
    Self SetLoops(int loops, LoopType type = LoopType::kRestart) const {
        DoSetLoops(loops, type);
        return self();
    }
    Self SetDelay(float seconds) const {
        DoSetDelay(seconds);
        return self();
    }
    // true: runs on real time, unaffected by the time scale
    Self SetUpdate(bool isRealTime) const {
        DoSetUpdate(isRealTime);
        return self();
    }
    // the end is an offset from the start
    Self SetRelative(bool isRelative = true) const {
        DoSetRelative(isRelative);
        return self();
    }
    Self SetId(std::string id) const {
        DoSetId(std::move(id));
        return self();
    }
    Self SetTarget(const Object* target) const {
        DoSetTarget(target);
        return self();
    }
    Self OnStart(TweenCallback cb) const {
        DoOnStart(std::move(cb));
        return self();
    }
    Self OnUpdate(TweenCallback cb) const {
        DoOnUpdate(std::move(cb));
        return self();
    }
    Self OnStepComplete(TweenCallback cb) const {
        DoOnStepComplete(std::move(cb));
        return self();
    }
    Self OnComplete(TweenCallback cb) const {
        DoOnComplete(std::move(cb));
        return self();
    }
    Self OnKill(TweenCallback cb) const {
        DoOnKill(std::move(cb));
        return self();
    }
    Self Pause() const {
        DoSetPaused(true);
        return self();
    }
    Self Play() const {
        DoSetPaused(false);
        return self();
    }

protected:
    using TweenHandleBase::TweenHandleBase;

private:
    [[nodiscard]] Self self() const { return Self(*static_cast<const Self*>(this)); }
};

class Sequence;

// A handle to one tween (a value, a move, a fade...) or, converted, to a sequence.
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenHandle(id) {}
    Tween(const Sequence& sequence);  // NOLINT: a sequence is a tween

    // Plays from the given end to the present value instead (relative: from the present
    // value plus the given end), showing that start at once. Refused once started.
    Tween From(bool isRelative = false) const;
};

}  // namespace Engine
