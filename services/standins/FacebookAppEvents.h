#pragma once

#include "services/analytics/AnalyticsDic.h"

#include <string>

namespace Halvern {

// The Facebook SDK's app events as the game reaches them; on this machine a stand-in that
// records every call ("facebook" in StandinRecorder) and can be scripted: whether Init
// completes (the SDK then reports itself initialised) or the SDK stays uninitialised.
// Main thread.
class FacebookAppEvents {
public:
    FacebookAppEvents() = delete;

    [[nodiscard]] static bool IsInitialized();
    static void Init();
    static void LogAppEvent(const std::string& name, float valueToSum, const ValueDic& parameters);
    static void LogPurchase(float amount, const std::string& currency, const ValueDic& parameters);

    // --- script (tests)
    // Whether a later Init completes; true at start.
    static void SetInitCompletes(bool completes);
    // Uninitialised again, Init completing.
    static void ResetForTest();
};

}  // namespace Halvern
