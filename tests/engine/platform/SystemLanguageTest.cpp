/*
 * Pins down the numbers and names of the SystemLanguage values and the mapping from locale texts
 * to them. Both tests walk a table of cases, and the first also sweeps the whole number range.
 */
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Engine::SystemLanguage;

TEST(SystemLanguageTest, NumbersAndNamesAreTheOnesTheGameStores) {
    struct Case {
        SystemLanguage language;
        int number;
        const char* name;
    };
    const Case cases[] = {
        {SystemLanguage::Afrikaans, 0, "Afrikaans"},
        {SystemLanguage::English, 10, "English"},
        {SystemLanguage::Norwegian, 26, "Norwegian"},
        {SystemLanguage::Portuguese, 28, "Portuguese"},
        {SystemLanguage::SerboCroatian, 31, "SerboCroatian"},
        {SystemLanguage::Vietnamese, 39, "Vietnamese"},
        {SystemLanguage::ChineseSimplified, 40, "ChineseSimplified"},
        {SystemLanguage::ChineseTraditional, 41, "ChineseTraditional"},
        {SystemLanguage::Unknown, 42, "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored numbers keep their meaning only while these stay fixed, so inserting or
        // reordering enumerators breaks this check.
        EXPECT_EQ(static_cast<int>(c.language), c.number);
        EXPECT_STREQ(Engine::SystemLanguageName(c.language), c.name);
    }
    std::set<std::string> names;
    // 43 different names for 0 to 42 means no number in between falls back to "Unknown", which is
    // already the name of 42; a single gap would leave fewer names in the set.
    for (int n = 0; n <= 42; ++n) names.insert(Engine::SystemLanguageName(static_cast<SystemLanguage>(n)));
    EXPECT_EQ(names.size(), 43u);
    EXPECT_STREQ(Engine::SystemLanguageName(static_cast<SystemLanguage>(99)), "Unknown");
}

TEST(SystemLanguageTest, LocaleTextsMapToTheirLanguage) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // Letter case, the encoding after "." and the modifier after "@" do not matter, and both "_"
    // and "-" separate parts. For Chinese the region decides (TW and HK are traditional, CN and SG
    // simplified), but a written script wins over it: zh-Hant-CN is traditional although CN alone
    // is not. Bare "zh" counts as simplified. "in" is the old code for Indonesian. Texts without a
    // known language give Unknown.
    const Case cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"id_ID", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian},
        {"DE", SystemLanguage::German},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"hr_HR", SystemLanguage::SerboCroatian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"C", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
        {".UTF-8", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Engine::SystemLanguageFromLocale(c.locale), c.expected);
    }
}

}  // namespace
