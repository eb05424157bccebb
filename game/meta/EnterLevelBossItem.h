#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ComponentRegistry;
class Image;
class Text;
}  // namespace Engine

namespace Halvern {
class AbstractPage;
}

namespace Fenmark::Game {

// One monster cell of the level entry panel: its head on its element's background, its
// attack and hit points. Placed in the panel's template; main thread.
class EnterLevelBossItem : public Engine::Behaviour {
public:
    void Init(int monsterId, Halvern::AbstractPage* parent);
    [[nodiscard]] int monsterId() const { return m_MonsterId; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<Engine::Text> m_TxtName;  // from the template; emptied
    Engine::Ref<Engine::Text> m_TxtAtk;
    Engine::Ref<Engine::Text> m_TxtHp;
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Image> m_ImgBg;
    Engine::Ref<Halvern::AbstractPage> m_parent;
    int m_MonsterId = 0;
};

}  // namespace Fenmark::Game
