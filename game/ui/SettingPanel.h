#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/AbstractPanel.h"

namespace Fenmark::Game {

// The settings page of the bottom menu: music, sound and vibration switches and the
// application's version. Built fresh at each opening, so the switches start from the stored
// values; the menu bar closes it when another page is chosen. Main thread only.
class SettingPanel : public Halvern::AbstractPanel {
public:
    // --- switch handlers
    void OnMusicStateChanged(bool on);
    void OnSoundStateChanged(bool on);
    void OnVariteStateChanged(bool on);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;

private:
    Engine::Ref<Engine::Text> m_TxtVer;
    Engine::Ref<Engine::Toggle> m_TogBtnMusic;
    Engine::Ref<Engine::Toggle> m_TogBtnSound;
    Engine::Ref<Engine::Toggle> m_TogBtnVibrate;
};

}  // namespace Fenmark::Game
