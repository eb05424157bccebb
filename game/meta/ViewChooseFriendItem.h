#pragma once

#include "framework/core/OnEvent.h"
#include "game/meta/ViewFriendItemBase.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Fenmark::Game {

// A hero card of the fight-team screen's list: owned heroes show level, hit points, attack
// and stars and can be touched for the join and info buttons; unowned ones show the locked
// face. Listens to the hero events while active. Main thread.
class ViewChooseFriendItem : public ViewFriendItemBase {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Stores the panel and the record, deactivates the card and fills it.
    void Init(int id, Halvern::AbstractPanel* parentPanel) override;
    void InitData(int id) { RefreshData(id); }
    void InitUI(Halvern::AbstractPanel* parentPanel);
    void ClearData() { RefreshData(-1); }
    void RefreshUI();
    void RefreshBg();
    void RefreshLv();
    void RefreshTypeBg();
    void RefreshTypeDefaultBg() { RefreshTypeBg(); }
    // Hides the join and info buttons and their group.
    void CloseFightAndInfoBtn();

    // --- touches and hero events
    void OnClickBtnThis();
    void OnClickBtnFight();
    void OnClickBtnDisplay();
    void OnFriendJoinTeam(int key, const Halvern::EventParam& args);
    void OnRefreshLv(int key, const Halvern::EventParam& args);
    void OnClickFriendItem(int key, const Halvern::EventParam& args);

    [[nodiscard]] bool isButtonsShown() const;

protected:
    void Awake() override;
    [[nodiscard]] std::vector<std::pair<int, Halvern::OnEvent>> Listeners() override;

private:
    [[nodiscard]] int Element() const;

    Engine::Ref<Engine::Button> m_BtnThis;
    Engine::Ref<Engine::Button> m_BtnFight;    // join the fight team
    Engine::Ref<Engine::Button> m_BtnDisplay;  // the hero's info panel
    Engine::Ref<Engine::Image> m_ImgChoose;    // in the fight team
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Image> m_ImgIconLock;
    Engine::Ref<Engine::Image> m_ImgMask;      // from the template; not read
    Engine::Ref<Engine::Image> m_ImgBg;
    Engine::Ref<Engine::Image> m_ImgBgLv;
    Engine::Ref<Engine::Image> m_ImgLockBgLv;
    Engine::Ref<Engine::Text> m_TxtLv;
    Engine::Ref<Engine::Text> m_TxtHp;
    Engine::Ref<Engine::Text> m_TxtAtk;
    Engine::Ref<Engine::GameObject> m_GoLockRoot;
    Engine::Ref<Engine::GameObject> m_GoUnlockRoot;
    Engine::Ref<Engine::GameObject> m_GoBtnMaskRoot;  // holds the join and info buttons
    bool m_HvInit = false;  // from the template; not read
};

}  // namespace Fenmark::Game
