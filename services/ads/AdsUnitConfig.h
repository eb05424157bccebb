#pragma once

#include <string>

namespace Halvern {

// An ad unit given in code instead of an "ad_config" row (TDAdConfigTable::RefreshDataList).
struct AdsUnitConfig {
    std::string Id;
    int AdType = 0;
    std::string AdInterface;
    std::string AdPlatform;
    int Ecpm = 0;
    std::string UnitIDAndroid;
    std::string UnitIDIos;
};

}  // namespace Halvern
