#pragma once

#include "framework/core/Run.h"
#include "framework/core/TSingleton.h"
#include "framework/data/TDAppConfigTable.h"
#include "framework/res/IDownloadTask.h"
#include "framework/res/IRes.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

class ResLoader;

// Refreshes the configuration files ("app_config.txt", "remote_config.txt", "ad_config.txt"
// and any extra names) from the configuration server into "config/" of the downloaded-resource
// folder, at most once every 3 hours, then re-reads the remote-config and ad-config tables and
// lets the ads service re-read its data. A file replaces the one on disk only when it is a
// table that parses completely. Runs as a chain of two steps (download, then a 9 s settle
// wait) and tells its listener once at the end. Main thread only.
class RemoteConfigMgr : public TSingleton<RemoteConfigMgr> {
public:
    static constexpr std::string_view KEY_LAST_UPDATE_TIME = "k_lpt123";
    static constexpr std::int64_t kUpdateIntervalSeconds = 10800;

    ~RemoteConfigMgr() override;

    // --- chain
    void StartChecker(Run<> listener);
    void AddExtendConfig(const std::string& name);
    // True without a stored moment or when more than 3 hours have passed since it.
    [[nodiscard]] bool CheckNeedUpdateConfigFile() const;
    void DownloadRemoteConfigFile();

    // --- versions
    // The running app's entry of the app-config table names a newer version than the app's own.
    [[nodiscard]] bool CheckAppHasNewVersion() const;
    // Compares dot-separated versions number by number, as integers (1.10 > 1.9; missing
    // parts count as 0). -1, 0 or 1; a text that is not a version (empty, a part that is not
    // a number) sorts below every version.
    [[nodiscard]] static int CompareVersion(std::string_view a, std::string_view b);
    // The version as one number (1.2.3 -> 1.0203); 0 for a text that is not a version. Kept
    // for displays; comparisons use CompareVersion.
    [[nodiscard]] static float SafetyParseFloat(std::string_view value);

    // --- store
    // Opens the app's download address, or its store page when it has none.
    static void OpenAppDownloadUrl(const TDAppConfigTable::ConfigHandler* entry);
    void CheckFirebaseADConfig() {}

    // --- addresses and checks (public for the tests)
    // <server>/<bundle id>[/<resource version>]/<path>
    [[nodiscard]] static std::string GetAssetUrl(const std::string& path);
    // Accepts bytes that start with "ID" and, for a known table file, parse as that table
    // without a fault.
    [[nodiscard]] static bool ConfigFileValidChecker(const std::string& fileName, std::span<const std::uint8_t> bytes);

    [[nodiscard]] int checkIndex() const { return m_CheckIndex; }
    [[nodiscard]] bool isDownloadRemoteSuccess() const { return m_IsDownloadRemoteSuccess; }

private:
    friend class TSingleton<RemoteConfigMgr>;
    RemoteConfigMgr() = default;

    void Init();
    void FinishStep();
    void UpdateConfigFile();
    void UpdateRemoteAdConfig();
    void OnConfigFileDownloadResult(bool result, IRes* res);
    void OnConfigDownloadFinish();
    static void AskAnalytics();

    std::array<void (RemoteConfigMgr::*)(), 2> m_CheckFuns{};
    int m_CheckIndex = 0;
    std::string m_RelativePath = "config/";
    std::unique_ptr<ResLoader> m_ResLoader;
    Run<> m_Listener;
    std::unique_ptr<std::vector<std::string>> m_ExtendConfigs;
    bool m_HasInit = false;
    bool m_IsDownloadRemoteSuccess = true;
    int m_WaitTimerId = -1;
};

}  // namespace Halvern
