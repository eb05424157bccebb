#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <utility>

namespace Engine {
class ComponentRegistry;
class Image;
class Text;
}  // namespace Engine

namespace Halvern {
class AbstractPage;
}

namespace Fenmark::Game {

// One reward cell of the level entry panel: the item's icon and its count ("x ???" for a
// random reward). Placed in the panel's template; main thread.
class EnterLevelItem : public Engine::Behaviour {
public:
    // The pair is an item id and its count; the panel gives the sprites.
    void Init(std::pair<int, int> config, Halvern::AbstractPage* parent, bool isRandom);
    [[nodiscard]] const std::pair<int, int>& config() const { return m_config; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<Engine::Text> m_TxtCount;  // from the template
    Engine::Ref<Engine::Image> m_ImgIcon;  // from the template
    Engine::Ref<Halvern::AbstractPage> m_parent;
    std::pair<int, int> m_config;
};

}  // namespace Fenmark::Game
