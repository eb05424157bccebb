#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Halvern {

// Names that come from a download (archive entries, bundle names of a downloaded index)
// become file paths only through here: a name is normalised ('\' taken as '/', "." parts
// and repeated '/' dropped) and refused when it is empty, absolute, names a drive, climbs
// out with "..", or fails the index's bundle-name test. Stateless; any thread.
class SafeRelativePath {
public:
    SafeRelativePath() = delete;

    // The normalised name, or nothing when it could leave the folder it is put under.
    [[nodiscard]] static std::optional<std::string> Normalise(std::string_view name);
    // folder + the normalised name; nothing (logged as an error with `what`) when refused.
    [[nodiscard]] static std::optional<std::string> Join(const std::string& folder, std::string_view name,
                                                         std::string_view what);
};

}  // namespace Halvern
