#pragma once

#include "engine/scene/Coroutine.h"
#include "game/core/GameEnums.h"
#include "game/ui/UIBaseCtrller.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class ViewChooseFriendItem;

// The team screen's hero cards of the selected element: one card per hero of Wood made one a
// frame when the panel opens, then reused by position for the element chosen; an element
// with more heroes than cards gets the missing cards on demand. Owned by the panel's
// template; main thread.
class ViewChooseFriendGroup : public UIBaseCtrller {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void Init(Halvern::AbstractPanel* holdingPanel) { OnInit(holdingPanel); }
    // The Wood heroes, then the cards, one a frame.
    void OnOpen(const Halvern::EventParam& args) override;
    // The ids of the heroes of that element: team first, then owned, then by id.
    void RefreshDatas(Enum_FriendType selectType);
    // The cards show the heroes of that element; cards past their number are hidden.
    void RefreshItems(Enum_FriendType selectType);
    void CloseFightAndInfoBtn();

    [[nodiscard]] const std::vector<int>& sortedIds() const { return sortedIdList; }
    [[nodiscard]] const std::vector<Engine::Ref<ViewChooseFriendItem>>& items() const { return m_ChooseFriendItems; }
    // The card at that child position of the list root, or nullptr.
    [[nodiscard]] ViewChooseFriendItem* CardAt(int position) const;

private:
    Engine::Coroutine CreateItems();
    // A new card under the list root, named by its position.
    ViewChooseFriendItem* MakeCard(int position);

    Engine::Ref<Engine::GameObject> m_Prefab;    // the card template (not under m_ChildRoot)
    Engine::Ref<Engine::Transform> m_ChildRoot;  // parent of the cards, addressed by position
    std::vector<Engine::Ref<ViewChooseFriendItem>> m_ChooseFriendItems;  // in creation order
    std::vector<int> sortedIdList;               // the selected element's heroes in display order
    int m_CreateCount = 0;                       // cards the opening makes
};

}  // namespace Fenmark::Game
