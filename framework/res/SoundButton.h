#pragma once

#include "engine/ui/Button.h"

#include <string>

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// A button that plays a click sound after its normal click: its own sound, else the
// game's default click sound. Owned by its game object; main thread only.
class SoundButton : public Engine::Button {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // --- class-wide switches
    [[nodiscard]] static bool enableSoundButton() { return s_EnableSoundButton; }
    static void SetEnableSoundButton(bool enable) { s_EnableSoundButton = enable; }
    [[nodiscard]] static const std::string& defaultClickSound() { return s_defaultClickSound; }
    static void SetDefaultClickSound(std::string sound) { s_defaultClickSound = std::move(sound); }

    // --- per button
    [[nodiscard]] bool isSoundEnable() const { return m_IsSoundEnable; }
    void SetIsSoundEnable(bool enable) { m_IsSoundEnable = enable; }
    void SetClickSound(std::string sound) { m_ClickSound = std::move(sound); }

    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    static inline bool s_EnableSoundButton = true;
    static inline std::string s_defaultClickSound;  // set by the game at start-up
    bool m_IsSoundEnable = true;
    std::string m_ClickSound;     // set in the template
    bool m_UseDefaultSound = true;  // fall back to the default click sound
};

}  // namespace Halvern
