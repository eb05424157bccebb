#pragma once

#include "services/analytics/AnalyticsDic.h"
#include "services/config/SDKConfig.h"

#include <optional>
#include <string>

namespace Halvern {

enum class GAProgressionStatus : int { Start = 1, Complete = 2, Fail = 3 };

// The GameAnalytics SDK as the game reaches it: its settings object (none until set), the
// start, design and progression events. A stand-in recording each call ("gameanalytics" in
// StandinRecorder; the settings' secret never written). Main thread.
class GameAnalytics {
public:
    GameAnalytics() = delete;

    [[nodiscard]] static const std::optional<GameAnalyticsSettings>& SettingsGA();
    static void SetSettingsGA(const GameAnalyticsSettings& settings);
    static void Initialize();
    static void NewDesignEvent(const std::string& name);
    static void NewDesignEvent(const std::string& name, float value);
    static void NewDesignEventDict(const std::string& name, const ValueDic* fields);
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression);
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression,
                                    const std::string& reason);

    // No settings again (tests).
    static void ResetForTest();
};

}  // namespace Halvern
