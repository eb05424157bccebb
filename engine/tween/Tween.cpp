/*
 * Turns calls on lightweight handles into calls on the tween cores behind them. A handle stores
 * just an id, and Core() looks that id up in TweenManager again on each call, so a handle can
 * outlive its tween and then falls back to false, zero or no action. The Do... setters are what
 * the chainable templates in the header call. Ending a tween goes through Kill, which can first
 * jump to the end and then marks the core as killed.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// A killed core keeps its slot until it is destroyed, so the lookup alone is not enough; the flag
// check makes the handle read as inactive from the moment of the kill.
TweenCore* TweenHandleBase::Core() const {
    TweenCore* core = TweenManager::Get().Resolve(m_Id);
    return core && !core->IsKilled() ? core : nullptr;
}

bool TweenHandleBase::IsActive() const { return Core() != nullptr; }

bool TweenHandleBase::IsPlaying() const {
    const TweenCore* core = Core();
    // IsStarted stays false while the delay runs, because Goto returns early before that point.
    return core && !core->IsPaused() && core->IsStarted() && !core->IsComplete();
}

bool TweenHandleBase::IsPaused() const {
    const TweenCore* core = Core();
    return core && core->IsPaused();
}

bool TweenHandleBase::IsNested() const {
    const TweenCore* core = Core();
    return core && core->IsLocked();
}

float TweenHandleBase::GetDuration(bool includeLoops) const {
    const TweenCore* core = Core();
    if (!core) return 0.f;
    if (!includeLoops) return core->GetDuration();
    // The delay is not counted: 2 seconds with 3 loops gives 6, whatever the delay.
    return core->GetLoops() < 0 ? INFINITY : core->GetDuration() * static_cast<float>(core->GetLoops());
}

float TweenHandleBase::GetElapsed(bool includeLoops) const {
    const TweenCore* core = Core();
    if (!core) return 0.f;
    // The position includes the delay, so during the delay this is negative and is raised to 0.
    double elapsed = std::max(0.0, core->GetPosition() - core->GetDelay());
    if (!includeLoops && core->GetDuration() > 0.f) {
        // With delay 1, duration 2 and position 6, elapsed is 5 and the present cycle is 1 second
        // in. A complete tween sits on an exact multiple, where fmod would give 0 instead of the
        // full duration.
        elapsed = core->IsComplete() ? core->GetDuration() : std::fmod(elapsed, static_cast<double>(core->GetDuration()));
    }
    return static_cast<float>(elapsed);
}

int TweenHandleBase::GetCompletedLoops() const {
    const TweenCore* core = Core();
    return core ? core->GetCompletedLoops() : 0;
}

void TweenHandleBase::Kill(bool complete) const {
    TweenCore* core = Core();
    if (!core) return;
    TweenManager& manager = TweenManager::Get();
    // CompleteNow runs callbacks that may kill this or other tweens, and core is used again after
    // it, so both calls stay inside the busy bracket.
    manager.BeginBusy();
    // A destroyed target is not touched again: no jump to the end, no callbacks.
    const bool isGone = core->IsTargetGone();
    // A nested tween skips the jump and is only killed, even when complete is true.
    if (complete && !core->IsLocked() && !isGone) core->CompleteNow();
    core->Kill(isGone);
    manager.EndBusy();
}

void TweenHandleBase::Complete() const {
    TweenCore* core = Core();
    if (!core) return;
    // Must come before Kill(true), which would kill the nested tween without completing it.
    if (core->IsLocked()) {
        TweenManager::Get().Warn("Tween: a tween inside a sequence completes with its sequence");
        return;
    }
    Kill(true);
}

void TweenHandleBase::DoSetEase(Ease ease, float overshootOrAmplitude, float period) const {
    if (TweenCore* core = Core()) core->SetEase(ease, overshootOrAmplitude, period);
}
void TweenHandleBase::DoSetLoops(int loops, LoopType type) const {
    if (TweenCore* core = Core()) core->SetLoops(loops, type);
}
void TweenHandleBase::DoSetDelay(float seconds) const {
    if (TweenCore* core = Core()) core->SetDelay(seconds);
}
void TweenHandleBase::DoSetUpdate(bool isRealTime) const {
    if (TweenCore* core = Core()) core->SetRealTime(isRealTime);
}
void TweenHandleBase::DoSetRelative(bool isRelative) const {
    if (TweenCore* core = Core()) core->SetRelative(isRelative);
}
void TweenHandleBase::DoSetId(std::string id) const {
    if (TweenCore* core = Core()) core->SetStringId(std::move(id));
}
void TweenHandleBase::DoSetTarget(const Object* target) const {
    if (TweenCore* core = Core()) core->SetTarget(target);
}
void TweenHandleBase::DoOnStart(TweenCallback cb) const {
    if (TweenCore* core = Core()) core->SetOnStart(std::move(cb));
}
void TweenHandleBase::DoOnUpdate(TweenCallback cb) const {
    if (TweenCore* core = Core()) core->SetOnUpdate(std::move(cb));
}
void TweenHandleBase::DoOnStepComplete(TweenCallback cb) const {
    if (TweenCore* core = Core()) core->SetOnStepComplete(std::move(cb));
}
void TweenHandleBase::DoOnComplete(TweenCallback cb) const {
    if (TweenCore* core = Core()) core->SetOnComplete(std::move(cb));
}
void TweenHandleBase::DoOnKill(TweenCallback cb) const {
    if (TweenCore* core = Core()) core->SetOnKill(std::move(cb));
}
void TweenHandleBase::DoSetPaused(bool isPaused) const {
    if (TweenCore* core = Core()) core->SetPaused(isPaused);
}

// Copies the id only, so both handles steer the same core.
Tween::Tween(const Sequence& sequence) : TweenHandle(sequence.GetTweenId()) {}

Tween Tween::From(bool isRelative) const {
    TweenCore* core = Core();
    if (!core) return *this;
    // By then Startup has run and the start values are taken, too late to swap the ends.
    if (core->IsStarted()) {
        TweenManager::Get().Warn("Tween: From must be set before the tween starts");
        return *this;
    }
    // MakeFrom returns false unless the kind of tween overrides it.
    if (!core->MakeFrom(isRelative)) TweenManager::Get().Warn("Tween: this kind of tween can't play From");
    return *this;
}

}  // namespace Engine
