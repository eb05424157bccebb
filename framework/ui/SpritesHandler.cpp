/*
 * Asks the sets from last to first and stops at the first hit; the sprite returned belongs to that
 * set.
 */
#include "framework/ui/SpritesHandler.h"

#include "framework/ui/SpritesData.h"

namespace Halvern {

const Engine::Sprite* SpritesHandler::FindSprite(std::string_view spriteName) const {
    for (auto it = m_SpritesData.rbegin(); it != m_SpritesData.rend(); ++it) {
        if (!*it) continue;
        if (const Engine::Sprite* sprite = (*it)->Find(spriteName)) return sprite;
    }
    return nullptr;
}

}  // namespace Halvern
