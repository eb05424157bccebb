#pragma once

#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {
class SpriteSet;
}

namespace Halvern {

// One sprite set (typically one atlas) with a by-name look-up made on first use. Main thread only.
class SpritesData {
public:
    SpritesData() = default;
    SpritesData(std::string atlasName, std::vector<Engine::Sprite> sprites);
    // A copy of a loaded engine sprite set.
    static std::shared_ptr<SpritesData> FromSpriteSet(const Engine::SpriteSet& set);

    [[nodiscard]] const std::string& atlasName() const { return m_AtlasName; }
    void SetAtlasName(std::string name) { m_AtlasName = std::move(name); }
    [[nodiscard]] const std::vector<Engine::Sprite>& spritesList() const { return m_SpriteList; }

    // A sprite with a name already in the set is ignored. The first add on a set
    // whose map is not made yet starts an empty list (the stored list is replaced).
    void AddSprite(const Engine::Sprite& sprite);
    void ClearAllSprites();
    void BuildMap();
    // nullptr for an empty name or when the set has no such sprite.
    [[nodiscard]] const Engine::Sprite* Find(std::string_view spriteName);

private:
    std::string m_AtlasName;
    std::vector<Engine::Sprite> m_SpriteList;
    std::unique_ptr<std::unordered_map<std::string, std::size_t>> m_SpritesMap;  // index into the list; made on first look-up
};

}  // namespace Halvern
