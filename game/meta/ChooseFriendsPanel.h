#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"
#include "game/core/GameEnums.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

class ViewChooseFriendGroup;
class ViewFightFriendItemGroup;

// The fight-team screen: the team's five element slots over the cards of the selected
// element's heroes, and the owned count. Opened without arguments from the bottom menu;
// made anew at every opening. Main thread.
class ChooseFriendsPanel : public Halvern::AbstractAnimPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Listener of EventID::OnRefreshFriends: selects args[0]'s element (Wood without one).
    void RefreshItems(int key, const Halvern::EventParam& args);
    // "<owned>/<heroes>".
    void RefreshHvNum();
    // Every card hides its join and info buttons.
    void OnClickMaskClose();

    [[nodiscard]] Enum_FriendType selectType() const { return m_SelectType; }
    [[nodiscard]] ViewFightFriendItemGroup* fightFriendGroup() const { return m_FightFriendGroup.Get(); }
    [[nodiscard]] ViewChooseFriendGroup* chooseFriendGroup() const { return m_ChooseFriendGroup.Get(); }

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void OnPanelHideComplete() override;

private:
    Engine::Ref<Engine::Button> m_BtnMaskClose;  // behind the cards' pop-up buttons
    Engine::Ref<ViewFightFriendItemGroup> m_FightFriendGroup;
    Engine::Ref<ViewChooseFriendGroup> m_ChooseFriendGroup;
    Engine::Ref<Engine::Text> m_TxtHv;           // the owned count
    Engine::Ref<Engine::GameObject> m_GoSelect;  // the marker: child 0 the upper arrow, child 1 the lower
    Engine::Ref<Engine::GameObject> m_ItemPrefab;  // from the template; not read
    Enum_FriendType m_SelectType = Enum_FriendType::Wood;
};

}  // namespace Fenmark::Game
