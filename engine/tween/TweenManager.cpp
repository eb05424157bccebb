/*
 * Owns the top-level tweens and advances them once per frame through a world hook. Two structures
 * work together: the slot table turns ids into core pointers and detects stale ones by generation,
 * while m_Tweens holds ownership. Callbacks can add, release or kill tweens during a walk, so Step
 * and ForMatching go by index and raise m_BusyDepth, and dead entries are removed by Purge once
 * the depth is back to 0. Adopt installs the hook, so nothing is stepped before the first tween is
 * handed over.
 */
#include "engine/tween/TweenManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace Engine {

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

TweenManager::~TweenManager() {
    // Cores leave their slots as they go, so the slot table must outlive them.
    m_Tweens.clear();
}

void TweenManager::Configure(bool recycleAllByDefault, bool useSafeMode, TweenLogBehaviour logBehaviour) {
    m_RecycleAllByDefault = recycleAllByDefault;
    m_LogBehaviour = logBehaviour;
    // The argument isn't stored; false only brings this warning. The log behaviour is set first,
    // so kErrorsOnly already silences it.
    if (!useSafeMode) Warn("TweenManager: safe mode stays on; tweens of destroyed targets always stop");
}

void TweenManager::ResetSettings() {
    m_DefaultEase = Ease::kLinear;
    m_LogBehaviour = TweenLogBehaviour::kDefault;
    m_RecycleAllByDefault = false;
}

// --- slots

TweenId TweenManager::Register(TweenCore* core) {
    std::uint32_t index;
    if (!m_FreeSlots.empty()) {
        // A reused slot keeps the generation that Unregister raised, so the new id differs from
        // the ones handed out for it before.
        index = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_Slots.size());
        m_Slots.push_back(Slot{});
    }
    m_Slots[index].core = core;
    return TweenId{index, m_Slots[index].generation};
}

void TweenManager::Unregister(TweenId id) {
    if (id.index >= m_Slots.size() || m_Slots[id.index].generation != id.generation) return;
    Slot& slot = m_Slots[id.index];
    slot.core = nullptr;
    // If slot 5 goes from generation 3 to 4, an old handle with index 5 and generation 3 no longer
    // resolves, even after the slot is reused.
    if (++slot.generation == 0) slot.generation = 1;  // generation 0 names no tween
    m_FreeSlots.push_back(id.index);
}

TweenCore* TweenManager::Resolve(TweenId id) const {
    // Generation 0 is rejected before the table is read.
    if (id.generation == 0 || id.index >= m_Slots.size()) return nullptr;
    const Slot& slot = m_Slots[id.index];
    return slot.generation == id.generation ? slot.core : nullptr;
}

TweenId TweenManager::Adopt(std::unique_ptr<TweenCore> core) {
    EnsureHooked();
    // Read before the move below, which leaves core null.
    TweenId id = core->GetId();
    m_Tweens.push_back(std::move(core));
    return id;
}

// Hands ownership to the caller while the core keeps its slot, so existing handles go on
// resolving.
std::unique_ptr<TweenCore> TweenManager::Release(TweenId id) {
    TweenCore* core = Resolve(id);
    if (!core) return nullptr;
    for (std::unique_ptr<TweenCore>& owned : m_Tweens) {
        if (owned.get() == core) {
            // The entry isn't erased here because a walk by index may be under way, and shifting
            // the list would make it skip a tween.
            m_NeedsPurge = true;
            return std::move(owned);  // leaves a null entry, dropped by the next purge
        }
    }
    return nullptr;
}

void TweenManager::Warn(std::string_view text) const {
    if (m_LogBehaviour == TweenLogBehaviour::kErrorsOnly) return;
    LOG_W("{0}", text);
}

// --- frame

void TweenManager::EnsureHooked() {
    // The listener is added once, while the frame hook is added again after each world reset, when
    // the token is back to 0.
    if (!m_HasResetListener) {
        World::AddResetListener([this] { OnWorldReset(); });
        m_HasResetListener = true;
    }
    if (m_HookToken == 0) {
        m_HookToken = World::Get().AddFrameHook(FramePhase::kAfterUpdate, [this] {
            Step(Time::GetDeltaTime(), Time::GetUnscaledDeltaTime());
        });
    }
}

void TweenManager::OnWorldReset() {
    // The world dropped our hook with everything else; the tweens go without callbacks.
    m_HookToken = 0;
    // Destroying the cores also frees their slots, so handles kept across the reset turn inactive.
    m_Tweens.clear();
    m_NeedsPurge = false;
    // A fixed seed makes the random sequence start the same way after each reset.
    m_Random.seed(20240611u);
}

void TweenManager::Step(float gameDeltaSeconds, float realDeltaSeconds) {
    ++m_BusyDepth;
    // Made during this frame: only a step inside a frame can meet one.
    const int frame = World::Get().IsInFrame() ? Time::GetFrameCount() : -2;
    // Tweens made by callbacks during this step wait for the next frame.
    const size_t count = m_Tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Fetched by index each time, because a callback that adds a tween can reallocate the
        // vector. The core itself lives on the heap and doesn't move.
        TweenCore* core = m_Tweens[i].get();
        if (!core || core->m_IsKilled || core->m_IsPaused) continue;
        // A tween made in this frame gets its first time step in the next one, not a delta from
        // before it existed.
        if (core->m_CreatedFrame == frame) continue;
        // Has to come before Goto, which would write to the destroyed target.
        if (core->IsTargetGone()) {
            if (m_LogBehaviour == TweenLogBehaviour::kVerbose) {
                LOG_I("Tween: target destroyed, tween '{0}' stopped", core->m_StringId);
            }
            core->Kill(true);
            continue;
        }
        float dt = core->m_IsRealTime ? realDeltaSeconds : gameDeltaSeconds;
        // With time standing still a started tween is left alone, so OnUpdate doesn't fire. One
        // not yet started still goes through, so without a delay it starts and shows its first
        // values.
        if (dt <= 0.f && core->m_IsStarted) continue;
        core->Goto(core->m_Position + std::max(dt, 0.f));
        // Goto only marks completion; the kill here ends the tween, so OnKill follows OnComplete.
        if (core->m_IsComplete) core->Kill(false);
    }
    --m_BusyDepth;
    Purge();
}

void TweenManager::Purge() {
    if (m_BusyDepth > 0 || !m_NeedsPurge) return;
    // Cleared first, so a kill caused by destroying the dead tweens at the end of this function
    // can ask for another purge.
    m_NeedsPurge = false;
    // Dead tweens are destroyed only after the list is settled: their callbacks'
    // captures may end things that make new tweens.
    std::vector<std::unique_ptr<TweenCore>> dead;
    for (std::unique_ptr<TweenCore>& t : m_Tweens) {
        if (t && t->m_IsKilled) dead.push_back(std::move(t));
    }
    // Drops the entries just moved out and those Release left null.
    std::erase(m_Tweens, nullptr);
}

// --- control

template <class Match>
int TweenManager::ForMatching(Match&& match, bool isComplete, bool isKill) {
    ++m_BusyDepth;
    int reached = 0;
    const size_t count = m_Tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* core = m_Tweens[i].get();
        if (!core || core->m_IsKilled || !match(*core)) continue;
        ++reached;
        if (core->IsTargetGone()) {
            core->Kill(true);
        } else {
            if (isComplete) core->CompleteNow();
            // Completing also kills. If a completion callback has already killed the tween, this
            // call does nothing.
            if (isKill || isComplete) core->Kill(false);
        }
    }
    --m_BusyDepth;
    Purge();
    return reached;
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    const int id = target->GetInstanceId();
    // The id is captured by value, so the match still works if a callback destroys the target
    // midway.
    return ForMatching([id](const TweenCore& c) { return c.TargetsInstance(id); }, complete, true);
}

int TweenManager::KillByKey(const void* targetKey, bool complete) {
    if (!targetKey) return 0;
    return ForMatching([targetKey](const TweenCore& c) { return c.TargetsKey(targetKey); }, complete, true);
}

// The view is compared again for each tween while callbacks run in between, so the caller's text
// must stay alive for the whole call.
int TweenManager::Kill(std::string_view id, bool complete) {
    return ForMatching([id](const TweenCore& c) { return c.m_StringId == id; }, complete, true);
}

int TweenManager::KillAll(bool complete) {
    return ForMatching([](const TweenCore&) { return true; }, complete, true);
}

int TweenManager::Complete(const Object* target) { return Kill(target, true); }

int TweenManager::Complete(std::string_view id) { return Kill(id, true); }

// Only flips flags and runs no callbacks, so the list can't change under the loop and no busy
// depth is needed.
int TweenManager::SetPaused(const Object* target, bool isPaused) {
    if (!target) return 0;
    int reached = 0;
    const int id = target->GetInstanceId();
    for (const auto& core : m_Tweens) {
        if (core && !core->m_IsKilled && core->TargetsInstance(id)) {
            core->m_IsPaused = isPaused;
            ++reached;
        }
    }
    return reached;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    const int id = target->GetInstanceId();
    return std::any_of(m_Tweens.begin(), m_Tweens.end(), [id](const std::unique_ptr<TweenCore>& c) {
        // Paused tweens and those still in their delay count as tweening.
        return c && !c->m_IsKilled && !c->IsTargetGone() && c->TargetsInstance(id);
    });
}

bool TweenManager::IsTweening(std::string_view id) const {
    return std::any_of(m_Tweens.begin(), m_Tweens.end(), [id](const std::unique_ptr<TweenCore>& c) {
        return c && !c->m_IsKilled && c->m_StringId == id;
    });
}

int TweenManager::GetActiveCount() const {
    // Null entries and killed tweens waiting for a purge are left out, so this can be lower than
    // the list size.
    return static_cast<int>(std::count_if(m_Tweens.begin(), m_Tweens.end(),
                                          [](const std::unique_ptr<TweenCore>& c) { return c && !c->m_IsKilled; }));
}

}  // namespace Engine
