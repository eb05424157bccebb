#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Asset;
}

namespace Halvern {

// A data asset of colours whose meaning is the colour module's business. Stored as a
// built-in text asset holding JSON ("Resources/Config/ColorConfig" is Config/ColorConfig.txt):
//   { "colors": [ "#F2C94C", "#2E3B55CC", [1, 0.5, 0, 1] ] }
// each colour "#RRGGBB", "#RRGGBBAA" or 3 to 4 numbers from 0 to 1. A missing or broken asset
// logs one error and gives null (the colour module then keeps no colours); a broken colour
// warns and reads as white, so the other colours keep their places. Immutable once loaded;
// main thread only.
class ColorConfig {
public:
    ColorConfig() = default;
    explicit ColorConfig(std::vector<Engine::Color> colors) : m_Colors(std::move(colors)) {}

    // --- loading: null when there is no colour asset
    // The built-in asset at the resource path.
    [[nodiscard]] static std::shared_ptr<const ColorConfig> Load(std::string_view resourcePath);
    // The asset a resource loader handed out; null without a log for null, with an error for
    // an asset of another kind or a broken one.
    [[nodiscard]] static std::shared_ptr<const ColorConfig> FromAsset(const Engine::Asset* asset);
    [[nodiscard]] static std::shared_ptr<const ColorConfig> FromText(std::string_view text, std::string_view sourceName);
    // The list under another field name of such an object (assets holding several lists).
    [[nodiscard]] static std::shared_ptr<const ColorConfig> FromTextField(std::string_view text, std::string_view field,
                                                                          std::string_view sourceName);

    // --- colours
    [[nodiscard]] const std::vector<Engine::Color>& colors() const { return m_Colors; }
    [[nodiscard]] int GetCount() const { return static_cast<int>(m_Colors.size()); }
    // The colour at index, or fallback when there is none there.
    [[nodiscard]] Engine::Color GetColor(int index, Engine::Color fallback = Engine::Color::White()) const;

private:
    std::vector<Engine::Color> m_Colors;
};

}  // namespace Halvern
