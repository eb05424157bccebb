#pragma once

#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"
#include "framework/core/TSingleton.h"

namespace Halvern {

// The player's language: the choice stored under "lan_key", else the device's language,
// reduced to the short prefix ("en", "pt", "zh", "tw") that picks the language table.
// Settled by Init() when the application starts, before any table is read; changed by
// SwitchLanguage, which tells the bus (OnLanguageChange) so the texts are reloaded.
// Main thread only.
class I18Mgr : public TSingleton<I18Mgr> {
public:
    // Preferences key (int) of the chosen language; -1 or absent: follow the device.
    static constexpr std::string_view LAN_KEY = "lan_key";

    // --- language selection
    void Init();
    // Reads the stored choice (or the device's language) into language() and the prefix.
    void CheckLanguageEnvironment();
    // Stores a different language as the player's choice, settles it again and sends
    // EngineEventID::OnLanguageChange. The current language again does nothing; -1 goes back
    // to following the device.
    void SwitchLanguage(Engine::SystemLanguage language);
    // The prefix becomes the code up to its first "_" (unless the code starts with one), lower-cased.
    void SetLang(std::string_view code);

    // --- current language
    [[nodiscard]] Engine::SystemLanguage language() const { return m_Language; }
    [[nodiscard]] const std::string& langugePrefix() const { return m_LangugePrefix; }

    // The code text of a language number ("pt", "zh_Hans", "tw_Hant"; "en" for Unknown);
    // empty for a number outside the table.
    [[nodiscard]] static std::string_view LanguageCode(Engine::SystemLanguage language);

private:
    Engine::SystemLanguage m_Language = Engine::SystemLanguage::Unknown;  // Unknown until Init
    std::string m_LangugePrefix;  // lower case; kept when the number is outside the table
};

}  // namespace Halvern
