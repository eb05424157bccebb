/*
 * Fills several named colour lists from one JSON text, leaving the parsing of each to ColorConfig.
 * FromAsset only gets the text out of the asset; FromText does the work and always returns a
 * config.
 */
#include "framework/ui/CustomColorConfig.h"

#include "engine/assets/TextAsset.h"
#include "framework/core/Log.h"
#include "framework/ui/ColorConfig.h"

namespace Halvern {

std::shared_ptr<const CustomColorConfig> CustomColorConfig::FromAsset(const Engine::Asset* asset) {
    if (!asset) return nullptr;
    const auto* text = dynamic_cast<const Engine::TextAsset*>(asset);
    if (!text) {
        Log::e("CustomColorConfig: {0} is not a colour asset", asset->GetPath());
        return nullptr;
    }
    return FromText(text->GetText(), text->GetPath());
}

std::shared_ptr<const CustomColorConfig> CustomColorConfig::FromText(std::string_view text, std::string_view sourceName) {
    auto config = std::make_shared<CustomColorConfig>();
    // Pairs each JSON field name with the list it fills; a new list needs an entry here to be
    // read.
    const std::pair<std::string_view, std::vector<Engine::Color>*> fields[] = {
        {"StarColors", &config->StarColors},   {"BtnColors", &config->BtnColors},   {"EnergyColor", &config->EnergyColor},
        {"SignPrefabColor", &config->SignPrefabColor}, {"GradeColor", &config->GradeColor},
        {"TrashColor", &config->TrashColor},   {"BtnColor", &config->BtnColor},
    };
    for (const auto& [name, list] : fields) {
        // The whole text is parsed again for each field, so text that is not JSON logs seven
        // errors and leaves seven empty lists.
        if (auto read = ColorConfig::FromTextField(text, name, sourceName)) *list = read->colors();
    }
    return config;
}

}  // namespace Halvern
