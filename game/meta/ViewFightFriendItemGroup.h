#pragma once

#include "engine/scene/Coroutine.h"
#include "game/core/GameEnums.h"
#include "game/ui/UIBaseCtrller.h"

#include <array>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class ViewFightFriendItem;

// The fight-team row of the team screen: five slots, one per element, made one a frame when
// the panel opens, and the selection marker that moves to the selected slot with its two
// bobbing arrows. Owned by the panel's template; main thread.
class ViewFightFriendItemGroup : public UIBaseCtrller {
public:
    // Slot order: Wood, Light, Water, Dark, Fire.
    static constexpr std::array<Enum_FriendType, 5> kSlotTypes = {Enum_FriendType::Wood, Enum_FriendType::Light,
                                                                  Enum_FriendType::Water, Enum_FriendType::Dark,
                                                                  Enum_FriendType::Fire};
    static constexpr float kMarkerSeconds = 0.2f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void Init(Halvern::AbstractPanel* holdingPanel) { OnInit(holdingPanel); }
    using UIBaseCtrller::OnOpen;
    // Starts making the slots, one a frame.
    void OnOpen();
    // Finishes and removes the zoom and marker tweens.
    void OnClose() override;
    // Selects the slot of that element (zoom, marker); the others are zoomed out.
    void RefreshItem(Enum_FriendType selectType, Engine::GameObject* selectGo);

    [[nodiscard]] const std::vector<Engine::Ref<ViewFightFriendItem>>& items() const { return m_FightFriendItems; }

private:
    Engine::Coroutine CreateItems();
    // The marker's arrows bob between these heights (the upper one; the lower one mirrored).
    static void BobArrows(Engine::GameObject* selectGo, float from, float to);

    Engine::Ref<Engine::Transform> m_ChildRoot;  // parent of the slots
    Engine::Ref<Engine::GameObject> m_Prefab;    // the slot template
    std::vector<Engine::Ref<ViewFightFriendItem>> m_FightFriendItems;  // in slot order
    float m_SelectGoStartPosY = 110.f;
    float m_SelectGoMovePosY = 115.f;
};

}  // namespace Fenmark::Game
