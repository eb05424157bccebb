/*
 * Loads atlases and textures by name through one loader and looks up sprites in them. Atlases that
 * loaded stay in a map, so later lookups skip the loader. The country helpers build names from a
 * suffix: icons use a currency symbol and fall back to the dollar variant, while textures use the
 * language prefix and have no fallback.
 */
#include "game/ui/SpriteHandler.h"

#include "engine/assets/SpriteSet.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "framework/core/I18Mgr.h"
#include "framework/core/Log.h"
#include "framework/res/ResLoader.h"

namespace Fenmark::Game {

namespace {
constexpr const char* kCountriesAtlas = "CountriesAltas";
}  // namespace

SpriteHandler::SpriteHandler() : m_Loader(Halvern::ResLoader::Allocate("SpriteHandler")) {}

// Defined here because deleting the loader needs the full ResLoader type, which the header only
// declares.
SpriteHandler::~SpriteHandler() = default;

Engine::Sprite SpriteHandler::GetSprite(std::string_view atlasName, std::string_view spriteName) {
    const std::string name(atlasName);
    auto found = m_AtlasMap.find(name);
    if (found == m_AtlasMap.end()) {
        // An asset of another type casts to null and so counts as a missing atlas.
        auto atlas = std::dynamic_pointer_cast<const Engine::SpriteSet>(m_Loader->LoadSync(name));
        if (!atlas) {
            Halvern::Log::e("Not Find Atlas:{0}", name);
            return {};
        }
        found = m_AtlasMap.emplace(name, std::move(atlas)).first;
    }
    const Engine::Sprite* sprite = found->second->Find(spriteName);
    return sprite ? *sprite : Engine::Sprite{};
}

void SpriteHandler::SetCountriesIcon(Engine::Image* image, std::string_view iconKey, bool setNativeSize) {
    if (!image) return;
    const std::string symbol = s_SymbolProvider ? s_SymbolProvider() : std::string("$");
    // Key "coin" with symbol "R$" gives "coin_R$"; if the atlas lacks it, "coin_$" is tried.
    const std::string name = std::string(iconKey) + "_" + symbol;
    Engine::Sprite sprite = GetSprite(kCountriesAtlas, name);
    if (!sprite.IsValid()) {
        Halvern::Log::e("Not Find Country Sprite:{0}", name);
        sprite = GetSprite(kCountriesAtlas, std::string(iconKey) + "_$");
    }
    if (sprite.IsValid()) {
        image->SetSprite(sprite);
    } else {
        // Clearing keeps an earlier icon from staying on the image.
        image->ClearSprite();
    }
    if (setNativeSize) image->SetNativeSize();
}

// Every successful call decodes the bytes into a new texture that the caller shares ownership of.
// A missing asset, a wrong type and a failed decode all give null.
std::shared_ptr<const Engine::Texture2D> SpriteHandler::SetCountriesTexture(std::string_view textureKey) {
    const std::string name = std::string(textureKey) + "_" + Halvern::I18Mgr::S().langugePrefix();
    // Textures ship as PNG bytes; anything else under the name is not a texture.
    const auto bytes = std::dynamic_pointer_cast<const Engine::TextAsset>(m_Loader->LoadSync(name));
    if (!bytes) return nullptr;
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    const std::span<const std::byte> raw = bytes->GetBytes();
    if (!texture->LoadImage({reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()})) return nullptr;
    return texture;
}

}  // namespace Fenmark::Game
