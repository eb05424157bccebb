// The sprite lookup of CustomExtensions. It needs the resource loader and the sprite sets,
// which sit above framework/core, so it is defined here.
#include "framework/core/CustomExtensions.h"

#include "engine/assets/SpriteSet.h"
#include "framework/res/ResLoader.h"
#include "framework/ui/SpritesData.h"
#include "framework/ui/SpritesHandler.h"

namespace Halvern {

SpritesHandler& CustomExtensions::GetGlobalSprHandler() {
    static SpritesHandler m_GlobalSprHandler;
    return m_GlobalSprHandler;
}

Engine::Sprite CustomExtensions::FindSprite(ResLoader& loader, const std::string& assetName,
                                            const std::string& spriteName) {
    // A sprite is loadable on its own by its full name: its atlas's set is a resource.
    if (const std::size_t slash = spriteName.rfind('/'); slash != std::string::npos && slash > 0) {
        const std::string atlasPath = Engine::SpriteSet::AtlasResourceName(std::string_view(spriteName).substr(0, slash));
        if (const auto set = std::dynamic_pointer_cast<const Engine::SpriteSet>(loader.LoadSync(atlasPath))) {
            if (const Engine::Sprite* sprite = set->Find(std::string_view(spriteName).substr(slash + 1))) return *sprite;
        }
    }
    const auto set = std::dynamic_pointer_cast<const Engine::SpriteSet>(loader.LoadSync(assetName));
    if (!set) return {};
    SpritesHandler& handler = GetGlobalSprHandler();
    handler.SetData({SpritesData::FromSpriteSet(*set)});
    const Engine::Sprite* sprite = handler.FindSprite(spriteName);
    return sprite ? *sprite : Engine::Sprite{};
}

}  // namespace Halvern
