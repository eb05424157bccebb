#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Halvern {

class ConfigAsset;

// The project's path configuration asset: where the application configuration, the UI root
// and the tables are, and where the asset bundles and their index live. Loaded on first use
// from "Resources/Config/ProjectConfig", else from the default asset; when both are missing
// the built-in defaults below serve, so S() always has a configuration. Main thread.
class ProjectPathConfig {
public:
    static constexpr std::string_view PROJECT_CONFIG_PATH = "Resources/Config/ProjectConfig";
    static constexpr std::string_view DEFAULT_PROJECT_CONFIG_PATH = "Resources/Config/DefaultProjectConfig";
    static constexpr std::string_view DEFAULT_APP_CONFIG_PATH = "Resources/Config/DefaultAppConfig";
    static constexpr std::string_view DEFAULT_TABLE_EXPORT_PATH = "StreamingAssets/config";

    // --- instance
    [[nodiscard]] static const ProjectPathConfig& S();
    static void LoadInstance();
    // Forgets the loaded configuration; the next S() loads it again.
    static void Reset();

    // --- paths
    [[nodiscard]] const std::string& appConfigPath() const { return m_AppConfigPath; }
    [[nodiscard]] const std::string& uiRootPath() const { return m_UIRootPath; }
    [[nodiscard]] const std::string& abRelativePath() const { return m_ABRelativePath; }
    [[nodiscard]] const std::string& abConfigfileName() const { return m_ExportABConfigFile; }
    [[nodiscard]] const std::string& tableFolder() const { return m_TableFolder; }

    // --- path helpers
    // The path without its first 10 characters ("Resources/").
    [[nodiscard]] static std::string ResourcesPath2Path(std::string_view path);
    // The url without any streamingAssetsPath + abRelativePath in it.
    [[nodiscard]] static std::string AssetBundleUrl2Name(std::string_view url);
    // The downloaded bundle when it exists, else the built-in one.
    [[nodiscard]] static std::string AssetBundleName2Url(std::string_view name);
    // Where a downloaded bundle goes: persistentDataPath4Res + abRelativePath + name.
    [[nodiscard]] static std::string AssetBundleName2ExterUrl(std::string_view name);
    [[nodiscard]] static std::string exportRootFolder();     // "StreamingAssets/" + abRelativePath
    [[nodiscard]] static std::string absExportRootFolder();  // streamingAssetsPath + abRelativePath

    ProjectPathConfig() = default;
    // The fields the asset holds; the rest keep their defaults.
    explicit ProjectPathConfig(const ConfigAsset& asset);

private:
    std::string m_AppConfigPath = "Resources/Config/AppConfig";
    std::string m_UIRootPath = "Resources/UI/UIRoot";
    std::string m_ABRelativePath = "Assets/";
    std::string m_ExportABConfigFile = "asset_bindle_config.bin";
    std::string m_TableFolder = "config/";

    static std::unique_ptr<ProjectPathConfig> s_Instance;
};

}  // namespace Halvern
