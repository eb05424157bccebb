#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ComponentRegistry;
class Image;
}  // namespace Engine

namespace Fenmark::Game {

// One buff's picture on a monster's info bar. Pooled by the world panel; main thread only.
class WorldUI_BuffIcon : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // False when the buff kind has no picture; otherwise shows the kind's sprite.
    bool InitBuffIcon(int type);
    [[nodiscard]] int type() const { return m_Type; }

private:
    Engine::Ref<Engine::Image> m_Icon;  // found on the icon's own object on first use
    int m_Type = 0;
};

}  // namespace Fenmark::Game
