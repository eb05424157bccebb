#pragma once

#include <string_view>

#include "engine/base/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class ComponentRegistry;
class Image;
class Text;
}  // namespace Engine

namespace Halvern {
class AbstractPanel;
}

namespace Fenmark::Game {

class TDFriendConfig;

// A hero cell: the head icon of the hero's look at a star level with a level text (the debug
// tools make one per hero). Icons come from the holding panel's sprites. Main thread.
class ViewFriendsPropItem : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void Init(int friendsId, int lv, Halvern::AbstractPanel* holdingPanel, std::string_view prefix, int starLv);
    // The hero row (read again when not set); null for an id the table lacks.
    [[nodiscard]] const TDFriendConfig* GetConfig();
    // Adds a click listener to the cell's button (an error when it has none).
    void AddClick(Engine::Delegate<void()> action);

    [[nodiscard]] int friendsId() const { return m_FriendsId; }
    [[nodiscard]] int lv() const { return m_Lv; }

private:
    Engine::Ref<Engine::Text> m_TxtLv;
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Button> m_BtnClick;
    int m_FriendsId = 0;
    int m_Lv = 0;
    const TDFriendConfig* m_Conf = nullptr;  // a table row; rows stay valid across reloads
    Engine::Ref<Halvern::AbstractPanel> m_HoldingPanel;
};

}  // namespace Fenmark::Game
