/*
 * Turns a locale string into a SystemLanguage and a SystemLanguage into its name, both from one
 * constant table. A locale is lowercased, cut down to its language code and the rest, and the code
 * is looked up in the rows' code lists. Chinese takes its own path, where the rest of the locale
 * decides between the two scripts. Whatever isn't recognised becomes Unknown.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <string>

namespace Engine {
namespace {

// One language with its name and codes. A row with an empty code list can't be found from a
// locale, only by its number.
struct LanguageRow {
    SystemLanguage language;
    const char* name;
    const char* codes;  // ISO 639 codes that mean this language, space-separated
};

// In enum order, so a row is found by its number.
constexpr std::array<LanguageRow, 43> kLanguages{{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", ""},  // reached through the script and region rules below
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he iw"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id in"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "nn nb no"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro mo"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sr hr bs sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    {SystemLanguage::Unknown, "Unknown", ""},
}};

// Compares whole codes, so "fil" does not match "fi". For "iw" in "he iw" the first round compares
// "he", drops three characters and then matches "iw".
bool CodeListHas(std::string_view codes, std::string_view code) {
    while (!codes.empty()) {
        size_t space = codes.find(' ');
        // For the last code `space` is npos, and substr then takes all that is left.
        if (codes.substr(0, space) == code) return true;
        if (space == std::string_view::npos) break;
        codes.remove_prefix(space + 1);
    }
    return false;
}

// Changes ASCII letters only, so the result doesn't depend on the process's C locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Chinese splits by script: Traditional in Taiwan, Hong Kong and Macau or when
// "Hant" is named, Simplified otherwise (mainland and Singapore, "Hans").
SystemLanguage ChineseFor(const std::string& rest) {
    // The script is tested before the region because it is more specific: "hans-hk" is Simplified
    // although "hk" alone means Traditional. `rest` must already be in lower case.
    if (rest.find("hant") != std::string::npos) return SystemLanguage::ChineseTraditional;
    if (rest.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
    for (const char* region : {"tw", "hk", "mo"}) {
        // True only when `rest` begins with the region, as in "tw" from "zh_TW".
        if (rest.rfind(region, 0) == 0) return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseSimplified;
}

}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
    // The number doubles as the row index, so a new enum value needs its row at the same position.
    // Numbers outside the table get the fallback name.
    int n = static_cast<int>(language);
    if (n < 0 || n >= static_cast<int>(kLanguages.size())) return "Unknown";
    return kLanguages[static_cast<size_t>(n)].name;
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // Drop ".encoding" and "@modifier"; what is left is "ll", "ll_CC" or "ll-Script-CC".
    std::string text = Lower(locale.substr(0, locale.find_first_of(".@")));
    // "pt_BR.UTF-8" arrives here as "pt_br" and splits into "pt" and "br".
    size_t cut = text.find_first_of("_-");
    std::string code = text.substr(0, cut);
    // Without the npos test, cut + 1 would wrap to 0 and a bare "zh" would be passed on as its own
    // region.
    std::string rest = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    if (code.empty()) return SystemLanguage::Unknown;
    // Must come before the table search, since the Chinese rows list no codes.
    if (code == "zh") return ChineseFor(rest);
    for (const LanguageRow& row : kLanguages) {
        if (CodeListHas(row.codes, code)) return row.language;
    }
    return SystemLanguage::Unknown;
}

}  // namespace Engine
