#pragma once

#include "framework/core/OnEvent.h"
#include "game/core/GameEnums.h"
#include "game/meta/ViewFriendItemBase.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Fenmark::Game {

// One slot of the fight-team row: the team member of its element (or the locked face when the
// element has none), its level, hit points, attack and stars. Touching an unselected slot
// selects its element. Listens to the hero events while active. Main thread.
class ViewFightFriendItem : public ViewFriendItemBase {
public:
    static constexpr float kZoomOutScale = 0.82f;
    static constexpr float kZoomSeconds = 0.2f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Stores the panel, then the record, name, backgrounds, level, level-up mark and stars.
    void Init(int id, Halvern::AbstractPanel* parentPanel) override;
    void RefreshTypeBg();
    void RefreshLv() { OnRefreshLv(0, {}); }
    void RefreshStar() { OnRefreshStar(0, {}); }
    // Scale to 1 ("ZoomInTween") or to 0.82 ("ZoomOutTween") in 0.2 s.
    void ZoomIn();
    void ZoomOut();
    // Finishes and removes every zoom tween.
    static void KillTweens();

    // --- touches and hero events
    void OnClickBtnThis();
    void OnFriendJoinTeam(int key, const Halvern::EventParam& args);
    void OnRefreshLv(int key, const Halvern::EventParam& args);

    Enum_FriendType type = Enum_FriendType::Wood;  // the slot's element, set at creation
    bool isSelect = false;

protected:
    void Awake() override;
    [[nodiscard]] std::vector<std::pair<int, Halvern::OnEvent>> Listeners() override;

private:

    Engine::Ref<Engine::Button> m_BtnThis;
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Image> m_ImgBg;
    Engine::Ref<Engine::Image> m_ImgBgLock;
    Engine::Ref<Engine::Image> m_ImgBgLv;
    Engine::Ref<Engine::Image> m_ImgBgLockLv;
    Engine::Ref<Engine::Text> m_TxtLv;
    Engine::Ref<Engine::Text> m_TxtHp;
    Engine::Ref<Engine::Text> m_TxtAtk;
    Engine::Ref<Engine::GameObject> m_GoLockRoot;    // the face of an element without a member
    Engine::Ref<Engine::GameObject> m_GoUnlockRoot;
    bool m_HvInit = false;  // from the template; not read
};

}  // namespace Fenmark::Game
