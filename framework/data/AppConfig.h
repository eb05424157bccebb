#pragma once

#include "framework/core/DebugSetting.h"
#include "framework/core/Log.h"
#include "framework/data/SaveCipherSettings.h"

#include <memory>
#include <string>

namespace Halvern {

class ConfigAsset;

enum class eServerMode { kLocal = 0, kRemote = 1 };
enum class APP_MODE { DebugMode = 0, TestMode = 1, ReleaseMode = 2 };

// The application configuration asset: servers, modes, the log level, the tutorial guide,
// resource-update and cloud-table switches, the cloud base address, the websocket address
// and the publisher's ad-platform key and channel. Loaded on first use from the path the
// project path configuration names, else from "Resources/Config/DefaultAppConfig"; when
// both are missing the built-in defaults serve, so S() always has a configuration. The
// instance is a private copy: changing appMode never touches the asset. Main thread.
class AppConfig {
public:
    // --- instance
    [[nodiscard]] static AppConfig& S();
    static void LoadInstance();
    // Logs "Init[AppConfig]", sets the framework's log level and the save files' cipher seeds
    // from the configuration; the game's environment step calls it once at start-up, before
    // the first save file loads.
    static void InitAppConfig();
    // Forgets the loaded configuration (tests); the next S() loads it again.
    static void Reset();

    // --- servers and modes
    [[nodiscard]] const std::string& serverIp() const { return m_ServerIp; }
    [[nodiscard]] unsigned serverPort() const { return m_ServerPort; }
    [[nodiscard]] eServerMode serverMode() const { return m_ServerMode; }
    [[nodiscard]] APP_MODE appMode() const { return m_AppMode; }
    void SetAppMode(APP_MODE mode) { m_AppMode = mode; }
    void SetIsGuideActive(bool isActive) { m_IsGuideActive = isActive; }
    [[nodiscard]] const std::string& dumpPath() const { return m_DebugSetting.m_DumpPath; }
    [[nodiscard]] bool dumpToScreen() const { return m_DebugSetting.m_DumpToScreen; }
    [[nodiscard]] bool dumpToFile() const { return m_DebugSetting.m_DumpToFile; }
    [[nodiscard]] LogLevel logLevel() const { return m_LogLevel; }

    // --- switches
    [[nodiscard]] bool isGuideActive() const { return m_IsGuideActive; }
    [[nodiscard]] bool isResUpdateActive() const { return m_IsResUpdateActive; }
    [[nodiscard]] const std::string& resUpdateVersion() const { return m_ResUpdateVersion; }
    [[nodiscard]] bool isCloudLanguage() const { return m_IsCloudLanguage; }
    [[nodiscard]] bool isCloudCashout() const { return m_IsCloudCashout; }

    // --- addresses and keys
    [[nodiscard]] const std::string& QuenmarAppkey() const { return m_QuenmarAppKey; }
    [[nodiscard]] const std::string& QuenmarChannelID() const { return m_QuenmarChannelID; }
    [[nodiscard]] const std::string& websocketUri() const { return m_WebsocketUri; }
    [[nodiscard]] const std::string& cloudUrl() const { return m_CloudUtl; }
    // The seed texts of the save files' key and IV (never logged).
    [[nodiscard]] const SaveCipherSettings& saveCipher() const { return m_SaveCipher; }

    AppConfig() = default;
    // The fields the asset holds; the rest keep their defaults.
    explicit AppConfig(const ConfigAsset& asset);

private:
    std::string m_ServerIp;
    unsigned m_ServerPort = 0;
    eServerMode m_ServerMode = eServerMode::kLocal;
    APP_MODE m_AppMode = APP_MODE::DebugMode;
    DebugSetting m_DebugSetting;
    LogLevel m_LogLevel = LogLevel::Max;
    bool m_IsGuideActive = false;
    bool m_IsResUpdateActive = false;
    std::string m_ResUpdateVersion;
    std::string m_QuenmarAppKey;     // the publisher's ad-platform key
    std::string m_QuenmarChannelID;  // the publisher's ad-platform channel
    std::string m_WebsocketUri;
    std::string m_CloudUtl;          // cloud base address of the cloud tables
    bool m_IsCloudLanguage = false;
    bool m_IsCloudCashout = false;
    SaveCipherSettings m_SaveCipher;  // defaults unless the asset names its own pair

    static std::unique_ptr<AppConfig> s_Instance;
};

}  // namespace Halvern
