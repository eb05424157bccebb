/*
 * Settles the current language and derives the text prefix from it. The number comes from the
 * preferences or, when that is negative, from the device; it then indexes the code table, and
 * SetLang shortens the code found there. Switching stores the number first and runs the same path
 * again, so startup and a later change settle alike.
 */
#include "framework/core/I18Mgr.h"

#include <array>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"

namespace Halvern {

namespace {

// Code texts by language number, Afrikaans (0) to Unknown (42).
constexpr std::array<std::string_view, 43> kLanguageCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "nn", "pl", "pt", "ro",
    "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_Hans", "tw_Hant", "en",
};

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

void I18Mgr::Init() {
    CheckLanguageEnvironment();
    Log::i("Init[I18Mgr]");
}

void I18Mgr::CheckLanguageEnvironment() {
    int number = Engine::Preferences::GetInt(LAN_KEY, -1);
    if (number < 0) number = static_cast<int>(Engine::Application::GetSystemLanguage());
    m_Language = static_cast<Engine::SystemLanguage>(number);
    if (m_Language == Engine::SystemLanguage::Unknown) {
        // Nothing we know: English texts.
        SetLang(LanguageCode(m_Language));
        // Set only after the prefix was taken from the Unknown entry, so language() reports
        // English from here on.
        m_Language = Engine::SystemLanguage::English;
        return;
    }
    const std::string_view code = LanguageCode(m_Language);
    // A number outside the table stays in m_Language while the prefix keeps its earlier value.
    if (!code.empty()) SetLang(code);
}

void I18Mgr::SwitchLanguage(Engine::SystemLanguage language) {
    // Compares with the settled language, not the stored one: picking the language the device
    // already gave stores nothing.
    if (language == m_Language) return;
    m_Language = language;
    Engine::Preferences::SetInt(LAN_KEY, static_cast<int>(language));
    // Must follow the store, since it reads the preference back; the event goes last so that
    // listeners find the new language and prefix.
    CheckLanguageEnvironment();
    EventSystem::S().Send(EngineEventID::OnLanguageChange);
}

void I18Mgr::SetLang(std::string_view code) {
    const std::size_t cut = code.find('_');
    // "zh_Hans" has its cut at 2 and gives "zh".
    if (cut != std::string_view::npos && cut > 0) code = code.substr(0, cut);
    m_LangugePrefix.clear();
    for (char c : code) m_LangugePrefix.push_back(AsciiLower(c));
}

std::string_view I18Mgr::LanguageCode(Engine::SystemLanguage language) {
    const int number = static_cast<int>(language);
    if (number < 0 || number >= static_cast<int>(kLanguageCodes.size())) return {};
    return kLanguageCodes[static_cast<std::size_t>(number)];
}

}  // namespace Halvern
