/*
 * Shows the player's level, experience and fighting values beside those of the next level, and
 * hosts the music and sound switches. Set-up binds the switches once; each opening binds the close
 * button, registers the two refresh handlers and then calls them directly, so the texts are filled
 * without waiting for an event. The numbers come from the save's level and experience together
 * with the config rows for that level and the one after. Opening sends false on
 * OnRefreshTopPanelHeadBtn and OnClose sends true, so the two must stay paired.
 */
#include "game/ui/PlayerInfoPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "game/core/EventID.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDPlayerConfigTable.h"

#include <string>

namespace Fenmark::Game {

namespace {

// An unbound text is skipped, so the handlers can write every field without checking each one.
void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}

// Adds the sign without scaling, so the table value must already be in percent: 5 reads as 5%,
// while 0.05 would not.
std::string BuffText(float atkBuff) { return Engine::Format("{0}%", atkBuff); }

}  // namespace

void PlayerInfoPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<PlayerInfoPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_TxtName", &PlayerInfoPanel::m_TxtName)
        .Field("m_TxtUserId", &PlayerInfoPanel::m_TxtUserId)
        .Field("m_TxtLv", &PlayerInfoPanel::m_TxtLv)
        .Field("m_TxtExp", &PlayerInfoPanel::m_TxtExp)
        .Field("m_TxtCurHp", &PlayerInfoPanel::m_TxtCurHp)
        .Field("m_TxtCurAtk", &PlayerInfoPanel::m_TxtCurAtk)
        .Field("m_TxtCurFriendAtkBuff", &PlayerInfoPanel::m_TxtCurFriendAtkBuff)
        .Field("m_TxtCurHpDesc", &PlayerInfoPanel::m_TxtCurHpDesc)
        .Field("m_TxtCurAtkDesc", &PlayerInfoPanel::m_TxtCurAtkDesc)
        .Field("m_TxtCurFriendAtkBuffDesc", &PlayerInfoPanel::m_TxtCurFriendAtkBuffDesc)
        .Field("m_TxtNextHp", &PlayerInfoPanel::m_TxtNextHp)
        .Field("m_TxtNextAtk", &PlayerInfoPanel::m_TxtNextAtk)
        .Field("m_TxtNextFriendAtkBuff", &PlayerInfoPanel::m_TxtNextFriendAtkBuff)
        .Field("m_TxtNextHpDesc", &PlayerInfoPanel::m_TxtNextHpDesc)
        .Field("m_TxtNextAtkDesc", &PlayerInfoPanel::m_TxtNextAtkDesc)
        .Field("m_TxtNextFriendAtkBuffDesc", &PlayerInfoPanel::m_TxtNextFriendAtkBuffDesc)
        .Field("m_ImgHead", &PlayerInfoPanel::m_ImgHead)
        .Field("m_ImgLvProgress", &PlayerInfoPanel::m_ImgLvProgress)
        .Field("m_BtnClose", &PlayerInfoPanel::m_BtnClose)
        .Field("m_GoNextRoot", &PlayerInfoPanel::m_GoNextRoot)
        .Field("m_TxtVer", &PlayerInfoPanel::m_TxtVer)
        .Field("m_TogBtnMusic", &PlayerInfoPanel::m_TogBtnMusic)
        .Field("m_TogBtnSound", &PlayerInfoPanel::m_TogBtnSound);
}

void PlayerInfoPanel::OnUIInit() {
    // The switches take the stored values before their listeners are added: no change.
    const Halvern::AudioMgr* audio = Halvern::AudioMgr::S();
    // Without an audio manager both switches show on, and moving them changes nothing, because the
    // two handlers check for the manager as well.
    if (Engine::Toggle* music = m_TogBtnMusic.Get()) {
        music->SetIsOnWithoutNotify(audio ? audio->isMusicEnable() : true);
        music->onValueChanged.AddListener(this, &PlayerInfoPanel::OnMusicStateChanged);
    }
    if (Engine::Toggle* sound = m_TogBtnSound.Get()) {
        sound->SetIsOnWithoutNotify(audio ? audio->isSoundEnable() : true);
        sound->onValueChanged.AddListener(this, &PlayerInfoPanel::OnSoundStateChanged);
    }
}

void PlayerInfoPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    if (Engine::Button* close = m_BtnClose.Get()) {
        close->onClick.RemoveListener(this, &PlayerInfoPanel::OnClickClose);  // an opening while open binds once
        close->onClick.AddListener(this, &PlayerInfoPanel::OnClickClose);
    }
    RegisterEvent(EventID::OnRefreshUserInfo, Halvern::OnEvent(this, &PlayerInfoPanel::OnRefreshUserInfo));
    RegisterEvent(EventID::OnRefreshPlayerLv, Halvern::OnEvent(this, &PlayerInfoPanel::OnRefreshPlayerLv));
    // Calls the handler directly with the key it is registered under; both handlers ignore their
    // arguments, so an empty parameter is enough.
    OnRefreshUserInfo(static_cast<int>(EventID::OnRefreshUserInfo), {});
    OnRefreshPlayerLv(static_cast<int>(EventID::OnRefreshPlayerLv), {});
    SendEvent(EventID::OnRefreshTopPanelHeadBtn, Halvern::EventParam{Engine::Value(false)});
    Write(m_TxtVer, Engine::Application::GetVersion());
}

void PlayerInfoPanel::OnRefreshUserInfo(int /*key*/, const Halvern::EventParam& /*args*/) { Write(m_TxtUserId, "player"); }

// Needs two rows: the current level's for its values, and the next level's for both its values and
// the experience required. At level 4 with 30 experience and a level 5 row asking for 120, the
// text is "EXP 30/120" and the bar takes a quarter of kLvProgressWidth. The casts to float matter
// there, since integer division would give 0 until the requirement is reached.
void PlayerInfoPanel::OnRefreshPlayerLv(int /*key*/, const Halvern::EventParam& /*args*/) {
    const GameData* data = PlayerInfoMgr::data();
    // With no save data, all the texts and the bar stay as they were.
    if (!data) return;
    const int level = data->playerData.lv;
    const int exp = data->playerData.exp;
    Write(m_TxtLv, Engine::Format("{0}", level));
    const TDPlayerConfig* current = TDPlayerConfigTable::GetDataByLvEx(level);
    const TDPlayerConfig* next = TDPlayerConfigTable::GetDataByLvEx(level + 1);
    Engine::RectTransform* bar = m_ImgLvProgress ? m_ImgLvProgress->GetRectTransform() : nullptr;
    // Only the width changes; the height is read back from the bar so that its layout is kept.
    auto setBarWidth = [bar](float width) {
        if (bar) bar->SetSizeDelta({width, bar->GetSizeDelta().y});
    };
    if (next) {
        Write(m_TxtExp, Engine::Format("EXP {0}/{1}", exp, next->exp()));
        // A row needing no experience shows a full bar rather than dividing by zero.
        setBarWidth(next->exp() > 0 ? static_cast<float>(exp) / static_cast<float>(next->exp()) * kLvProgressWidth
                                    : kLvProgressWidth);
        // The next level's values, which the group below the current ones shows.
        Write(m_TxtNextHp, std::to_string(next->hp()));
        Write(m_TxtNextAtk, std::to_string(next->atk()));
        Write(m_TxtNextFriendAtkBuff, BuffText(next->atkBuff()));
    } else {
        // No row for level + 1 means there is no requirement to measure against, so a fixed text
        // replaces the ratio and the bar goes to zero width.
        Write(m_TxtExp, "EXP MAX");
        setBarWidth(0.f);
    }
    // Checked separately from next, because either row can be missing without the other; a missing
    // current row leaves the earlier values on screen.
    if (current) {
        Write(m_TxtCurHp, std::to_string(current->hp()));
        Write(m_TxtCurAtk, std::to_string(current->atk()));
        Write(m_TxtCurFriendAtkBuff, BuffText(current->atkBuff()));
    }
    // At the last level there is nothing to compare with, so the current values get their own
    // descriptions from the language table and the next-level group is hidden. This method does
    // not show the group again, and below the last level it leaves the descriptions alone.
    if (!next) {
        Write(m_TxtCurHpDesc, Halvern::TDLanguageTable::Get("Player_desc_hp"));
        Write(m_TxtCurAtkDesc, Halvern::TDLanguageTable::Get("Player_desc_atk"));
        Write(m_TxtCurFriendAtkBuffDesc, Halvern::TDLanguageTable::Get("Player_desc_atkbuff"));
        if (Engine::GameObject* nextRoot = m_GoNextRoot.Get()) nextRoot->SetActive(false);
    }
}

void PlayerInfoPanel::OnClickClose() {
    CloseSelfPanel();
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
}

// Closes the mask here as well as in OnClickClose, so it also goes away when the panel is closed
// by another route.
void PlayerInfoPanel::OnClose() {
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
    SendEvent(EventID::OnRefreshTopPanelHeadBtn, Halvern::EventParam{Engine::Value(true)});
}

void PlayerInfoPanel::OnPanelHideComplete() { CloseSelfPanel(); }

// Stores the value the switch reports instead of inverting the manager's, so a repeated call with
// the same value leaves the setting unchanged.
void PlayerInfoPanel::OnMusicStateChanged(bool on) {
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->SetIsMusicEnable(on);
}

void PlayerInfoPanel::OnSoundStateChanged(bool on) {
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->SetIsSoundEnable(on);
}

}  // namespace Fenmark::Game
