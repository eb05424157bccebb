#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace Engine

namespace Fenmark::Game {

// The player's card, opened from the top bar's head button: level and experience bar, the
// hit points, attack and heroes' attack bonus of this level (and of the next), the version,
// and the music and sound switches. While it is open the head button cannot be touched.
// Built fresh at each opening after a close (cache count 0). Main thread only.
class PlayerInfoPanel : public Halvern::AbstractAnimPanel {
public:
    void OnClickClose();
    void OnMusicStateChanged(bool on);
    void OnSoundStateChanged(bool on);
    void OnRefreshUserInfo(int key, const Halvern::EventParam& args);
    void OnRefreshPlayerLv(int key, const Halvern::EventParam& args);

    static constexpr float kLvProgressWidth = 461.f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void OnPanelHideComplete() override;

private:
    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtUserId;
    Engine::Ref<Engine::Text> m_TxtLv;
    Engine::Ref<Engine::Text> m_TxtExp;
    Engine::Ref<Engine::Text> m_TxtCurHp;
    Engine::Ref<Engine::Text> m_TxtCurAtk;
    Engine::Ref<Engine::Text> m_TxtCurFriendAtkBuff;
    Engine::Ref<Engine::Text> m_TxtCurHpDesc;
    Engine::Ref<Engine::Text> m_TxtCurAtkDesc;
    Engine::Ref<Engine::Text> m_TxtCurFriendAtkBuffDesc;
    Engine::Ref<Engine::Text> m_TxtNextHp;
    Engine::Ref<Engine::Text> m_TxtNextAtk;
    Engine::Ref<Engine::Text> m_TxtNextFriendAtkBuff;
    Engine::Ref<Engine::Text> m_TxtNextHpDesc;
    Engine::Ref<Engine::Text> m_TxtNextAtkDesc;
    Engine::Ref<Engine::Text> m_TxtNextFriendAtkBuffDesc;
    Engine::Ref<Engine::Image> m_ImgHead;
    Engine::Ref<Engine::Image> m_ImgLvProgress;  // its width runs from 0 to 461
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::GameObject> m_GoNextRoot;  // the next level's values
    Engine::Ref<Engine::Text> m_TxtVer;
    Engine::Ref<Engine::Toggle> m_TogBtnMusic;
    Engine::Ref<Engine::Toggle> m_TogBtnSound;
};

}  // namespace Fenmark::Game
