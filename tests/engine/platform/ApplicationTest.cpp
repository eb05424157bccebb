/*
 * Checks the state the application keeps for the whole process: the choice of data folder, the
 * system language, the quit and URL records and the save at shutdown. Application is static, so
 * the fixture resets it before and after each test, and changed environment variables are restored
 * when the fixture is destroyed. The data folder is settled by its first use, so a test sets the
 * variables and calls Initialize before it asks for the path.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace {

using Engine::Application;
using Engine::LogCapture;
using Engine::LogKind;
using Engine::SystemLanguage;
using PlatformTest::TempFolder;

// Sets environment variables for one test and puts the old values back.
class EnvironmentGuard {
public:
    // Only the first call for a name saves the old value, so a variable set several times, as
    // LC_ALL is in the language test, goes back to what it held before the test. A variable that
    // did not exist is saved as nullopt and unset again.
    void Set(const char* name, const std::optional<std::string>& value) {
        if (!m_Saved.contains(name)) {
            const char* old = std::getenv(name);
            // Copied into a string, because the pointer from getenv may dangle after the next
            // setenv or unsetenv.
            m_Saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        Apply(name, value);
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value] : m_Saved) Apply(name.c_str(), value);
    }

private:
    static void Apply(const char* name, const std::optional<std::string>& value) {
        // The 1 makes setenv overwrite an existing value. An empty string still sets the variable;
        // only nullopt removes it.
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    std::map<std::string, std::optional<std::string>> m_Saved;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::LogSink::SetEcho(false);
        Application::ResetForTest();
    }
    void TearDown() override {
        Application::ResetForTest();
        Engine::LogSink::SetEcho(true);
    }
    TempFolder m_Root;
    // Declared after m_Root and so destroyed first: the variables stop naming the temp folder
    // before that object goes.
    EnvironmentGuard m_Env;
};

struct FolderCase {
    const char* name;
    std::vector<std::string> args;  // after the program name; "@" stands for the temp root
    std::optional<std::string> dataDirVariable;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::string expected;
};

// Replaces the first @ only; text without one, such as relative/xdg or an empty value, comes back
// unchanged.
std::string WithRoot(const std::string& text, const std::string& root) {
    std::string out = text;
    if (size_t at = out.find('@'); at != std::string::npos) out.replace(at, 1, root);
    return out;
}

TEST_F(ApplicationTest, PersistentFolderComesFromOptionThenEnvironmentThenUserDataFolder) {
    const FolderCase cases[] = {
        {"option beats everything", {"--data-dir", "@/opt"}, "@/env", "@/xdg", "@/home", "@/opt"},
        {"option with equals sign", {"--other", "--data-dir=@/eq"}, "@/env", std::nullopt, "@/home", "@/eq"},
        {"environment beats the user folder", {}, "@/env", "@/xdg", "@/home", "@/env"},
        {"empty environment value is not set", {}, "", "@/xdg", "@/home", "@/xdg/fenmark"},
        {"XDG data home", {}, std::nullopt, "@/xdg", "@/home", "@/xdg/fenmark"},
        {"relative XDG data home is ignored", {}, std::nullopt, "relative/xdg", "@/home", "@/home/.local/share/fenmark"},
        {"home folder", {}, std::nullopt, std::nullopt, "@/home", "@/home/.local/share/fenmark"},
        {"trailing slash and dots", {"--data-dir", "@/a/../b/"}, std::nullopt, std::nullopt, "@/home", "@/b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The path is fixed by its first use, so without this reset each later row would get the
        // folder of the first.
        Application::ResetForTest();
        auto rooted = [&](const std::optional<std::string>& v) {
            return v ? std::optional<std::string>(WithRoot(*v, m_Root.Path())) : std::nullopt;
        };
        m_Env.Set("FENMARK_DATA_DIR", rooted(c.dataDirVariable));
        m_Env.Set("XDG_DATA_HOME", rooted(c.xdgDataHome));
        m_Env.Set("HOME", rooted(c.home));
        std::vector<std::string> args{"fenmark"};
        for (const auto& a : c.args) args.push_back(WithRoot(a, m_Root.Path()));
        // The pointers are taken only when args is complete: a later push_back could move the
        // strings and leave them dangling.
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        Application::Initialize(static_cast<int>(argv.size()), argv.data());

        const std::string expected = WithRoot(c.expected, m_Root.Path());
        EXPECT_EQ(Application::GetPersistentDataPath(), expected);
        EXPECT_TRUE(std::filesystem::is_directory(expected));
    }
}

TEST_F(ApplicationTest, FolderIsFixedOnceUsedAndABadOptionIsReported) {
    m_Env.Set("FENMARK_DATA_DIR", m_Root.File("env"));
    LogCapture capture;
    const char* missingValue[] = {"fenmark", "--data-dir"};
    Application::Initialize(2, missingValue);
    EXPECT_TRUE(capture.Contains(LogKind::kError, "--data-dir needs a folder"));
    // The option without a value is passed over and the variable decides. This call also fixes the
    // folder for the rest of the test.
    EXPECT_EQ(Application::GetPersistentDataPath(), m_Root.File("env"));

    // Saves already went to the first folder; a late option must not split them.
    const std::string late = "--data-dir=" + m_Root.File("late");
    const char* lateArgs[] = {"fenmark", late.c_str()};
    Application::Initialize(2, lateArgs);
    EXPECT_TRUE(capture.Contains(LogKind::kWarning, "data folder already in use"));
    EXPECT_EQ(Application::GetPersistentDataPath(), m_Root.File("env"));
}

TEST_F(ApplicationTest, SystemLanguageFollowsLocaleVariablesUnlessOverridden) {
    // All three variables are set or cleared, so the locale of the machine cannot change the
    // result. LC_ALL later wins over LANG, which still says pt_BR.
    m_Env.Set("LC_ALL", std::nullopt);
    m_Env.Set("LC_MESSAGES", std::nullopt);
    m_Env.Set("LANG", "pt_BR.UTF-8");
    EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::Portuguese);
    m_Env.Set("LC_ALL", "zh_TW.UTF-8");
    EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::ChineseTraditional);
    Application::SetSystemLanguageForTest(SystemLanguage::Indonesian);
    EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::Indonesian);
    Application::SetSystemLanguageForTest(std::nullopt);
    m_Env.Set("LC_ALL", std::nullopt);
    m_Env.Set("LANG", std::nullopt);
    EXPECT_EQ(Application::GetSystemLanguage(), SystemLanguage::Unknown);
}

TEST_F(ApplicationTest, QuitAndOpenUrlAreRecordedNotCarriedOut) {
    LogCapture capture;
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    // Quit ran twice, yet the request is logged once.
    EXPECT_EQ(capture.Count(LogKind::kInfo), 1);

    Application::OpenURL("https://play.example.com/store/apps/details?id=com.fenmark.game");
    Application::OpenURL("mailto:help@example.com");
    ASSERT_EQ(Application::GetOpenedUrls().size(), 2u);
    EXPECT_EQ(Application::GetOpenedUrls()[1], "mailto:help@example.com");
    EXPECT_TRUE(capture.Contains("open URL https://play.example.com/store/apps/details?id=com.fenmark.game"));
}

TEST_F(ApplicationTest, ShutdownSavesPreferencesSetDuringTheRun) {
    Engine::Preferences::ResetForTest(m_Root.Path());
    Engine::Preferences::SetInt("music_state_key_1088", 0);
    Application::Shutdown();
    Engine::Preferences::ReloadForTest();
    // The default asked for is 1, so the 0 must come from what was set before Shutdown.
    EXPECT_EQ(Engine::Preferences::GetInt("music_state_key_1088", 1), 0);
    Engine::Preferences::ResetForTest({});
}

}  // namespace
