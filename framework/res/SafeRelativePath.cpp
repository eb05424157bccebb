/*
 * Splits a name at its slashes, rebuilds it from the parts it keeps and puts the result under a
 * folder. Join leaves the decision to Normalise, and only Join logs a refusal.
 */
#include "framework/res/SafeRelativePath.h"

#include "framework/core/Log.h"
#include "framework/res/AssetDataCodec.h"

namespace Halvern {

std::optional<std::string> SafeRelativePath::Normalise(std::string_view name) {
    std::string text(name);
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    // Runs after the backslash swap, so "\a" counts as absolute too. A colon anywhere refuses the
    // name.
    if (text.empty() || text.front() == '/' || text.find(':') != std::string::npos) return std::nullopt;
    std::string result;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view part(text.data() + start, end - start);
        // Parts are never resolved against each other: "a/../b" is refused although it would stay
        // inside.
        if (part == "..") return std::nullopt;
        // "a\b/./c/" gives "a/b/c"; the empty part after the last slash is dropped here.
        if (!part.empty() && part != ".") {
            if (!result.empty()) result += '/';
            result += part;
        }
        start = end + 1;
    }
    // What is left must pass the same test as a bundle name of an index.
    if (result.empty() || !AssetDataCodec::IsSafeBundleName(result)) return std::nullopt;
    return result;
}

std::optional<std::string> SafeRelativePath::Join(const std::string& folder, std::string_view name, std::string_view what) {
    std::optional<std::string> safe = Normalise(name);
    if (!safe) {
        LOG_E("Refused {0} \"{1}\": it would leave {2}", what, name, folder);
        return std::nullopt;
    }
    if (folder.empty() || folder.back() == '/') return folder + *safe;
    return folder + "/" + *safe;
}

}  // namespace Halvern
