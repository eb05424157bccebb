#pragma once

#include "game/meta/ViewFriendItemBase.h"

namespace Fenmark::Game {

// A hero card that shows a hero's description, attack, hit points, level and skill icon.
// No panel uses it yet; its Init only stores the panel and loads the record. Main thread.
class ViewDisplayFriendItem : public ViewFriendItemBase {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<Engine::Text> m_TxtDesc;
    Engine::Ref<Engine::Text> m_TxtATK;
    Engine::Ref<Engine::Text> m_TxtHP;
    Engine::Ref<Engine::Text> m_TxtLv;
    Engine::Ref<Engine::Image> m_ImgSkill;
};

}  // namespace Fenmark::Game
