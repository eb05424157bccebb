#pragma once

#include "framework/core/OnEvent.h"
#include "framework/core/TSingleton.h"

#include <cstdint>
#include <optional>

namespace Fenmark::Game {

class StaminaData;

// The one way stamina changes: spends and gains go to the save's stamina record, and a
// recovery timer (a real-time tick a second) adds a point every 600 seconds while stamina is
// below 12; the time the game was closed is caught up at start. Lives for the process; main
// thread only.
class StaminaMgr : public Halvern::TSingleton<StaminaMgr> {
public:
    static constexpr int kRecoverySeconds = 600;   // one point per period
    static constexpr int kPeriodCheckSeconds = 570;  // a period's end needs this much since the saved time

    // Once per process after the save is loaded: the catch-up of the time the game was
    // closed, and the timer kept in step with changes made by the save itself (item grants).
    void Init();
    // The catch-up: whole periods since the saved time are added under the recovery cap and
    // the timer runs for the rest of the period; the saved time keeps the part already
    // served. A clock set back restarts the saved time at now and grants nothing.
    void CheckLastTime();

    // --- changes
    // count < 0 spends (refused whole beyond the balance); isAuto marks recovery points. At
    // 12 or more the timer stops; at 11 or less one starts (forceDuration seconds, or a full
    // period) unless one runs already.
    void AddStamina(int count, bool isAuto, int forceDuration = 0);

    // --- recovery timer
    void StartAutoRecover(int forceDuration);
    void StopAutoRecover();
    // The timer's tick (1-based); the last one checks the wall clock and adds the point.
    void DoAutoRecover(int count);
    // Seconds left on the running timer; 0 when none runs.
    [[nodiscard]] int GetLeftTime() const { return m_Timer >= 1 ? m_LeftTime : 0; }
    [[nodiscard]] bool IsRecovering() const { return m_Timer >= 1; }

    // Forgets the timer and the listener (tests; the timer service of a torn-down world is gone).
    static void ResetForTest();

private:
    friend class Halvern::TSingleton<StaminaMgr>;
    StaminaMgr() = default;

    [[nodiscard]] static StaminaData* Record();
    // Seconds since the saved time; a saved time that is empty or not a number counts as
    // now (a damaged one is warned once) and is stored.
    [[nodiscard]] static std::int64_t SecondsSinceLastRecover(StaminaData& record);
    [[nodiscard]] static std::int64_t NowSeconds();
    // Changes made outside AddStamina (the save's item grants) keep the timer in step.
    void OnStaminaAdded(int key, const Halvern::EventParam& args);
    void FollowStamina(int stamina, int forceDuration);

    int m_Timer = -1;     // id of the running timer; -1 when none runs
    int m_LastTime = 0;   // length in seconds of the current timer
    int m_LeftTime = 0;   // seconds left, set by each tick
    bool m_IsListening = false;
    bool m_IsApplying = false;  // inside AddStamina: its own event is not followed twice
    Halvern::OnEvent m_OnStaminaAdded{this, &StaminaMgr::OnStaminaAdded};
};

}  // namespace Fenmark::Game
