/*
 * Plain text cuts on paths, except GetFolderPath, which also asks the file system library for the
 * absolute form.
 */
#include "framework/data/PathHelper.h"

#include <filesystem>

namespace Halvern {

std::string PathHelper::FileNameWithoutSuffix(std::string_view name) {
    const size_t dot = name.rfind('.');
    // ".profile" stays whole, while "config/const.txt" gives "config/const".
    if (dot == std::string_view::npos || dot == 0) return std::string(name);
    return std::string(name.substr(0, dot));
}

std::string PathHelper::FullAssetPath2Name(std::string_view fullPath) {
    std::string name = FileNameWithoutSuffix(fullPath);
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos || slash == 0) return name;
    return name.substr(slash + 1);
}

std::string PathHelper::GetFolderPath(std::string_view filePath) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(filePath), ec);
    // Without an absolute form the path is used as given, so the result can then be relative.
    if (ec) full = std::filesystem::path(filePath);
    std::string folder = full.lexically_normal().parent_path().string();
    // A file directly under the root has the folder "/", which must not become "//".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace Halvern
