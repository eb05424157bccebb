/*
 * Holds one shared configuration object, filled from a JSON asset on demand. S() loads it on the
 * first call; LoadInstance() tries the project's own path, then the default path, then a
 * default-constructed object, so S() can dereference the pointer without a check. A field that is
 * absent or of the wrong type leaves its member untouched, which is why the member initialisers in
 * the class act as the defaults.
 */
#include "framework/data/AppConfig.h"

#include "framework/data/ConfigAsset.h"
#include "framework/data/ProjectPathConfig.h"

namespace Halvern {

std::unique_ptr<AppConfig> AppConfig::s_Instance;

namespace {

// The current value of out goes in as an int and is written back only on success, so a missing or
// unknown entry keeps the default. A name's position becomes the enum value, so the names must
// stand in the enum's numeric order from 0: "TestMode" is at index 1 and gives APP_MODE::TestMode.
template <class E>
void ReadEnum(const ConfigAsset& asset, std::string_view field, std::initializer_list<std::string_view> names, E& out) {
    int value = static_cast<int>(out);
    if (asset.ReadChoice(field, names, value)) out = static_cast<E>(value);
}

}  // namespace

AppConfig::AppConfig(const ConfigAsset& asset) {
    asset.Read("m_ServerIp", m_ServerIp);
    asset.Read("m_ServerPort", m_ServerPort);
    ReadEnum(asset, "m_ServerMode", {"kLocal", "kRemote"}, m_ServerMode);
    ReadEnum(asset, "m_AppMode", {"DebugMode", "TestMode", "ReleaseMode"}, m_AppMode);
    if (std::optional<ConfigAsset> debug = asset.Object("m_DebugSetting")) {
        debug->Read("m_DumpPath", m_DebugSetting.m_DumpPath);
        debug->Read("m_DumpToScreen", m_DebugSetting.m_DumpToScreen);
        debug->Read("m_DumpToFile", m_DebugSetting.m_DumpToFile);
    }
    ReadEnum(asset, "m_LogLevel", {"None", "Exception", "Error", "Warning", "Normal", "Max"}, m_LogLevel);
    asset.Read("m_IsGuideActive", m_IsGuideActive);
    asset.Read("m_IsResUpdateActive", m_IsResUpdateActive);
    asset.Read("m_ResUpdateVersion", m_ResUpdateVersion);
    asset.Read("m_QuenmarAppKey", m_QuenmarAppKey);
    asset.Read("m_QuenmarChannelID", m_QuenmarChannelID);
    asset.Read("m_WebsocketUri", m_WebsocketUri);
    asset.Read("m_CloudUtl", m_CloudUtl);
    asset.Read("m_IsCloudLanguage", m_IsCloudLanguage);
    asset.Read("m_IsCloudCashout", m_IsCloudCashout);
    asset.Read("m_SaveKeySeed", m_SaveCipher.keySeed);
    asset.Read("m_SaveIvSeed", m_SaveCipher.ivSeed);
}

AppConfig& AppConfig::S() {
    if (!s_Instance) LoadInstance();
    return *s_Instance;
}

// Replaces any instance already there, so references taken from S() before a second call are no
// longer valid.
void AppConfig::LoadInstance() {
    std::optional<ConfigAsset> asset = ConfigAsset::Load(ProjectPathConfig::S().appConfigPath());
    if (!asset) {
        Log::w("Not Find App Config, Will Use Default App Config.");
        asset = ConfigAsset::Load(ProjectPathConfig::DEFAULT_APP_CONFIG_PATH);
    }
    if (!asset) {
        // Callers such as the cloud tables and the guide read it at once: the built-in
        // defaults (everything switched off, no addresses) serve instead of nothing.
        Log::e("Not Find Default App Config File!");
        s_Instance = std::make_unique<AppConfig>();
        return;
    }
    s_Instance = std::make_unique<AppConfig>(*asset);
}

void AppConfig::InitAppConfig() {
    Log::i("Init[{0}]", "AppConfig");
    Log::SetLevel(S().m_LogLevel);
    // A pair that cannot make a key is refused there, and the defaults stay.
    SaveCipherSettings::SetCurrent(S().m_SaveCipher);
}

void AppConfig::Reset() { s_Instance.reset(); }

}  // namespace Halvern
