/*
 * Keeps the clock of one tween and turns a time on its timeline into a shown value and callbacks.
 * Goto is the central path: it clamps the time, runs Startup on the first move past the delay,
 * lets PointAt find cycle and fraction, renders, then fires callbacks in a fixed order. A callback
 * may kill the tween, so the killed flag is read again after the calls that can run one. Kill only
 * marks the core; the manager destroys it later.
 */
#include "engine/tween/TweenCore.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace Engine {
namespace {

// A frame that spans more loop ends than this reports only the last of them.
constexpr int kMaxStepCallbacksPerMove = 64;

}  // namespace

TweenCore::TweenCore() {
    TweenManager& manager = TweenManager::Get();
    m_Id = manager.Register(this);
    m_Ease = manager.GetDefaultEase();
    // Outside a frame the value is -1, which matches neither a real frame number nor the -2 that
    // Step uses, so such a tween is not held back by a frame.
    m_CreatedFrame = World::Get().IsInFrame() ? Time::GetFrameCount() : -1;
}

// Gives the slot back, after which ids held by handles no longer resolve.
TweenCore::~TweenCore() { TweenManager::Get().Unregister(m_Id); }

void TweenCore::SetDuration(float seconds) {
    if (IsLocked()) {
        TweenManager::Get().Warn("Tween: the duration of a tween inside a sequence can't change");
        return;
    }
    // Negative input becomes 0, which PointAt treats as an instant tween.
    m_Duration = std::max(seconds, 0.f);
}

void TweenCore::SetDelay(float seconds) {
    if (IsLocked()) {
        TweenManager::Get().Warn("Tween: the delay of a tween inside a sequence can't change");
        return;
    }
    m_Delay = std::max(seconds, 0.f);
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (IsLocked()) {
        TweenManager::Get().Warn("Tween: the loops of a tween inside a sequence can't change");
        return;
    }
    // Any negative count becomes -1, the endless marker, and 0 becomes 1, so a finite tween has at
    // least one cycle.
    m_Loops = loops < 0 ? -1 : std::max(loops, 1);
    m_LoopType = type;
}

void TweenCore::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    m_Ease = ease == Ease::kUnset ? TweenManager::Get().GetDefaultEase() : ease;
    m_Overshoot = overshootOrAmplitude;
    m_Period = period;
}

void TweenCore::SetTarget(const Object* target) {
    if (!target) {
        m_TargetInstanceId = 0;
        m_TargetLife.reset();
        return;
    }
    m_TargetInstanceId = target->GetInstanceId();
    m_TargetLife = target->GetLife();
}

void TweenCore::SetExternalTarget(const void* key, std::weak_ptr<const void> owner) {
    m_TargetKey = key;
    m_TargetOwner = std::move(owner);
    // An empty weak_ptr also reads as expired, so this flag is what tells "no owner was set" from
    // "the owner has gone".
    m_HasTargetOwner = true;
}

double TweenCore::GetFullDuration() const {
    if (m_Loops < 0) return std::numeric_limits<double>::infinity();
    // Delay 0.5, duration 2 and 3 loops give 6.5.
    return static_cast<double>(m_Delay) + static_cast<double>(m_Duration) * m_Loops;
}

// Id 0 stands for no target, so asking for 0 must not match tweens without one.
bool TweenCore::TargetsInstance(int instanceId) const { return instanceId != 0 && m_TargetInstanceId == instanceId; }

bool TweenCore::TargetsKey(const void* key) const { return key != nullptr && m_TargetKey == key; }

bool TweenCore::IsTargetGone() const {
    if (m_TargetLife && !m_TargetLife->isAlive) return true;
    return m_HasTargetOwner && m_TargetOwner.expired();
}

// Maps a time to cycle, raw fraction and finished cycles. With delay 1, duration 2 and 3 loops,
// time 4 is 3 seconds in: cycle 1, fraction 0.5, one cycle finished. Time 3 falls exactly on a
// loop end and counts as cycle 1 at fraction 0.
TweenCore::Point TweenCore::PointAt(double time) const {
    Point p;
    if (time < m_Delay) return p;
    const bool isEndless = m_Loops < 0;
    if (m_Duration <= 0.f) {
        // An instant tween sits at its end as soon as it starts.
        p.cycle = isEndless ? 0 : m_Loops - 1;
        p.fraction = 1.f;
        p.completedCycles = isEndless ? 0 : m_Loops;
        return p;
    }
    double local = time - m_Delay;
    double cycle = std::floor(local / m_Duration);
    // At time 7 in that example the division gives cycle 3, which doesn't exist; the last cycle at
    // fraction 1 is reported instead, so the tween rests on its end value.
    if (!isEndless && cycle >= m_Loops) {
        p.cycle = m_Loops - 1;
        p.fraction = 1.f;
        p.completedCycles = m_Loops;
        return p;
    }
    // Endless tweens far into their life keep their cycle index small enough for an int.
    double wrapped = isEndless && cycle >= 2.0e9 ? std::fmod(cycle, 2.0e9) : cycle;
    // The wrap length is even, so odd and even cycles keep their parity and yoyo direction holds.
    // The fraction below still uses the unwrapped cycle.
    p.cycle = static_cast<int>(wrapped);
    p.fraction = static_cast<float>((local - cycle * m_Duration) / m_Duration);
    p.completedCycles = p.cycle;
    return p;
}

float TweenCore::EasedAt(int cycle, float fraction) const {
    // The time is mirrored before easing, so a yoyo's way back retraces the same curve: fraction
    // 0.25 of cycle 1 shows what 0.75 of cycle 0 did.
    float t = IsBackwardCycle(cycle) ? 1.f - fraction : fraction;
    return Easing::Evaluate(m_Ease, t, m_Overshoot, m_Period);
}

void TweenCore::Render(int /*fromCycle*/, float /*fromFraction*/, int toCycle, float toFraction) {
    Apply(EasedAt(toCycle, toFraction));
}

void TweenCore::Goto(double time, bool fireCallbacks) {
    if (m_IsKilled) return;
    time = std::clamp(time, 0.0, GetFullDuration());
    const double previous = m_Position;
    // Stored before anything is rendered or fired, so callbacks already read the new position.
    m_Position = time;

    struct Mute {
        bool& flag;
        bool saved;
        ~Mute() { flag = saved; }
    } mute{m_AreCallbacksMuted, m_AreCallbacksMuted};
    // The flag is only raised here, not cleared, so a firing move nested in a muted one leaves it
    // raised; the guard restores it on every way out.
    if (!fireCallbacks) m_AreCallbacksMuted = true;

    if (time < m_Delay) {
        // Back before its start (a sequence rewinding): show the start values again.
        if (m_IsStarted && previous >= m_Delay) {
            const Point was = PointAt(previous);
            Render(was.cycle, was.fraction, 0, 0.f);
        }
        // m_IsStarted stays set, so playing forward again neither takes new start values nor fires
        // OnStart a second time.
        m_IsComplete = false;
        m_CompletedLoops = 0;
        return;
    }
    if (!m_IsStarted) {
        m_IsStarted = true;
        Startup();
        if (fireCallbacks) Fire(m_OnStart);
        if (m_IsKilled) return;
    }

    // A previous time inside the delay is raised to the delay, so the move counts from cycle 0,
    // fraction 0.
    const Point from = m_NeedsFromPoint ? PointAt(std::max(previous, static_cast<double>(m_Delay))) : Point{};
    const Point to = PointAt(time);
    Render(from.cycle, from.fraction, to.cycle, to.fraction);
    if (m_IsKilled) return;
    if (fireCallbacks) {
        Fire(m_OnUpdate);
        if (m_IsKilled) return;
        // Going from 2 to 5 finished cycles fires three times; 200 loop ends in one move fire 64
        // times. A backward move gives a negative count and fires nothing.
        int loopEnds = std::min(to.completedCycles - m_CompletedLoops, kMaxStepCallbacksPerMove);
        for (int i = 0; i < loopEnds && !m_IsKilled; ++i) Fire(m_OnStepComplete);
        if (m_IsKilled) return;
    }
    // Updated after the step callbacks, which therefore still read the old count, while OnComplete
    // reads the new one.
    m_CompletedLoops = to.completedCycles;
    const bool isAtEnd = time >= GetFullDuration();
    // OnComplete fires once on arrival; moving back off the end clears the flag, so a later
    // arrival can fire it again.
    if (isAtEnd && !m_IsComplete) {
        m_IsComplete = true;
        if (fireCallbacks) Fire(m_OnComplete);
    } else if (!isAtEnd) {
        m_IsComplete = false;
    }
}

void TweenCore::CompleteNow() {
    if (m_IsKilled || m_IsComplete) return;
    if (m_Loops >= 0) {
        Goto(GetFullDuration());
        return;
    }
    // Endless: finish the cycle under way and stop there.
    if (!m_IsStarted) {
        m_IsStarted = true;
        Startup();
        Fire(m_OnStart);
        if (m_IsKilled) return;
    }
    const Point at = PointAt(std::max(m_Position, static_cast<double>(m_Delay)));
    // Shows the end of the cycle under way, which for a backward yoyo cycle is the start value.
    // Position and loop count stay as they were.
    Render(at.cycle, at.fraction, at.cycle, 1.f);
    if (m_IsKilled) return;
    Fire(m_OnUpdate);
    if (m_IsKilled) return;
    Fire(m_OnStepComplete);
    if (m_IsKilled) return;
    m_IsComplete = true;
    Fire(m_OnComplete);
}

void TweenCore::Kill(bool isSilent) {
    if (m_IsKilled) return;
    // Set before OnKill runs, so a Kill from inside that callback returns at once.
    m_IsKilled = true;
    TweenManager::Get().NoteKilled();
    if (!isSilent) Fire(m_OnKill);
}

void TweenCore::Fire(const TweenCallback& callback) const {
    if (callback.IsEmpty()) return;
    try {
        callback();
    } catch (...) {
        World::LogException(std::current_exception(),
                            m_StringId.empty() ? std::string_view("tween callback") : std::string_view(m_StringId));
    }
}

}  // namespace Engine
