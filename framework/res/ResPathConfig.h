#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Halvern {

// Where the resource core finds asset bundles and their index files, from the project's
// path configuration (ProjectPathConfig): the bundle folder under the downloaded-resource
// folder and under the built-in streaming assets, and the index file name. Names that come
// from an index become paths only here, after they are normalised and shown to stay inside
// the bundle folder; anything else is refused and logged. Static; main thread.
class ResPathConfig {
public:
    ResPathConfig() = delete;

    // The defaults of the path configuration, which the bundle tool writes to.
    static constexpr std::string_view kABRelativePath = "Assets/";
    static constexpr std::string_view kIndexFileName = "asset_bindle_config.bin";

    [[nodiscard]] static std::string abRelativePath();
    [[nodiscard]] static std::string abConfigfileName();

    // The downloaded copy of the bundle when it exists, else the built-in one.
    [[nodiscard]] static std::optional<std::string> AssetBundleName2Url(std::string_view name);
    // The bundle's place in the downloaded-resource folder.
    [[nodiscard]] static std::optional<std::string> AssetBundleName2ExterUrl(std::string_view name);
    // The url without every occurrence of the built-in bundle folder.
    [[nodiscard]] static std::string AssetBundleUrl2Name(std::string_view url);

    // The name, normalised, when it stays inside whatever folder it is joined to; nothing
    // (logged) otherwise.
    [[nodiscard]] static std::optional<std::string> NormaliseInside(std::string_view name);
};

}  // namespace Halvern
