#pragma once

#include "engine/ui/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Halvern {

class SpritesData;

// Looks a sprite up over several sprite sets; a set later in the list wins. Main thread only.
class SpritesHandler {
public:
    void SetData(std::vector<std::shared_ptr<SpritesData>> data) { m_SpritesData = std::move(data); }
    // nullptr when no set has it (missing sets are skipped).
    [[nodiscard]] const Engine::Sprite* FindSprite(std::string_view spriteName) const;

private:
    std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
};

}  // namespace Halvern
