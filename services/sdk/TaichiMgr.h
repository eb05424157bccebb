#pragma once

#include "framework/core/OnEvent.h"
#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"
#include "services/sdk/MilestoneThresholds.h"

#include <array>
#include <string>
#include <vector>

namespace Halvern {

// The day's ad revenue milestones on "[SDK]/TaichiMgr": adds up the eCPM of the ads closed
// today and, each time the sum passes the next of five remote thresholds (by UI language),
// sends that threshold's event once that day, to the remote-configuration service's
// analytics and the attribution SDK. Started once per launch when the remote step ends;
// a new day is noticed within a minute. Main thread.
class TaichiMgr : public TComponentSingleton<TaichiMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kTaichiMgr;
    static constexpr float kDailyResetSeconds = 60.f;
    // --- preferences
    static constexpr const char* kFirstStartDayKey = "taichi_first_start_day";
    static constexpr const char* kPassDayKey = "taichi_pass_day";
    static constexpr const char* kEcpmTodayKey = "taichi_ecpm_today";
    static constexpr const char* kEcpmIndexKey = "taichi_ecpm_index";
    // By position: Top50 to Top10 percent.
    static constexpr std::array<const char*, 5> kEventNames{"AdLTV_OneDay_Top50Percent", "AdLTV_OneDay_Top40Percent",
                                                            "AdLTV_OneDay_Top30Percent", "AdLTV_OneDay_Top20Percent",
                                                            "AdLTV_OneDay_Top10Percent"};

    // The five threshold strings, Top50 first. First call only.
    void Init25(const std::vector<std::string>& values);
    [[nodiscard]] bool isInit() const { return m_Init; }
    [[nodiscard]] int GetPassDay() const;
    // A new day clears the day's sum and reported position.
    void ResetDailyData();
    // SDKEventID::OnAdECPM: argument 0 is the closed ad's eCPM.
    void OnAdECPM(int key, const EventParam& args);

    [[nodiscard]] const MilestoneThresholds& dicConfigByCountry() const { return m_DicConfigByCountry; }
    [[nodiscard]] const std::string& natvieCountry() const { return m_NatvieCountry; }

protected:
    void OnDestroy() override;

private:
    void OnDailyTimer(int tick);

    bool m_Init = false;
    std::vector<std::string> m_LstAllConfigString;
    MilestoneThresholds m_DicConfigByCountry;  // positions 0..4 = Top50..Top10 percent
    int m_GameplayTimer = -1;                  // the repeating daily-reset check
    std::string m_NatvieCountry;               // fallback prefix: the first one filed
    bool m_IsListening = false;
};

}  // namespace Halvern
