/*
 * Checks how the application's configuration is found, read and applied. S() loads once and keeps
 * the result: it takes the asset named by the path configuration, then the default asset, then
 * built-in values. InitAppConfig() also passes settings on to the log level and the save cipher,
 * which are shared by the whole process. A test that changes the files after a load must therefore
 * call Forget() before reading again, and one that changes the cipher's seeds resets them.
 */
#include "framework/data/AppConfig.h"

#include "framework/data/ConfigAsset.h"

#include "engine/package/PackageResourceProvider.h"
#include "tests/framework/data/ConfigFixture.h"

#include <gtest/gtest.h>

namespace Halvern {
namespace {

using Engine::LogKind;

// Enum fields come both as a name (m_ServerMode) and as a number (m_AppMode, where 1 reads as
// TestMode). The last field matches nothing in the configuration.
constexpr const char* kFullConfig = R"({
  "m_ServerIp": "10.0.0.2", "m_ServerPort": 7001, "m_ServerMode": "kRemote", "m_AppMode": 1,
  "m_DebugSetting": { "m_DumpPath": "/tmp/dump", "m_DumpToScreen": true, "m_DumpToFile": false },
  "m_LogLevel": "Error", "m_IsGuideActive": true, "m_IsResUpdateActive": true, "m_ResUpdateVersion": "1.2",
  "m_QuenmarAppKey": "key-1", "m_QuenmarChannelID": "ch-9", "m_WebsocketUri": "ws://10.0.0.2/ws",
  "m_CloudUtl": "https://cloud.example/t", "m_IsCloudLanguage": true, "m_IsCloudCashout": true,
  "m_SomethingNew": 12
})";

class AppConfigTest : public DataTest::ConfigFixture {};

TEST_F(AppConfigTest, EveryFieldComesFromTheAssetByName) {
    // An empty object leaves the asset path at its default without the log lines a missing file
    // could add, which the count at the end would catch.
    WriteResource("Config/ProjectConfig.txt", "{}");
    WriteResource("Config/AppConfig.txt", kFullConfig);
    const AppConfig& c = AppConfig::S();
    EXPECT_EQ(c.serverIp(), "10.0.0.2");
    EXPECT_EQ(c.serverPort(), 7001u);
    EXPECT_EQ(c.serverMode(), eServerMode::kRemote);
    EXPECT_EQ(c.appMode(), APP_MODE::TestMode);
    EXPECT_EQ(c.dumpPath(), "/tmp/dump");
    EXPECT_TRUE(c.dumpToScreen());
    EXPECT_FALSE(c.dumpToFile());
    EXPECT_EQ(c.logLevel(), LogLevel::Error);
    EXPECT_TRUE(c.isGuideActive());
    EXPECT_TRUE(c.isResUpdateActive());
    EXPECT_EQ(c.resUpdateVersion(), "1.2");
    EXPECT_EQ(c.QuenmarAppkey(), "key-1");
    EXPECT_EQ(c.QuenmarChannelID(), "ch-9");
    EXPECT_EQ(c.websocketUri(), "ws://10.0.0.2/ws");
    EXPECT_EQ(c.cloudUrl(), "https://cloud.example/t");
    EXPECT_TRUE(c.isCloudLanguage());
    EXPECT_TRUE(c.isCloudCashout());
    // Also shows that the unknown field m_SomethingNew is passed over without a warning.
    EXPECT_EQ(Log().Count(LogKind::kWarning) + Log().Count(LogKind::kError), 0);
}

// Whatever is missing or broken, S() gives a configuration to read, and the log says which.
TEST_F(AppConfigTest, MissingOrBrokenAssetsFallBackToTheDefaultThenToBuiltInValues) {
    struct Case {
        const char* name;
        const char* appConfig;      // nullptr: no file
        const char* defaultConfig;  // nullptr: no file
        const char* cloudUrl;       // what S() reads
        bool isWarned;              // "Not Find App Config, Will Use Default App Config."
        bool isDefaultMissing;      // "Not Find Default App Config File!"
        const char* otherError;     // nullptr: none
    };
    const Case cases[] = {
        {"asset", R"({"m_CloudUtl": "https://a"})", R"({"m_CloudUtl": "https://d"})", "https://a", false, false, nullptr},
        {"default asset", nullptr, R"({"m_CloudUtl": "https://d"})", "https://d", true, false, nullptr},
        {"neither", nullptr, nullptr, "", true, true, nullptr},
        {"broken asset", R"({"m_CloudUtl": )", R"({"m_CloudUtl": "https://d"})", "https://d", true, false, "is not valid JSON"},
        {"asset of another kind", R"(["m_CloudUtl"])", nullptr, "", true, true, "does not hold a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty folder; otherwise a file from the row before would stand
        // in for one that should be missing.
        std::filesystem::remove_all(DataFolder() + "/Resources/Config");
        if (c.appConfig) WriteResource("Config/AppConfig.txt", c.appConfig);
        if (c.defaultConfig) WriteResource("Config/DefaultAppConfig.txt", c.defaultConfig);
        // Without this, S() would return the configuration loaded for the previous row.
        Forget();
        Log().Clear();
        const AppConfig& config = AppConfig::S();
        EXPECT_EQ(config.cloudUrl(), c.cloudUrl);
        EXPECT_EQ(Log().Contains(LogKind::kWarning, "Not Find App Config, Will Use Default App Config."), c.isWarned);
        EXPECT_EQ(Log().Contains(LogKind::kError, "Not Find Default App Config File!"), c.isDefaultMissing);
        if (c.otherError) {
            EXPECT_TRUE(Log().Contains(LogKind::kError, c.otherError));
        }
        if (c.isDefaultMissing) {
            // The built-in values: everything off, the log level at its most.
            EXPECT_FALSE(config.isCloudLanguage());
            EXPECT_FALSE(config.isGuideActive());
            EXPECT_EQ(config.logLevel(), LogLevel::Max);
        }
        // The same address means that the second call did not load again.
        EXPECT_EQ(&AppConfig::S(), &config) << "loaded once";
    }
}

TEST_F(AppConfigTest, FieldsOfTheWrongTypeKeepTheirDefaultsAndSaySo) {
    // Each bad value fails in its own way: a negative number for an unsigned port, a name that is
    // no log level, a string for a bool, a number for a string and an array for an object. Only
    // m_WebsocketUri is valid.
    WriteResource("Config/AppConfig.txt",
                  R"({"m_ServerPort": -3, "m_LogLevel": "Loud", "m_IsGuideActive": "yes", "m_CloudUtl": 5,
                      "m_DebugSetting": [], "m_WebsocketUri": "ws://ok"})");
    const AppConfig& c = AppConfig::S();
    EXPECT_EQ(c.serverPort(), 0u);
    EXPECT_EQ(c.logLevel(), LogLevel::Max);
    EXPECT_FALSE(c.isGuideActive());
    EXPECT_EQ(c.cloudUrl(), "");
    // True is the default here: the array given for m_DebugSetting leaves the settings inside it
    // as they were.
    EXPECT_TRUE(c.dumpToFile());
    // The valid field comes last, so the bad ones before it did not end the reading.
    EXPECT_EQ(c.websocketUri(), "ws://ok");
    for (const char* field : {"m_ServerPort", "m_LogLevel", "m_IsGuideActive", "m_CloudUtl", "m_DebugSetting"}) {
        SCOPED_TRACE(field);
        // The warning names the asset by its resource path, without the file extension, followed
        // by the field.
        EXPECT_TRUE(Log().Contains(LogKind::kWarning, std::string("Resources/Config/AppConfig field ") + field));
    }
}

TEST_F(AppConfigTest, PathConfigurationNamesWhereTheAssetIs) {
    WriteResource("Config/ProjectConfig.txt", R"({"m_AppConfigPath": "Resources/Config/StagingAppConfig"})");
    WriteResource("Config/StagingAppConfig.txt", R"({"m_CloudUtl": "https://staging"})");
    // A usable asset at the default path as well, so that reading the staging address proves the
    // configured path was followed.
    WriteResource("Config/AppConfig.txt", R"({"m_CloudUtl": "https://live"})");
    EXPECT_EQ(AppConfig::S().cloudUrl(), "https://staging");
}

TEST_F(AppConfigTest, InitSetsTheLogLevelAndTheModeIsAPrivateCopy) {
    WriteResource("Config/AppConfig.txt", R"({"m_LogLevel": "Error", "m_AppMode": "ReleaseMode"})");
    // Log:: names the framework's log class, while Log() is the fixture's record of the lines
    // written. The level starts at Max so that the Error seen below must come from the asset.
    Log::SetLevel(LogLevel::Max);
    AppConfig::InitAppConfig();
    EXPECT_TRUE(Log().Contains(LogKind::kInfo, "Init[AppConfig]"));
    EXPECT_EQ(Log::GetLevel(), LogLevel::Error);
    Log().Clear();
    // A warning ranks below Error, so the new level must keep it out of the record.
    Log::w("quiet warning");
    EXPECT_FALSE(Log().Contains("quiet warning"));

    AppConfig::S().SetAppMode(APP_MODE::DebugMode);
    EXPECT_EQ(AppConfig::S().appMode(), APP_MODE::DebugMode);
    // Dropping the instance makes the next S() read the asset again. ReleaseMode comes back
    // because SetAppMode changed only the copy in memory.
    AppConfig::Reset();
    EXPECT_EQ(AppConfig::S().appMode(), APP_MODE::ReleaseMode);
}

// The save files' seeds are a setting: a configuration that names none keeps the defaults
// every existing save was written with; one that names a pair hands it to the save cipher,
// and a pair that cannot make a key is refused without touching the one in use.
TEST_F(AppConfigTest, InitHandsTheSaveSeedsToTheCipherAndKeepsTheDefaultsWithoutThem) {
    // The seeds outlive a configuration, so the test starts from the defaults and restores them at
    // the end for the tests that follow.
    SaveCipherSettings::ResetForTest();
    WriteResource("Config/AppConfig.txt", R"({"m_LogLevel": "Max"})");
    AppConfig::InitAppConfig();
    EXPECT_EQ(SaveCipherSettings::Current().keySeed, SaveCipherSettings::kDefaultKeySeed);
    EXPECT_EQ(SaveCipherSettings::Current().ivSeed, SaveCipherSettings::kDefaultIvSeed);

    Forget();
    WriteResource("Config/AppConfig.txt", R"({"m_SaveKeySeed": "otherkeyabc", "m_SaveIvSeed": "othervectab"})");
    AppConfig::InitAppConfig();
    EXPECT_EQ(SaveCipherSettings::Current().keySeed, "otherkeyabc");
    EXPECT_EQ(SaveCipherSettings::Current().ivSeed, "othervectab");
    for (const auto& line : Log().Lines()) {
        EXPECT_EQ(line.text.find("otherkeyabc"), std::string::npos) << "a seed reached the log";
    }

    Forget();
    // This step depends on the one before: the pair set there must still be in use once this one
    // has been refused.
    WriteResource("Config/AppConfig.txt", R"({"m_SaveKeySeed": "ab", "m_SaveIvSeed": "cd"})");
    AppConfig::InitAppConfig();
    EXPECT_EQ(SaveCipherSettings::Current().keySeed, "otherkeyabc");
    SaveCipherSettings::ResetForTest();
}

#ifdef FM_BUILD_PACKAGE
// The package the build made from data/ holds configuration assets the game can read.
TEST_F(AppConfigTest, TheBuildsPackageCarriesReadableConfiguration) {
    auto archive = Engine::ZipArchive::Open(FM_BUILD_PACKAGE);
    ASSERT_TRUE(archive);
    // The provider is replaced before Forget(), so that the loads below read from the package and
    // not from the fixture's folder.
    Engine::Resources::SetProvider(std::make_shared<Engine::PackageResourceProvider>(std::move(archive)));
    Forget();
    EXPECT_EQ(ProjectPathConfig::S().appConfigPath(), "Resources/Config/AppConfig");
    (void)AppConfig::S();
    for (const char* path : {"Resources/Config/ProjectConfig", "Resources/Config/DefaultProjectConfig",
                             "Resources/Config/AppConfig", "Resources/Config/DefaultAppConfig"}) {
        // The default assets are loaded directly because S() does not reach them while the main
        // ones can be read.
        SCOPED_TRACE(path);
        EXPECT_TRUE(ConfigAsset::Load(path));
    }
    // Covers the S() calls above too, so a field of the wrong type in the packaged configuration
    // also fails the test.
    EXPECT_EQ(Log().Count(LogKind::kWarning) + Log().Count(LogKind::kError), 0);
}
#endif

}  // namespace
}  // namespace Halvern
