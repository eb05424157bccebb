#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <utility>

namespace Engine {
class ComponentRegistry;
class Image;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

class StarBoxPanel;

// One reward of the star box shown: the item's icon and "x<count>". Main thread.
class StarBoxItem : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void Init(std::pair<int, int> config, StarBoxPanel* parent);
    [[nodiscard]] const std::pair<int, int>& config() const { return m_config; }

private:
    Engine::Ref<Engine::Text> m_TxtCount;
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<StarBoxPanel> m_parent;
    std::pair<int, int> m_config;  // item id, count
};

}  // namespace Fenmark::Game
