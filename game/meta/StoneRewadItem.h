#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class ComponentRegistry;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Halvern {
class AbstractPage;
}

namespace Fenmark::Game {

class TDFriendConfig;

// One result card of a summon: the hero's art, name, attack, hit points and stars; a
// duplicate's card turns over and shows the awakening items it became. Shown in turn, 0.3 s
// apart (real time, timed on its panel). Main thread.
class StoneRewadItem : public Engine::Behaviour {
public:
    static constexpr float kCardInterval = 0.3f;

    void Init(int index, int friendId, bool converted, int total, Halvern::AbstractPage* parent);
    void ShowChange(const TDFriendConfig& row);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtAtk;
    Engine::Ref<Engine::Text> m_TxtHp;
    Engine::Ref<Engine::Image> m_ImgIcon;       // hero head
    Engine::Ref<Engine::Image> m_ImgBg;
    Engine::Ref<Engine::Image> m_ImgTypeIcon;   // element badge
    std::vector<Engine::Ref<Engine::GameObject>> m_LstStar;
    Engine::Ref<Engine::GameObject> m_ObjFriend;  // hero side
    Engine::Ref<Engine::GameObject> m_ObjChange;  // conversion side
    Engine::Ref<Engine::Image> m_ImgChangeIcon;
    Engine::Ref<Engine::Text> m_TxtChangeCount;
    Engine::Ref<Halvern::AbstractPage> m_parent;   // sprites and delays come from the panel
};

}  // namespace Fenmark::Game
