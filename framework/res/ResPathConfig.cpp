/*
 * Forwards path questions to ProjectPathConfig, putting a check in front of the two lookups that
 * turn a bundle name into a path. Both lookups go through NormaliseInside and hand back an empty
 * optional when it refuses the name.
 */
#include "framework/res/ResPathConfig.h"

#include "framework/core/Log.h"
#include "framework/data/FilePath.h"
#include "framework/data/ProjectPathConfig.h"

#include <filesystem>

namespace Halvern {

std::string ResPathConfig::abRelativePath() { return ProjectPathConfig::S().abRelativePath(); }

std::string ResPathConfig::abConfigfileName() { return ProjectPathConfig::S().abConfigfileName(); }

std::optional<std::string> ResPathConfig::NormaliseInside(std::string_view name) {
    // The empty base makes this a test of the name alone; the combined path is not used.
    if (!FilePath::CombineInside("", name)) {
        Log::e("Refused Res Path Outside Its Folder:{0}", name);
        return std::nullopt;
    }
    // Purely textual, the disk is not read: "a/./b/../c" becomes "a/c".
    return std::filesystem::path(std::string(name)).lexically_normal().generic_string();
}

std::optional<std::string> ResPathConfig::AssetBundleName2Url(std::string_view name) {
    const std::optional<std::string> inside = NormaliseInside(name);
    if (!inside) return std::nullopt;
    return ProjectPathConfig::AssetBundleName2Url(*inside);
}

std::optional<std::string> ResPathConfig::AssetBundleName2ExterUrl(std::string_view name) {
    const std::optional<std::string> inside = NormaliseInside(name);
    if (!inside) return std::nullopt;
    return ProjectPathConfig::AssetBundleName2ExterUrl(*inside);
}

std::string ResPathConfig::AssetBundleUrl2Name(std::string_view url) { return ProjectPathConfig::AssetBundleUrl2Name(url); }

}  // namespace Halvern
