#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Halvern {

// Where the resource core finds asset bundles and their index files: the bundle folder
// "Assets/" under the downloaded-resource folder and under the built-in streaming assets,
// and the index file name. Names that come from an index become paths only here, after they
// are normalised and shown to stay inside the bundle folder; anything else is refused and
// logged. Static; main thread.
class ResPathConfig {
public:
    ResPathConfig() = delete;

    static constexpr std::string_view kABRelativePath = "Assets/";
    static constexpr std::string_view kIndexFileName = "asset_bindle_config.bin";

    [[nodiscard]] static std::string abRelativePath() { return std::string(kABRelativePath); }
    [[nodiscard]] static std::string abConfigfileName() { return std::string(kIndexFileName); }

    // The downloaded copy of the bundle when it exists, else the built-in one.
    [[nodiscard]] static std::optional<std::string> AssetBundleName2Url(std::string_view name);
    // The bundle's place in the downloaded-resource folder.
    [[nodiscard]] static std::optional<std::string> AssetBundleName2ExterUrl(std::string_view name);
    // The url without every occurrence of the built-in bundle folder.
    [[nodiscard]] static std::string AssetBundleUrl2Name(std::string_view url);

    // folder + the normalised name when the name stays inside the folder; nothing (logged)
    // otherwise.
    [[nodiscard]] static std::optional<std::string> CombineInside(std::string_view folder, std::string_view name);
};

}  // namespace Halvern
