#pragma once

#include <string>
#include <string_view>

namespace Halvern {

// Cuts names out of paths ("config/const.txt" gives the name "const"). Stateless; any thread.
class PathHelper {
public:
    PathHelper() = delete;

    // The text before its last "." when that "." is not the first character; else unchanged.
    [[nodiscard]] static std::string FileNameWithoutSuffix(std::string_view name);
    // The suffix removed, then the text after the last "/" when that "/" is not the first character.
    [[nodiscard]] static std::string FullAssetPath2Name(std::string_view fullPath);
    // The absolute path of the file's folder, with a "/" at the end.
    [[nodiscard]] static std::string GetFolderPath(std::string_view filePath);
};

}  // namespace Halvern
