#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tools {

// Packs the game's bundle sources into asset bundles and writes their index. Every folder
// data/bundles/<package>/<bundle>/ becomes the bundle "<package>/<bundle>.ab" (lower case)
// holding every file below it, each under its asset name: the file name without folder and
// suffix, in lower case ("Common/MsgBoxPanel.json" -> "msgboxpanel"). A "depends.txt" in the
// bundle folder lists, one per line, the bundles it needs; it is not packed. Output, under
// the output folder: "assets/Assets/<bundle name>" and, per package, its index
// "assets/Assets/<package>/asset_bindle_config.bin". The build time of a package is the
// newest modification time of its sources (seconds since 1970), so the same sources give
// the same bytes. Hidden files and editor backups stay out.
class BundleBuilder {
public:
    struct BundleSource {
        std::string name;                 // "ui/panels.ab"
        std::string folder;               // the source folder
        std::vector<std::string> files;   // relative to folder, sorted
        std::vector<std::string> depends;
    };

    // The bundles the source folder describes, sorted by name; empty when it has none.
    [[nodiscard]] static std::vector<BundleSource> Collect(const std::string& sourceFolder, std::string& error);
    // False, with the reason in error, when a bundle or index could not be written or two
    // assets of one package share a name.
    static bool Build(const std::string& sourceFolder, const std::string& outputFolder, std::string& error);
    // The asset name of a packed file.
    [[nodiscard]] static std::string AssetNameOf(const std::string& relativeFile);
    // The md5 of the bytes as 32 hexadecimal digits.
    [[nodiscard]] static std::string Md5Of(const std::vector<std::uint8_t>& bytes);
};

}  // namespace Tools
