#pragma once

#include "framework/core/TSingleton.h"

#include <map>
#include <string>

namespace Halvern {

// Device vibration and a revenue ratio by the system's language. The game never starts it.
// Main thread.
class UtilityMgr : public TSingleton<UtilityMgr> {
public:
    static constexpr float kDefaultRatio = 0.1f;  // a language no list names

    // One short vibration of the device.
    void Vibrate();
    // The ratio of the system language, else kDefaultRatio (each logged).
    [[nodiscard]] float getRatio();
    [[nodiscard]] const std::map<std::string, float>& ratios() const { return ratioDic; }

    void OnSingletonInit() override;

private:
    friend class TSingleton<UtilityMgr>;
    UtilityMgr() = default;

    void FillRatios();

    std::map<std::string, float> ratioDic;        // system-language name -> ratio
    [[maybe_unused]] std::map<std::string, float> ECPM_RATIO_DIC;  // never filled or read
};

}  // namespace Halvern
