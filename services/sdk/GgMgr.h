#pragma once

#include "framework/core/OnEvent.h"
#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"
#include "services/sdk/MilestoneThresholds.h"

#include <array>
#include <string>
#include <vector>

namespace Halvern {

// The early-player milestones on "[SDK]/GgMgr": first-day rewarded videos and levels
// against remote thresholds (by UI language), cash-out successes, and the all-time eCPM
// reported on days 1 to 7 ("af_purchase") and at start on days 1 to 6 ("af_app_opened").
// Started once per launch when the remote step ends. Main thread.
class GgMgr : public TComponentSingleton<GgMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kGgMgr;
    static constexpr float kStartReportDelaySeconds = 5.f;
    // --- preferences
    static constexpr const char* kFirstStartDayKey = "gg_first_start_day";
    static constexpr const char* kIpuFirstDayKey = "gg_ipu_firstday";
    static constexpr const char* kLevelFirstDayKey = "gg_level_firstday";
    static constexpr const char* kEcpmAllKey = "gg_ecpm_all";
    // By position: Top40, Top35, Top30 percent.
    static constexpr std::array<const char*, 3> kRewardVideoEvents{
        "FirstDay_RewardVideo_FortyPercent", "FirstDay_RewardVideo_ThirtyFivePercent", "FirstDay_RewardVideo_ThirtyPercent"};
    static constexpr std::array<const char*, 3> kLevelEvents{
        "FirstDay_LevelEvents_FortyPercent", "FirstDay_LevelEvents_ThirtyFivePercent", "FirstDay_LevelEvents_ThirtyPercent"};

    // Six threshold strings: the level ones (Top40, Top35, Top30), then the rewarded-video
    // ones in the same order. First call only.
    void Init(const std::vector<std::string>& values);
    [[nodiscard]] bool isInit() const { return m_Init; }
    [[nodiscard]] int GetPassDay() const;
    // The first-day level check; the game does not report levels.
    void UpdateLevelCount(int level);

    // --- bus listeners
    void OnAdECPM(int key, const EventParam& args);
    void OnRewardAdsSuccess(int key, const EventParam& args);
    void OnWithDrawTaskSuccess(int key, const EventParam& args);

    [[nodiscard]] const MilestoneThresholds& dicConfigByCountryLevel() const { return m_DicConfigByCountryLevel; }
    [[nodiscard]] const MilestoneThresholds& dicConfigByCountryIPU() const { return m_DicConfigByCountryIPU; }
    [[nodiscard]] const std::string& natvieCountry() const { return m_NatvieCountry; }

protected:
    void OnDestroy() override;

private:
    void OnStartReport(int tick);
    // Sends the event of the first position whose threshold the count reached, once in a lifetime.
    void CheckFirstDay(const MilestoneThresholds& table, int count, const std::array<const char*, 3>& events);
    // The all-time eCPM in thousands, as decimal text.
    [[nodiscard]] static std::string EcpmAllText();
    void SetListening(bool isListening);

    bool m_Init = false;
    std::vector<std::string> m_LstAllConfigStringLevel;
    MilestoneThresholds m_DicConfigByCountryLevel;  // positions 0..2 = Top40..Top30 percent
    std::vector<std::string> m_LstAllConfigStringIPU;
    MilestoneThresholds m_DicConfigByCountryIPU;    // same positions
    std::string m_NatvieCountry;                    // fallback prefix of both tables
    int m_StartReportTimer = -1;
    bool m_IsListening = false;
};

}  // namespace Halvern
