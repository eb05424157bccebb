/*
 * Adds a click sound to the engine's button, subject to a class-wide switch and a per-button one.
 */
#include "framework/res/SoundButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/res/AudioMgr.h"

namespace Halvern {

void SoundButton::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SoundButton>()
        .Base<Engine::Button>()
        .Field("m_IsSoundEnable", &SoundButton::m_IsSoundEnable)
        .Field("m_ClickSound", &SoundButton::m_ClickSound)
        .Field("m_UseDefaultSound", &SoundButton::m_UseDefaultSound);
}

void SoundButton::OnPointerClick(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerClick(eventData);
    if (!m_IsSoundEnable || !s_EnableSoundButton) return;
    // The button's own sound wins; with none set and m_UseDefaultSound false, the empty string is
    // chosen and the click stays silent.
    const std::string& sound = !m_ClickSound.empty() ? m_ClickSound : (m_UseDefaultSound ? s_defaultClickSound : m_ClickSound);
    if (sound.empty()) return;
    if (AudioMgr* mgr = AudioMgr::S()) mgr->PlaySound(sound);
}

}  // namespace Halvern
