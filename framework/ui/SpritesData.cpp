/*
 * Keeps a list of sprites and finds them by name through a map from name to list index. The map is
 * made by the first Find on a non-empty list, or by the first AddSprite. From then on the list and
 * the map have to change together, because an index is only right for the list it was taken from.
 */
#include "framework/ui/SpritesData.h"

#include "engine/assets/SpriteSet.h"

namespace Halvern {

SpritesData::SpritesData(std::string atlasName, std::vector<Engine::Sprite> sprites)
    : m_AtlasName(std::move(atlasName)), m_SpriteList(std::move(sprites)) {}

std::shared_ptr<SpritesData> SpritesData::FromSpriteSet(const Engine::SpriteSet& set) {
    return std::make_shared<SpritesData>(set.GetAtlasName(), set.GetSprites());
}

void SpritesData::BuildMap() {
    m_SpritesMap = std::make_unique<std::unordered_map<std::string, std::size_t>>();
    // Walked from the last to the first, each entry replacing a later one: a name given twice
    // resolves to its first entry.
    for (std::size_t i = m_SpriteList.size(); i-- > 0;) {
        const Engine::Sprite& sprite = m_SpriteList[i];
        if (sprite.name.empty()) continue;
        (*m_SpritesMap)[sprite.name] = i;
    }
}

const Engine::Sprite* SpritesData::Find(std::string_view spriteName) {
    // An empty list returns before a map is made, so a later AddSprite still takes its first-add
    // path.
    if (spriteName.empty() || m_SpriteList.empty()) return nullptr;
    if (!m_SpritesMap) BuildMap();
    const auto it = m_SpritesMap->find(std::string(spriteName));
    return it == m_SpritesMap->end() ? nullptr : &m_SpriteList[it->second];
}

void SpritesData::AddSprite(const Engine::Sprite& sprite) {
    if (sprite.name.empty()) return;
    if (!m_SpritesMap) {
        m_SpritesMap = std::make_unique<std::unordered_map<std::string, std::size_t>>();
        m_SpriteList.clear();
    }
    if (m_SpritesMap->contains(sprite.name)) return;
    (*m_SpritesMap)[sprite.name] = m_SpriteList.size();
    // The index stored above is the size before this push, so it names the new element. Growing
    // the list can move its elements, so a pointer from an earlier Find must not be kept across an
    // add.
    m_SpriteList.push_back(sprite);
}

void SpritesData::ClearAllSprites() {
    m_SpriteList.clear();
    // The map is emptied but not dropped, so the next AddSprite appends at index 0.
    if (m_SpritesMap) m_SpritesMap->clear();
}

}  // namespace Halvern
