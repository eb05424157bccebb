#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class ComponentRegistry;
class Image;
struct Sprite;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// One first-purchase bonus of a shop pack: an item icon and its count. Main thread.
class ShopItemExtraBonus : public Engine::Behaviour {
public:
    // The icon changes only when a sprite is given.
    void SetBonus(const std::string& txtVal, const Engine::Sprite* spr);
    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Text> m_TxtValue;
};

}  // namespace Fenmark::Game
