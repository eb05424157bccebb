/*
 * Loads two colour assets when the singleton starts and answers colour lookups from them. GetColor
 * passes the gradient's stops to ColorGradientHelper, while the indexed getters each hand
 * GetCustom a pointer to the list they read. Both configs are set only in OnSingletonInit and
 * either may stay null, which is why GetColor and GetCustom test for it first.
 */
#include "game/ui/ColorModule.h"

#include "framework/core/Log.h"
#include "framework/res/ResLoader.h"
#include "game/ui/ColorGradientHelper.h"

namespace Fenmark::Game {

namespace {

// Loads one asset through a loader of its own; the loader goes back to its pool (releasing
// the asset) once the copy is made.
template <class Config>
std::shared_ptr<const Config> LoadConfig(const std::string& name) {
    std::unique_ptr<Halvern::ResLoader> loader = Halvern::ResLoader::Allocate("ColorModule");
    std::shared_ptr<const Engine::Asset> asset = loader->LoadSync(name);
    std::shared_ptr<const Config> config = Config::FromAsset(asset.get());
    // A failed load is only logged here; the null config is still returned and turns into white in
    // the getters.
    if (!config) Halvern::Log::e("Not Find Color Config.");
    // Must follow FromAsset, which reads the asset that the loader holds.
    Halvern::ResLoader::Recycle2Cache(std::move(loader));
    return config;
}

}  // namespace

void ColorModule::Init() {
    // The S() call below is what creates the module and so triggers the loading; its result is not
    // needed.
    Halvern::Log::i("Init ColorModule.");
    (void)S();
}

void ColorModule::OnSingletonInit() {
    m_Config = LoadConfig<Halvern::ColorConfig>("ColorConfig");
    m_CustomConfig = LoadConfig<Halvern::CustomColorConfig>("CustomColorConfig");
}

Engine::Color ColorModule::GetColor(float percent) const {
    if (!m_Config) return Engine::Color::White();
    // An empty stop list also comes out white, from the helper.
    return ColorGradientHelper::CalcualteColor(m_Config->colors(), percent);
}

Engine::Color ColorModule::GetCustom(List list, int index) const {
    if (!m_CustomConfig) return Engine::Color::White();
    // The member pointer picks the list inside the shared config, by reference and without a copy,
    // so one range check serves all the indexed getters.
    const std::vector<Engine::Color>& colors = (*m_CustomConfig).*list;
    // For a list of 4 the valid indexes are 0 to 3; -1 or 4 is logged and gives white.
    if (index < 0 || index >= static_cast<int>(colors.size())) {
        Halvern::Log::e("ColorModule: no colour {0} in a list of {1}", index, colors.size());
        return Engine::Color::White();
    }
    return colors[static_cast<std::size_t>(index)];
}

Engine::Color ColorModule::GetStarColor(int index) const { return GetCustom(&Halvern::CustomColorConfig::StarColors, index); }
Engine::Color ColorModule::GetBtnColor(int index) const { return GetCustom(&Halvern::CustomColorConfig::BtnColors, index); }
Engine::Color ColorModule::GetEnergyColor(int index) const { return GetCustom(&Halvern::CustomColorConfig::EnergyColor, index); }
Engine::Color ColorModule::GetSignPrefabColor(int index) const {
    return GetCustom(&Halvern::CustomColorConfig::SignPrefabColor, index);
}
Engine::Color ColorModule::GetGradeColor(int index) const { return GetCustom(&Halvern::CustomColorConfig::GradeColor, index); }
Engine::Color ColorModule::GetTrashColor(int index) const { return GetCustom(&Halvern::CustomColorConfig::TrashColor, index); }
// Reads BtnColor, a different list from the BtnColors that GetBtnColor uses.
Engine::Color ColorModule::GetBtnBuyColor(int index) const { return GetCustom(&Halvern::CustomColorConfig::BtnColor, index); }

}  // namespace Fenmark::Game
