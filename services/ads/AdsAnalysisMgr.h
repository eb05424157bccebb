#pragma once

#include "framework/core/TSingleton.h"

#include <array>
#include <vector>

namespace Halvern {

// Paces interstitials by what the player is worth: minutes played, rewarded and
// interstitial shows and game progress, weighted by remote values, shorten the wait
// between two interstitials and raise the player's grade, which decides how often a second
// interstitial follows an ad. Counters survive restarts in the preferences; the gate opens
// once the interval has passed since the manager's creation or the last interstitial.
// Made on first use; main thread.
class AdsAnalysisMgr : public TSingleton<AdsAnalysisMgr> {
public:
    static constexpr int defaultInterVal = -1;
    static constexpr int userGradeCount = 10;

    // --- what the ad displayer counts
    void AddRewardShowCount();
    void AddInterShowCount();
    // Whether a second interstitial follows this ad: the remote threshold against the
    // interval, then a draw against the grade.
    [[nodiscard]] bool IsSecInterAvaliable() const;
    // Adds one to the game progress (nothing in the game calls it yet).
    void SetGameProcess();

    // --- the interstitial gate
    [[nodiscard]] bool IsInterAvailable() const { return m_InterIsReady; }

    // --- reads
    [[nodiscard]] int playMinTime() const { return m_PlayMinTime; }
    [[nodiscard]] int rewardShowCount() const { return m_RewardShowCount; }
    [[nodiscard]] int interShowCount() const { return m_InterShowCount; }
    [[nodiscard]] int interInterval() const { return m_ShowInter_Interval; }
    [[nodiscard]] int userGrade() const { return m_UserGradeIndex; }
    [[nodiscard]] const std::array<int, userGradeCount>& gradeThresholds() const { return m_UserGradeValue; }
    [[nodiscard]] int lastShowVideoTime() const { return m_LastShowVideoTime; }

    // A fresh manager from the preferences and remote values as they are now; the timers
    // of the one it replaces stop.
    static AdsAnalysisMgr& ResetForTest();

    ~AdsAnalysisMgr() override;

protected:
    void OnSingletonInit() override;

private:
    friend class TSingleton<AdsAnalysisMgr>;
    AdsAnalysisMgr() = default;

    void CalInterval();
    void SetUserGrade();
    void StartIntervalTimer();
    void StartIntervalCheck(int tick);
    void OnMinuteTick(int count);

    int m_PlayMinTime = 0;
    int m_RewardShowCount = 0;
    int m_InterShowCount = 0;
    int m_GameProcess = 0;                  // never advanced by the game
    int m_ShowInter_Interval = defaultInterVal;  // seconds between interstitials
    float m_TimeWeight = 0.f;
    float m_RewardWeight = 0.f;
    float m_InterWeight = 0.f;
    float m_ProcessWeight = 0.f;
    int m_SecInterTime = -99;               // the interval at or under which a second one may follow
    std::vector<int> m_ShowInterTime;       // [0] base interval, [1] seconds off per value point
    bool m_InterIsReady = false;
    int m_IntTimerCheck = -1;               // the gate timer while the gate is closed
    int m_MinuteTimer = -1;
    std::array<int, userGradeCount> m_UserGradeValue{};  // grade thresholds in seconds
    int m_UserGradeIndex = 0;               // 0 .. 10
    int m_LastShowVideoTime = 0;            // the play minute of the last rewarded show
};

}  // namespace Halvern
