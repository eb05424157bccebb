/*
 * Flips one of two audio switches on pointer release and shows its state with a pair of images.
 * The state is not stored here: Refresh reads it back from the audio manager, so a change made
 * elsewhere shows only at the next init or release.
 */
#include "game/ui/MusicButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/res/AudioMgr.h"

namespace Fenmark::Game {

namespace {
constexpr int kMusic = 1;
constexpr int kSound = 2;
}  // namespace

void MusicButton::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<MusicButton>()
        .Field("m_ImgOn", &MusicButton::m_ImgOn)
        .Field("m_ImgOff", &MusicButton::m_ImgOff)
        .Field("m_Type", &MusicButton::m_Type);
}

void MusicButton::init(int type) {
    m_Type = type;
    Refresh();
}

void MusicButton::Refresh() {
    Halvern::AudioMgr* audio = Halvern::AudioMgr::S();
    // With no manager or another type, both images keep the state they had, so neither is wrongly
    // shown as on or off.
    if (!audio || (m_Type != kMusic && m_Type != kSound)) return;
    const bool isOn = m_Type == kMusic ? audio->isMusicEnable() : audio->isSoundEnable();
    if (Engine::Image* on = m_ImgOn.Get()) on->GetGameObject()->SetActive(isOn);
    if (Engine::Image* off = m_ImgOff.Get()) off->GetGameObject()->SetActive(!isOn);
}

void MusicButton::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
    Halvern::AudioMgr* audio = Halvern::AudioMgr::S();
    if (!audio) return;
    if (m_Type == kSound) {
        audio->SetIsSoundEnable(!audio->isSoundEnable());
    } else if (m_Type == kMusic) {
        audio->SetIsMusicEnable(!audio->isMusicEnable());
    }
    Refresh();
}

}  // namespace Fenmark::Game
