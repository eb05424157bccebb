#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Asset;
}

namespace Halvern {

// A data asset of seven named colour lists for the game's screens, stored like ColorConfig
// as a text asset holding JSON:
//   { "StarColors": ["#F2C94C"], "BtnColors": [...], "EnergyColor": [...], "SignPrefabColor": [...],
//     "GradeColor": [...], "TrashColor": [...], "BtnColor": [...] }
// A missing list logs an error and stays empty; a broken colour reads as white. Immutable once
// loaded; main thread only.
class CustomColorConfig {
public:
    // Null, with an error, for an asset of another kind; null without a log for null.
    [[nodiscard]] static std::shared_ptr<const CustomColorConfig> FromAsset(const Engine::Asset* asset);
    [[nodiscard]] static std::shared_ptr<const CustomColorConfig> FromText(std::string_view text, std::string_view sourceName);

    std::vector<Engine::Color> StarColors;
    std::vector<Engine::Color> BtnColors;
    std::vector<Engine::Color> EnergyColor;
    std::vector<Engine::Color> SignPrefabColor;
    std::vector<Engine::Color> GradeColor;
    std::vector<Engine::Color> TrashColor;
    std::vector<Engine::Color> BtnColor;
};

}  // namespace Halvern
