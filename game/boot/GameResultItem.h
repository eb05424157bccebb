#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ComponentRegistry;
class Image;
class Text;
}  // namespace Engine

namespace Halvern {
class AbstractPanel;
}

namespace Fenmark::Game {

class TDPropConfig;

// One reward on the win panel: the item's reward icon and its count, or its locked icon
// without a count. An item without a prop row hides itself. Main thread only.
class GameResultItem : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void Init(int propId, int count, Halvern::AbstractPanel* parent);
    void InitUnlock(int propId, int count, Halvern::AbstractPanel* parent);

    [[nodiscard]] const TDPropConfig* config() const { return m_config; }

private:
    void Fill(int propId, int count, Halvern::AbstractPanel* parent, bool isLocked);

    Engine::Ref<Engine::Text> m_TxtCount;
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Halvern::AbstractPanel> m_parent;  // finds the icons' sprites
    const TDPropConfig* m_config = nullptr;         // tables outlive panels
};

}  // namespace Fenmark::Game
