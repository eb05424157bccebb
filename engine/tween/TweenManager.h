#pragma once

#include "engine/tween/Easing.h"
#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;
class TweenCore;

// Owns every top-level tween and steps them once per frame, after the frame's
// updates and tasks: game-time tweens by the scaled frame time (a time scale of 0
// stops them), real-time ones by the unscaled time. A tween made during a frame
// takes its first step in the next one. Finished and killed tweens are dropped at
// the end of the step. A tween whose target was destroyed stops without touching
// it. Holds the package settings (default ease, log level), which survive world
// resets; the tweens do not. Main thread only.
class TweenManager {
public:
    static TweenManager& Get();

    // --- settings
    // The game's start-up settings: recycling (tweens are never reused here, the
    // flag is kept for callers that read it), safe mode (always on: destroyed targets
    // stop their tweens) and the log level.
    void Configure(bool recycleAllByDefault, bool useSafeMode, TweenLogBehaviour logBehaviour);
    [[nodiscard]] Ease GetDefaultEase() const { return m_DefaultEase; }
    void SetDefaultEase(Ease ease) { m_DefaultEase = ease == Ease::kUnset ? Ease::kLinear : ease; }
    [[nodiscard]] TweenLogBehaviour GetLogBehaviour() const { return m_LogBehaviour; }
    void SetLogBehaviour(TweenLogBehaviour behaviour) { m_LogBehaviour = behaviour; }
    [[nodiscard]] bool IsRecyclingByDefault() const { return m_RecycleAllByDefault; }
    // Back to linear, default log level, no recycling (tests).
    void ResetSettings();

    // --- control by target or id (top-level tweens; a sequence counts when it or one
    // of its tweens matches); each returns how many tweens it reached
    int Kill(const Object* target, bool complete = false);
    int KillByKey(const void* targetKey, bool complete = false);
    int Kill(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const Object* target);
    int Complete(std::string_view id);
    int Pause(const Object* target) { return SetPaused(target, true); }
    int Play(const Object* target) { return SetPaused(target, false); }
    [[nodiscard]] bool IsTweening(const Object* target) const;
    [[nodiscard]] bool IsTweening(std::string_view id) const;
    // Live top-level tweens (sequences count once).
    [[nodiscard]] int GetActiveCount() const;

    // --- stepping
    // One step of every top-level tween; the frame hook calls it.
    void Step(float gameDeltaSeconds, float realDeltaSeconds);

    // --- package internals (tween cores and handles)
    TweenId Register(TweenCore* core);
    void Unregister(TweenId id);
    [[nodiscard]] TweenCore* Resolve(TweenId id) const;
    // Hands a new top-level tween to the package and makes sure the frame hook is in place.
    TweenId Adopt(std::unique_ptr<TweenCore> core);
    // Takes a top-level tween out of the package (it goes into a sequence); null when it is not top-level.
    std::unique_ptr<TweenCore> Release(TweenId id);
    // A killed tween is dropped at the end of the present step or control call.
    void NoteKilled() { m_NeedsPurge = true; }
    // Brackets a control call that may run callbacks: nothing is freed until the outermost ends.
    void BeginBusy() { ++m_BusyDepth; }
    void EndBusy() {
        --m_BusyDepth;
        Purge();
    }
    // A warning, unless the log level is errors only.
    void Warn(std::string_view text) const;
    // The package's random source (shakes); reseeded at every world reset, so runs repeat.
    std::minstd_rand& GetRandom() { return m_Random; }

private:
    TweenManager() = default;
    ~TweenManager();

    struct Slot {
        TweenCore* core = nullptr;
        std::uint32_t generation = 1;
    };

    void EnsureHooked();
    void OnWorldReset();
    void Purge();
    int SetPaused(const Object* target, bool isPaused);
    template <class Match>
    int ForMatching(Match&& match, bool isComplete, bool isKill);

    std::vector<Slot> m_Slots;                      // every live core (nested ones too), by id index
    std::vector<std::uint32_t> m_FreeSlots;
    std::vector<std::unique_ptr<TweenCore>> m_Tweens;  // top-level tweens, in creation order; null when taken out
    int m_HookToken = 0;
    bool m_HasResetListener = false;
    int m_BusyDepth = 0;       // inside a step or a control call: dead tweens are dropped afterwards
    bool m_NeedsPurge = false;
    std::minstd_rand m_Random{20240611u};

    Ease m_DefaultEase = Ease::kLinear;
    TweenLogBehaviour m_LogBehaviour = TweenLogBehaviour::kDefault;
    bool m_RecycleAllByDefault = false;
};

}  // namespace Engine
