#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/Sprite.h"
#include "framework/core/TSingleton.h"

namespace Engine {
class Image;
class SpriteSet;
class Texture2D;
}  // namespace Engine

namespace Halvern {
class ResLoader;
}

namespace Fenmark::Game {

// Finds sprites in named atlases (each loaded once and kept for the process) and picks the
// country variant of an icon for the player's cash-out country. Main thread only.
class SpriteHandler : public Halvern::TSingleton<SpriteHandler> {
public:
    // The currency symbol of the current cash-out strategy; the cash layer installs it at
    // start-up. Without it icons use their "$" variant.
    using SymbolProvider = std::function<std::string()>;
    static void SetSymbolProvider(SymbolProvider provider) { s_SymbolProvider = std::move(provider); }

    SpriteHandler();
    ~SpriteHandler() override;

    // The atlas's sprite of that name; invalid when the atlas does not load ("Not Find
    // Atlas:", not cached, so a later call tries again) or lacks the sprite.
    [[nodiscard]] Engine::Sprite GetSprite(std::string_view atlasName, std::string_view spriteName);
    // "<key>_<symbol>" from "CountriesAltas", else "<key>_$" (with an error naming the
    // missing one); the image shows the result, also none, and takes its size when asked.
    void SetCountriesIcon(Engine::Image* image, std::string_view iconKey, bool setNativeSize);
    // The texture "<key>_<language prefix>", or null.
    [[nodiscard]] std::shared_ptr<const Engine::Texture2D> SetCountriesTexture(std::string_view textureKey);

private:
    std::unordered_map<std::string, std::shared_ptr<const Engine::SpriteSet>> m_AtlasMap;
    std::unique_ptr<Halvern::ResLoader> m_Loader;  // keeps every atlas and texture it loaded

    static inline SymbolProvider s_SymbolProvider;
};

}  // namespace Fenmark::Game
