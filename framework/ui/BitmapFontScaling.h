#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>

namespace Engine {
class ComponentRegistry;
class Text;
}  // namespace Engine

namespace Halvern {

// Scales a text drawn in a bitmap font to its font size: a bitmap font draws its glyphs
// at the size they were made, so the object's scale becomes font size / line height.
// Fonts are dynamic (drawn at any size) unless registered here as bitmap fonts with
// their line height. Main thread only.
class BitmapFontScaling : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // --- bitmap fonts by name (the font a text names)
    static void RegisterBitmapFont(std::string fontName, float lineHeight);
    static void UnregisterBitmapFont(std::string_view fontName);
    // The bitmap font's line height; false for a dynamic font.
    [[nodiscard]] static bool TryGetBitmapLineHeight(std::string_view fontName, float& lineHeight);

    int textSize = 0;                     // the font size last scaled for
    float bitmapFontOriginScale = 0.f;    // the line height of the font last scaled for
    Engine::Ref<Engine::Text> targetText; // own text when not set

protected:
    void Update() override;
};

}  // namespace Halvern
