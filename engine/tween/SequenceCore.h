#pragma once

#include "engine/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace Engine {

// A sequence's runtime: tweens and callbacks placed on one timeline. It owns the
// tweens put into it and moves them as its own clock moves: forwards in insertion
// order, backwards (yoyo, rewinding) in reverse order so that the earlier tweens'
// start values win. Tweens start (read their start values) when the sequence first
// reaches them. A restart loop rewinds every tween before the next cycle. A tween
// whose target was destroyed is passed over. Main thread only.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();
    ~SequenceCore() override;

    // --- building (refused with a warning once the sequence has started)
    // Whether the tween can go in: the sequence has not started, and the tween is not
    // this sequence, not started, not killed and not in a sequence. Warns when not.
    [[nodiscard]] bool CanTake(const TweenCore& tween) const;
    // Puts a tween that CanTake accepted at `atTime`.
    void Insert(float atTime, std::unique_ptr<TweenCore> tween);
    void InsertCallback(float atTime, TweenCallback callback);
    // Shifts everything placed so far later by seconds.
    void Prepend(float seconds);
    [[nodiscard]] float GetContentDuration() const { return m_ContentDuration; }
    // Start of the last tween appended, where Join places the next one.
    [[nodiscard]] float GetLastAppendStart() const { return m_LastAppendStart; }
    void SetLastAppendStart(float time) { m_LastAppendStart = time; }
    // Makes room up to `time` (intervals).
    void ExtendTo(float time);
    [[nodiscard]] bool CanBuild() const;

    // --- targets: a sequence answers for its tweens too
    [[nodiscard]] bool TargetsInstance(int instanceId) const override;
    [[nodiscard]] bool TargetsKey(const void* key) const override;
    void Kill(bool isSilent) override;

protected:
    void Apply(float easedProgress) override;
    void Render(int fromCycle, float fromFraction, int toCycle, float toFraction) override;

private:
    struct Child {
        float start = 0.f;
        std::unique_ptr<TweenCore> tween;
    };
    struct Marker {
        float time = 0.f;
        TweenCallback callback;
    };
    // Moves the timeline from the present place to `time`, firing the callbacks passed.
    void MoveTo(double time);
    // Puts every tween back to its start values (last first), without callbacks.
    void RewindChildren();
    [[nodiscard]] double TimelineAt(int cycle, float fraction) const;
    // False for a killed tween, and for one whose target is gone (it is killed silently).
    static bool IsReachable(TweenCore& child);

    std::vector<Child> m_Children;  // in insertion order
    std::vector<Marker> m_Markers;
    float m_ContentDuration = 0.f;
    float m_LastAppendStart = 0.f;
    double m_Cursor = -1.0;  // place on the timeline; below 0 before the cycle's start
};

}  // namespace Engine
