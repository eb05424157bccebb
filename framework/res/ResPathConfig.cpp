#include "framework/res/ResPathConfig.h"

#include "framework/core/Log.h"
#include "framework/data/FilePath.h"

#include <filesystem>

namespace Halvern {

std::optional<std::string> ResPathConfig::CombineInside(std::string_view folder, std::string_view name) {
    if (!FilePath::CombineInside(folder, name)) {
        Log::e("Refused Res Path Outside Its Folder:{0}", name);
        return std::nullopt;
    }
    std::string base(folder);
    if (!base.empty() && base.back() != '/') base += '/';
    return base + std::filesystem::path(std::string(name)).lexically_normal().generic_string();
}

std::optional<std::string> ResPathConfig::AssetBundleName2Url(std::string_view name) {
    const std::optional<std::string> relative = CombineInside(kABRelativePath, name);
    if (!relative) return std::nullopt;
    return FilePath::GetResPathInPersistentOrStream(*relative);
}

std::optional<std::string> ResPathConfig::AssetBundleName2ExterUrl(std::string_view name) {
    return CombineInside(FilePath::persistentDataPath4Res() + std::string(kABRelativePath), name);
}

std::string ResPathConfig::AssetBundleUrl2Name(std::string_view url) {
    const std::string folder = FilePath::streamingAssetsPath() + std::string(kABRelativePath);
    std::string result(url);
    if (folder.empty()) return result;
    for (std::size_t at = result.find(folder); at != std::string::npos; at = result.find(folder, at)) {
        result.erase(at, folder.size());
    }
    return result;
}

}  // namespace Halvern
