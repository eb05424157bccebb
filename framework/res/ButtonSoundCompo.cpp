/*
 * Hooks OnClick onto the button of the same object in OnEnable and takes it off again in
 * OnDisable. The sound name is picked at each click, so a later change of soundName or of the
 * default takes effect without enabling again.
 */
#include "framework/res/ButtonSoundCompo.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/res/AudioMgr.h"
#include "framework/res/SoundButton.h"

namespace Halvern {

void ButtonSoundCompo::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ButtonSoundCompo>().Field("soundName", &ButtonSoundCompo::soundName);
}

void ButtonSoundCompo::OnEnable() {
    m_Button = GetComponent<Engine::Button>();
    if (Engine::Button* button = m_Button.Get()) button->onClick.AddListener(this, &ButtonSoundCompo::OnClick);
}

void ButtonSoundCompo::OnDisable() {
    if (Engine::Button* button = m_Button.Get()) button->onClick.RemoveListener(this, &ButtonSoundCompo::OnClick);
    m_Button.Reset();
}

void ButtonSoundCompo::OnClick() {
    const std::string& sound = !soundName.empty() ? soundName : SoundButton::defaultClickSound();
    // With neither name set the click stays silent.
    if (sound.empty()) return;
    if (AudioMgr* mgr = AudioMgr::S()) mgr->PlaySound(sound);
}

}  // namespace Halvern
