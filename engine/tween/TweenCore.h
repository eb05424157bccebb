#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class SequenceCore;

// One running tween inside the package: its settings, its clock and its callbacks.
// A tween's timeline runs from 0 through its delay, then `loops` cycles of
// `duration` seconds each (for ever with -1); Goto places it anywhere on that line,
// shows the values of that moment and fires the callbacks it passed. The package
// owns top-level tweens; a sequence owns the tweens put into it. Game code holds
// Tween handles, never these. Main thread only.
class TweenCore {
public:
    TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore();

    // --- settings (refused with a warning once the tween sits in a sequence, except callbacks)
    [[nodiscard]] bool IsLocked() const { return m_Parent != nullptr; }
    void SetDuration(float seconds);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetEase(Ease ease, float overshootOrAmplitude, float period);
    void SetRealTime(bool isRealTime) { m_IsRealTime = isRealTime; }
    void SetRelative(bool isRelative) { m_IsRelative = isRelative; }
    void SetStringId(std::string id) { m_StringId = std::move(id); }
    // The object the tween animates: the tween stops when it is destroyed and is found by it.
    void SetTarget(const Object* target);
    // A target outside the scene (a material): the tween stops once owner has expired.
    void SetExternalTarget(const void* key, std::weak_ptr<const void> owner);
    void SetOnStart(TweenCallback cb) { m_OnStart = std::move(cb); }
    void SetOnUpdate(TweenCallback cb) { m_OnUpdate = std::move(cb); }
    void SetOnStepComplete(TweenCallback cb) { m_OnStepComplete = std::move(cb); }
    void SetOnComplete(TweenCallback cb) { m_OnComplete = std::move(cb); }
    void SetOnKill(TweenCallback cb) { m_OnKill = std::move(cb); }
    void SetPaused(bool isPaused) { m_IsPaused = isPaused; }

    // --- reading
    [[nodiscard]] float GetDuration() const { return m_Duration; }
    [[nodiscard]] float GetDelay() const { return m_Delay; }
    [[nodiscard]] int GetLoops() const { return m_Loops; }
    [[nodiscard]] LoopType GetLoopType() const { return m_LoopType; }
    [[nodiscard]] Ease GetEase() const { return m_Ease; }
    [[nodiscard]] bool IsRealTime() const { return m_IsRealTime; }
    [[nodiscard]] bool IsRelative() const { return m_IsRelative; }
    [[nodiscard]] const std::string& GetStringId() const { return m_StringId; }
    [[nodiscard]] bool IsPaused() const { return m_IsPaused; }
    [[nodiscard]] bool IsStarted() const { return m_IsStarted; }
    [[nodiscard]] bool IsComplete() const { return m_IsComplete; }
    [[nodiscard]] bool IsKilled() const { return m_IsKilled; }
    [[nodiscard]] double GetPosition() const { return m_Position; }
    [[nodiscard]] int GetCompletedLoops() const { return m_CompletedLoops; }
    // Delay plus every loop; infinite for endless loops.
    [[nodiscard]] double GetFullDuration() const;
    [[nodiscard]] TweenId GetId() const { return m_Id; }
    [[nodiscard]] SequenceCore* GetParent() const { return m_Parent; }
    [[nodiscard]] int GetCreatedFrame() const { return m_CreatedFrame; }

    // --- targets
    // The tween (or, for a sequence, one of its tweens) animates this object or key.
    [[nodiscard]] virtual bool TargetsInstance(int instanceId) const;
    [[nodiscard]] virtual bool TargetsKey(const void* key) const;
    // Its target was destroyed (or expired): the tween must not touch it again.
    [[nodiscard]] bool IsTargetGone() const;

    // --- running
    // Places the tween at `time` seconds of its timeline (delay included, clamped to it).
    void Goto(double time, bool fireCallbacks = true);
    // Jumps to the end (of the last loop; of the present one for endless loops) and completes.
    void CompleteNow();
    // Stops for good; fires the kill callback unless silent. Children of a sequence go too.
    virtual void Kill(bool isSilent);
    // Turns a value tween around (see Tween::From); false for kinds that can't.
    virtual bool MakeFrom(bool isRelative) {
        (void)isRelative;
        return false;
    }

protected:
    // Takes the start values from the target (first time the tween starts).
    virtual void Startup() {}
    // Shows the values at eased progress (0 = start, 1 = end; back and elastic curves overshoot).
    virtual void Apply(float easedProgress) = 0;
    // Moves from one point of the timeline to another: cycle index and raw fraction
    // of the cycle before and after. Simple tweens just show the new point.
    virtual void Render(int fromCycle, float fromFraction, int toCycle, float toFraction);
    // Eased progress for a cycle and raw fraction (yoyo cycles run backwards).
    [[nodiscard]] float EasedAt(int cycle, float fraction) const;
    [[nodiscard]] bool IsBackwardCycle(int cycle) const { return m_LoopType == LoopType::kYoyo && (cycle % 2) == 1; }
    // Calls a callback inside a guard: an exception is logged and the tween goes on.
    void Fire(const TweenCallback& callback) const;
    // True while Goto moves without callbacks (a sequence rewinding).
    [[nodiscard]] bool AreCallbacksMuted() const { return m_AreCallbacksMuted; }

private:
    friend class SequenceCore;
    friend class TweenManager;
    struct Point {
        int cycle = 0;
        float fraction = 0.f;
        int completedCycles = 0;
    };
    [[nodiscard]] Point PointAt(double time) const;

    // Hot data first: the step reads these for every tween each frame.
    double m_Position = 0.0;  // seconds into the timeline
    float m_Duration = 0.f;
    float m_Delay = 0.f;
    int m_Loops = 1;  // -1: for ever
    int m_CompletedLoops = 0;
    int m_CreatedFrame = -1;  // frame it was made in (when made inside a frame), else -1
    LoopType m_LoopType = LoopType::kRestart;
    Ease m_Ease = Ease::kLinear;
    bool m_IsRealTime = false;
    bool m_IsRelative = false;
    bool m_IsPaused = false;
    bool m_IsStarted = false;
    bool m_IsComplete = false;
    bool m_IsKilled = false;
    bool m_AreCallbacksMuted = false;
    bool m_HasTargetOwner = false;
    bool m_NeedsFromPoint = false;  // Render reads where the move came from (sequences)
    float m_Overshoot = -1.f;  // back overshoot or elastic amplitude; below 0: the curve's default
    float m_Period = -1.f;     // elastic period as a fraction of the duration; below 0: default
    TweenId m_Id;
    SequenceCore* m_Parent = nullptr;                // the sequence that owns this tween, or null at top level
    std::shared_ptr<const ObjectLife> m_TargetLife;  // liveness of the scene target
    int m_TargetInstanceId = 0;                     // 0: no scene target

    // Cold data: read when something happens.
    const void* m_TargetKey = nullptr;        // identity of an outside target (never read through)
    std::weak_ptr<const void> m_TargetOwner;  // liveness of the outside target
    std::string m_StringId;
    TweenCallback m_OnStart;
    TweenCallback m_OnUpdate;
    TweenCallback m_OnStepComplete;
    TweenCallback m_OnComplete;
    TweenCallback m_OnKill;
};

}  // namespace Engine
