#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "framework/core/TSingleton.h"
#include "framework/ui/ColorConfig.h"
#include "framework/ui/CustomColorConfig.h"

namespace Fenmark::Game {

// The game's named colours and gradient, read once from the colour assets "ColorConfig" and
// "CustomColorConfig" when the module is first used and kept for the process. A missing
// asset logs "Not Find Color Config." and its getters answer white. Main thread only.
class ColorModule : public Halvern::TSingleton<ColorModule> {
public:
    // Logs "Init ColorModule." and loads the assets (the first use).
    static void Init();

    [[nodiscard]] const Halvern::ColorConfig* colorConfig() const { return m_Config.get(); }
    [[nodiscard]] const Halvern::CustomColorConfig* customColorConfig() const { return m_CustomConfig.get(); }

    // --- colours
    // On the gradient of the "colors" list.
    [[nodiscard]] Engine::Color GetColor(float percent) const;
    [[nodiscard]] Engine::Color GetStarColor(int index) const;
    [[nodiscard]] Engine::Color GetBtnColor(int index) const;
    [[nodiscard]] Engine::Color GetEnergyColor(int index) const;
    [[nodiscard]] Engine::Color GetSignPrefabColor(int index) const;
    [[nodiscard]] Engine::Color GetGradeColor(int index) const;
    [[nodiscard]] Engine::Color GetTrashColor(int index) const;
    [[nodiscard]] Engine::Color GetBtnBuyColor(int index) const;

protected:
    void OnSingletonInit() override;

private:
    using List = std::vector<Engine::Color> Halvern::CustomColorConfig::*;
    [[nodiscard]] Engine::Color GetCustom(List list, int index) const;

    std::shared_ptr<const Halvern::ColorConfig> m_Config;
    std::shared_ptr<const Halvern::CustomColorConfig> m_CustomConfig;
};

}  // namespace Fenmark::Game
