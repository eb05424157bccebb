/*
 * Plays owned tweens and callbacks along one timeline by moving a cursor over it. Building calls
 * place children and markers and keep the length in step; after the start they are refused. While
 * playing, Render or Apply turns eased progress into a timeline time, and MoveTo drives the
 * children between the old and the new cursor, then fires the markers passed. Any child or
 * callback may kill the sequence, so the loops test for that after each one.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Engine {

SequenceCore::SequenceCore() {
    // A sequence runs its timeline evenly unless told otherwise; its tweens ease themselves.
    SetEase(Ease::kLinear, -1.f, -1.f);
    m_NeedsFromPoint = true;
}

SequenceCore::~SequenceCore() = default;

bool SequenceCore::CanBuild() const { return !IsStarted() && !IsLocked() && !IsKilled(); }

bool SequenceCore::CanTake(const TweenCore& tween) const {
    TweenManager& manager = TweenManager::Get();
    if (!CanBuild()) {
        manager.Warn("Sequence: a sequence that has started (or sits in another one) takes no more tweens");
        return false;
    }
    if (&tween == this || tween.IsLocked()) {
        manager.Warn("Sequence: a tween can sit in one sequence only, and never in itself");
        return false;
    }
    if (tween.IsStarted() || tween.IsKilled()) {
        manager.Warn("Sequence: a tween that has started or was killed can't go into a sequence");
        return false;
    }
    return true;
}

void SequenceCore::Insert(float atTime, std::unique_ptr<TweenCore> tween) {
    TweenManager& manager = TweenManager::Get();
    // Has to come before GetFullDuration is read below, since the timeline needs a finite length.
    if (tween->GetLoops() < 0) {
        manager.Warn("Sequence: a tween with endless loops plays once inside a sequence");
        tween->m_Loops = 1;
    }
    tween->m_Parent = this;
    // Its own pauses and clocks no longer apply: the sequence drives it.
    tween->m_IsPaused = false;
    float start = std::max(atTime, 0.f);
    // The timeline only ever grows here: a tween of length 2 placed at 1.5 on a timeline of 3
    // makes it 3.5, while one placed at 0 leaves it at 3. m_Duration, the length the base class
    // works with, must follow each change of m_ContentDuration.
    m_ContentDuration = std::max(m_ContentDuration, static_cast<float>(start + tween->GetFullDuration()));
    m_Duration = m_ContentDuration;
    m_Children.push_back(Child{start, std::move(tween)});
}

void SequenceCore::InsertCallback(float atTime, TweenCallback callback) {
    if (!CanBuild()) {
        TweenManager::Get().Warn("Sequence: a sequence that has started takes no more callbacks");
        return;
    }
    float time = std::max(atTime, 0.f);
    m_Markers.push_back(Marker{time, std::move(callback)});
    // Stretches the timeline to the marker, or the cursor would never get there: a callback at 5
    // on a timeline of 3 makes it 5 long.
    ExtendTo(time);
}

void SequenceCore::Prepend(float seconds) {
    // A length of zero or less is ignored without a warning, so items never move towards or below
    // 0.
    if (!CanBuild() || seconds <= 0.f) return;
    for (Child& c : m_Children) c.start += seconds;
    for (Marker& m : m_Markers) m.time += seconds;
    m_LastAppendStart += seconds;
    m_ContentDuration += seconds;
    m_Duration = m_ContentDuration;
}

void SequenceCore::ExtendTo(float time) {
    m_ContentDuration = std::max(m_ContentDuration, time);
    m_Duration = m_ContentDuration;
}

bool SequenceCore::TargetsInstance(int instanceId) const {
    if (TweenCore::TargetsInstance(instanceId)) return true;
    // One matching child is enough for the whole sequence to count as a match.
    return std::any_of(m_Children.begin(), m_Children.end(),
                       [instanceId](const Child& c) { return c.tween->TargetsInstance(instanceId); });
}

bool SequenceCore::TargetsKey(const void* key) const {
    if (TweenCore::TargetsKey(key)) return true;
    return std::any_of(m_Children.begin(), m_Children.end(), [key](const Child& c) { return c.tween->TargetsKey(key); });
}

void SequenceCore::Kill(bool isSilent) {
    if (IsKilled()) return;
    // Kills itself before its children, so a call that comes back here from a child's callback
    // stops at the guard above.
    TweenCore::Kill(isSilent);
    for (Child& c : m_Children) c.tween->Kill(isSilent);
}

// A child passed over stays in m_Children and keeps its stretch of the timeline, so the timing of
// the others does not change.
bool SequenceCore::IsReachable(TweenCore& child) {
    if (child.IsKilled()) return false;
    if (!child.IsTargetGone()) return true;
    child.Kill(true);  // its target is gone: pass it over from now on, without callbacks
    return false;
}

double SequenceCore::TimelineAt(int cycle, float fraction) const {
    return static_cast<double>(EasedAt(cycle, fraction)) * m_ContentDuration;
}

void SequenceCore::Apply(float easedProgress) { MoveTo(static_cast<double>(easedProgress) * m_ContentDuration); }

void SequenceCore::Render(int fromCycle, float /*fromFraction*/, int toCycle, float toFraction) {
    if (toCycle == fromCycle) {
        MoveTo(TimelineAt(toCycle, toFraction));
        return;
    }
    if (toCycle > fromCycle) {
        // Finish the cycle under way (its last callbacks fire), then begin the new one.
        MoveTo(TimelineAt(fromCycle, 1.f));
        if (IsKilled()) return;
        // A restart begins again from the start values. Other loop types keep the cursor where the
        // finished cycle left it, so a yoyo turns back from there.
        if (GetLoopType() == LoopType::kRestart) {
            RewindChildren();
            // Below 0, so that a marker at time 0 counts as passed again in the new cycle.
            m_Cursor = -1.0;
        }
    } else {
        // Going back to an earlier cycle puts everything at its start, and the MoveTo below then
        // plays forwards to the wanted place.
        RewindChildren();
        m_Cursor = -1.0;
    }
    MoveTo(TimelineAt(toCycle, toFraction));
}

void SequenceCore::RewindChildren() {
    for (auto it = m_Children.rbegin(); it != m_Children.rend(); ++it) {
        TweenCore& child = *it->tween;
        // A child that has not started has read no start values, so there is nothing to put back.
        if (child.IsStarted() && IsReachable(child)) child.Goto(0.0, false);
    }
}

void SequenceCore::MoveTo(double time) {
    const double from = m_Cursor;
    // Set before children and callbacks run; the loops below work with the saved `from`.
    m_Cursor = time;
    const bool isMuted = AreCallbacksMuted();
    if (time >= from) {
        for (Child& c : m_Children) {
            TweenCore& child = *c.tween;
            double local = time - c.start;
            if (local < 0.0) continue;  // not reached yet; rewinds showed its start values
            // Skips a child that ended before this step. One that the step jumps over whole is
            // still driven, with a local time past its length, so that it gets to its end.
            if (from - c.start >= child.GetFullDuration() && child.IsComplete()) continue;
            if (IsReachable(child)) child.Goto(local, !isMuted);
            if (IsKilled()) return;
        }
        if (isMuted) return;
        for (size_t i = 0; i < m_Markers.size(); ++i) {
            // The range leaves out `from` and takes in `time`, so steps from 1.5 to 2 and from 2
            // to 2.5 fire a marker at 2 once.
            if (m_Markers[i].time > from && m_Markers[i].time <= time) Fire(m_Markers[i].callback);
            if (IsKilled()) return;
        }
        return;
    }
    for (auto it = m_Children.rbegin(); it != m_Children.rend(); ++it) {
        TweenCore& child = *it->tween;
        double local = time - it->start;
        double was = from - it->start;
        const double full = child.GetFullDuration();
        // Skips a child that this step does not touch. For a child at 2 with length 1, a move from
        // 5 to 4 stays past its end and is skipped; a move from 5 to 2.5 gives local 0.5 and
        // drives it.
        if (!child.IsStarted() || (local >= full && was >= full) || (local <= 0.0 && was <= 0.0)) continue;
        if (IsReachable(child)) child.Goto(local, !isMuted);
        if (IsKilled()) return;
    }
    if (isMuted) return;
    for (size_t i = m_Markers.size(); i-- > 0;) {
        // The mirror of the forward range: `time` is taken in and `from` left out, so a marker
        // fired on arrival does not fire again when the timeline turns back there.
        if (m_Markers[i].time >= time && m_Markers[i].time < from) Fire(m_Markers[i].callback);
        if (IsKilled()) return;
    }
}

}  // namespace Engine
