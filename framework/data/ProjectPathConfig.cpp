/*
 * Holds one lazily loaded set of paths and joins its abRelativePath with the storage roots from
 * FilePath to name asset bundles. The bundle helpers go through S(), so whichever is called first
 * can trigger the load. A reference taken from S() ends its life at Reset or at another
 * LoadInstance, since both replace the object s_Instance owns.
 */
#include "framework/data/ProjectPathConfig.h"

#include "engine/base/StringUtil.h"
#include "framework/core/Log.h"
#include "framework/data/ConfigAsset.h"
#include "framework/data/FilePath.h"

namespace Halvern {

std::unique_ptr<ProjectPathConfig> ProjectPathConfig::s_Instance;

ProjectPathConfig::ProjectPathConfig(const ConfigAsset& asset) {
    // The in-class defaults are already in place when these reads run, so a field the asset lacks
    // keeps its default. The texts are the asset's field names and have to match it exactly.
    asset.Read("m_AppConfigPath", m_AppConfigPath);
    asset.Read("m_UIRootPath", m_UIRootPath);
    asset.Read("m_ABRelativePath", m_ABRelativePath);
    asset.Read("m_ExportABConfigFile", m_ExportABConfigFile);
    asset.Read("m_TableFolder", m_TableFolder);
}

const ProjectPathConfig& ProjectPathConfig::S() {
    if (!s_Instance) LoadInstance();
    return *s_Instance;
}

void ProjectPathConfig::LoadInstance() {
    std::optional<ConfigAsset> asset = ConfigAsset::Load(PROJECT_CONFIG_PATH);
    if (!asset) {
        Log::w("Not Find Project Config File, Try Load Default Config.");
        asset = ConfigAsset::Load(DEFAULT_PROJECT_CONFIG_PATH);
    }
    if (!asset) {
        // Every path user would have nothing to read: the built-in defaults serve instead.
        Log::e("Not Find Default Project Config File!");
        s_Instance = std::make_unique<ProjectPathConfig>();
        return;
    }
    s_Instance = std::make_unique<ProjectPathConfig>(*asset);
}

void ProjectPathConfig::Reset() { s_Instance.reset(); }

std::string ProjectPathConfig::ResourcesPath2Path(std::string_view path) {
    constexpr size_t kPrefixLength = 10;  // "Resources/"
    // The prefix is counted, not compared: "Resources/UI/UIRoot" gives "UI/UIRoot", and a path of
    // 10 characters or fewer gives an empty text.
    return path.size() <= kPrefixLength ? std::string() : std::string(path.substr(kPrefixLength));
}

std::string ProjectPathConfig::AssetBundleUrl2Name(std::string_view url) {
    return Engine::Replace(url, FilePath::streamingAssetsPath() + S().abRelativePath(), "");
}

std::string ProjectPathConfig::AssetBundleName2Url(std::string_view name) {
    // The parts are joined without a separator, so abRelativePath has to end with "/", as the
    // default does: "Assets/" and "ui" give "Assets/ui".
    return FilePath::GetResPathInPersistentOrStream(S().abRelativePath() + std::string(name));
}

std::string ProjectPathConfig::AssetBundleName2ExterUrl(std::string_view name) {
    return FilePath::persistentDataPath4Res() + S().abRelativePath() + std::string(name);
}

std::string ProjectPathConfig::exportRootFolder() { return "StreamingAssets/" + S().abRelativePath(); }

std::string ProjectPathConfig::absExportRootFolder() { return FilePath::streamingAssetsPath() + S().abRelativePath(); }

}  // namespace Halvern
