/*
 * Checks how I18Mgr settles on a language and its prefix from a stored preference or, failing
 * that, the device language, and how a switch is saved and announced. Preferences, device
 * language, event bus and the manager itself are global, so the fixture and ResetInstance put them
 * into a known state. A new manager has no language until Init runs, and changes are observed
 * through a listener on the bus.
 */
#include "framework/core/I18Mgr.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "tests/engine/platform/TempFolder.h"

namespace Halvern {
namespace {

using Engine::SystemLanguage;

// A fresh preferences file and a pretend device language for each test; counts the
// language-change events on the global bus.
class I18MgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its own
        // preferences folder.
        ASSERT_FALSE(m_Folder.Path().empty());
        Engine::Preferences::ResetForTest(m_Folder.Path());
        EventSystem::S().Register(EngineEventID::OnLanguageChange, m_Listener);
    }
    void TearDown() override {
        // The listener points at this fixture, so it must leave the global bus before the fixture
        // is destroyed.
        EventSystem::S().UnRegister(EngineEventID::OnLanguageChange, m_Listener);
        Engine::Application::SetSystemLanguageForTest(std::nullopt);
        Engine::Preferences::ResetForTest(m_Folder.Path());  // drops what this test set, unsaved
    }
    void OnLanguageChange(int, const EventParam& param) {
        ++m_ChangeCount;
        m_LastParamCount = static_cast<int>(param.size());
    }

    PlatformTest::TempFolder m_Folder;
    // Kept as a member so that the same object is passed to both Register and UnRegister.
    OnEvent m_Listener{this, &I18MgrTest::OnLanguageChange};
    int m_ChangeCount = 0;
    // Starts at -1 so that an event with no parameters, which sets 0, differs from no event at
    // all.
    int m_LastParamCount = -1;
};

TEST_F(I18MgrTest, InitSettlesTheLanguageFromTheStoredChoiceOrTheDevice) {
    struct Case {
        const char* name;
        std::optional<int> stored;  // "lan_key"; none: never chosen
        SystemLanguage device;
        SystemLanguage expectedLanguage;
        const char* expectedPrefix;
    };
    // A missing entry and a stored -1 both follow the device. Any other stored number overrides
    // it, even 42 for Unknown, which reads as English and not as the German of the device. Of the
    // Chinese variants, 6 and 40 share the prefix "zh" and only 41 gives "tw".
    const Case cases[] = {
        {"device Portuguese", std::nullopt, SystemLanguage::Portuguese, SystemLanguage::Portuguese, "pt"},
        {"stored -1 follows the device", -1, SystemLanguage::German, SystemLanguage::German, "de"},
        {"stored choice wins", 14, SystemLanguage::German, SystemLanguage::French, "fr"},
        {"traditional Chinese", 41, SystemLanguage::English, SystemLanguage::ChineseTraditional, "tw"},
        {"simplified Chinese", 40, SystemLanguage::English, SystemLanguage::ChineseSimplified, "zh"},
        {"Chinese", 6, SystemLanguage::English, SystemLanguage::Chinese, "zh"},
        {"stored Unknown reads English", 42, SystemLanguage::German, SystemLanguage::English, "en"},
        {"unknown device reads English", std::nullopt, SystemLanguage::Unknown, SystemLanguage::English, "en"},
        {"Norwegian", 26, SystemLanguage::English, SystemLanguage::Norwegian, "nn"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Removes the previous row's choice, since rows without a stored value rely on the key
        // being absent.
        Engine::Preferences::DeleteAll();
        if (tc.stored) Engine::Preferences::SetInt(I18Mgr::LAN_KEY, *tc.stored);
        Engine::Application::SetSystemLanguageForTest(tc.device);
        I18Mgr& mgr = I18Mgr::ResetInstance();
        EXPECT_EQ(mgr.language(), SystemLanguage::Unknown);

        Engine::LogCapture log;
        mgr.Init();
        EXPECT_EQ(mgr.language(), tc.expectedLanguage);
        EXPECT_EQ(mgr.langugePrefix(), tc.expectedPrefix);
        EXPECT_TRUE(log.Contains(Engine::LogKind::kInfo, "Init[I18Mgr]"));
    }
    // Settling the language in Init is silent: none of the rows above raised a change event.
    EXPECT_EQ(m_ChangeCount, 0);
}

TEST_F(I18MgrTest, ANumberOutsideTheTableIsKeptWithThePreviousPrefix) {
    Engine::Application::SetSystemLanguageForTest(SystemLanguage::Italian);
    I18Mgr& mgr = I18Mgr::ResetInstance();
    mgr.Init();
    // Writing the preference directly does not reach the manager, so CheckLanguageEnvironment has
    // to read it again. It takes over 50 as the language but finds no prefix for it, so "it" from
    // the Italian start remains.
    Engine::Preferences::SetInt(I18Mgr::LAN_KEY, 50);
    mgr.CheckLanguageEnvironment();
    EXPECT_EQ(static_cast<int>(mgr.language()), 50);
    EXPECT_EQ(mgr.langugePrefix(), "it");
}

TEST_F(I18MgrTest, SwitchLanguageStoresTheChoiceAndTellsTheBusOnlyForANewLanguage) {
    Engine::Application::SetSystemLanguageForTest(SystemLanguage::English);
    I18Mgr& mgr = I18Mgr::ResetInstance();
    mgr.Init();

    // English is already in use through the device, so nothing is announced or stored, and the
    // manager goes on following the device.
    mgr.SwitchLanguage(SystemLanguage::English);
    EXPECT_EQ(m_ChangeCount, 0);
    EXPECT_FALSE(Engine::Preferences::HasKey(I18Mgr::LAN_KEY));

    mgr.SwitchLanguage(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(m_ChangeCount, 1);
    EXPECT_EQ(m_LastParamCount, 0);
    // The enum's number is what gets stored, and the default of -1 would reveal a missing key.
    EXPECT_EQ(Engine::Preferences::GetInt(I18Mgr::LAN_KEY, -1), 41);
    EXPECT_EQ(mgr.langugePrefix(), "tw");

    mgr.SwitchLanguage(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(m_ChangeCount, 1);

    // The choice outlives the run: a new manager starts in it.
    I18Mgr& next = I18Mgr::ResetInstance();
    next.Init();
    EXPECT_EQ(next.language(), SystemLanguage::ChineseTraditional);

    // -1 goes back to following the device.
    next.SwitchLanguage(static_cast<SystemLanguage>(-1));
    // The device is still set to English, so -1 resolves to that. It differs from the traditional
    // Chinese in use before, hence the second change event.
    EXPECT_EQ(next.language(), SystemLanguage::English);
    EXPECT_EQ(next.langugePrefix(), "en");
    EXPECT_EQ(m_ChangeCount, 2);
}

TEST_F(I18MgrTest, SetLangCutsAtTheFirstUnderscoreAndLowersTheCase) {
    I18Mgr& mgr = I18Mgr::ResetInstance();
    // The code is cut at its first underscore, so "sr_Latn_RS" gives "sr". An underscore in first
    // place does not cut, because nothing would be left in front of it, and "_x" stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_Hans", "zh"}, {"PT", "pt"}, {"_x", "_x"}, {"sr_Latn_RS", "sr"}, {"", ""},
    };
    for (const auto& [code, prefix] : cases) {
        SCOPED_TRACE(code);
        mgr.SetLang(code);
        EXPECT_EQ(mgr.langugePrefix(), prefix);
    }
}

}  // namespace
}  // namespace Halvern
