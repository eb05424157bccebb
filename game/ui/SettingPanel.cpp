/*
 * Ties three switches to their stores: music and sound to the audio manager, vibration to the save
 * record and a preferences key. Init copies the stored state into the toggles and then listens, so
 * from there data flows one way, from a toggle through its handler to the store. Each opening adds
 * the mask and fills in the version text.
 */
#include "game/ui/SettingPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "framework/core/EngineDefine.h"
#include "framework/core/Log.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "game/save/PlayerInfoMgr.h"

namespace Fenmark::Game {

void SettingPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SettingPanel>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_TxtVer", &SettingPanel::m_TxtVer)
        .Field("m_TogBtnMusic", &SettingPanel::m_TogBtnMusic)
        .Field("m_TogBtnSound", &SettingPanel::m_TogBtnSound)
        .Field("m_TogBtnVibrate", &SettingPanel::m_TogBtnVibrate);
}

void SettingPanel::OnUIInit() {
    // The toggles take the stored values before any listener is added, so setting them
    // changes nothing.
    const Halvern::AudioMgr* audio = Halvern::AudioMgr::S();
    const GameData* data = PlayerInfoMgr::data();
    if (Engine::Toggle* music = m_TogBtnMusic.Get()) {
        // Without an audio manager the switch reads as on, and the handler then drops any change.
        music->SetIsOnWithoutNotify(audio ? audio->isMusicEnable() : true);
        music->onValueChanged.AddListener(this, &SettingPanel::OnMusicStateChanged);
    }
    if (Engine::Toggle* sound = m_TogBtnSound.Get()) {
        sound->SetIsOnWithoutNotify(audio ? audio->isSoundEnable() : true);
        sound->onValueChanged.AddListener(this, &SettingPanel::OnSoundStateChanged);
    }
    if (Engine::Toggle* vibrate = m_TogBtnVibrate.Get()) {
        // A missing save record likewise reads as on.
        vibrate->SetIsOnWithoutNotify(data ? data->vibrateFlag : true);
        vibrate->onValueChanged.AddListener(this, &SettingPanel::OnVariteStateChanged);
    }
}

void SettingPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    if (m_TxtVer) m_TxtVer->SetText(Engine::Application::GetVersion());
}

void SettingPanel::OnMusicStateChanged(bool on) {
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->SetIsMusicEnable(on);
}

void SettingPanel::OnSoundStateChanged(bool on) {
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->SetIsSoundEnable(on);
}

void SettingPanel::OnVariteStateChanged(bool on) {
    GameData* data = PlayerInfoMgr::data();
    // Leaving before the preference is written keeps the two stores in step: without a record
    // neither changes, though the toggle stays where the player put it.
    if (!data) {
        Halvern::Log::e("SettingPanel: no save record, the vibration switch is not stored");
        return;
    }
    // The record is updated first because the preference below is read back from its vibrateFlag,
    // so it mirrors what the record holds and not the raw argument.
    data->SetVibrateState(on);
    // The framework's vibration reads this key (1 when it is missing).
    Engine::Preferences::SetInt(Halvern::EngineDefine::BUZZ_STATE, data->vibrateFlag ? 1 : 0);
}

}  // namespace Fenmark::Game
