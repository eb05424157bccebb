#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Halvern {

// One entry of the remote key-value service.
struct RemoteConfData {
    std::string app;  // application the entry belongs to
    std::string k;    // key
    std::string ns;   // namespace of the key
    std::string v;    // value
};

// The remote key-value service's answer, read from its JSON (keys "success", "msg", "data"
// with "app", "k", "ns", "v"). Missing keys keep their defaults. Value type; any thread.
struct RemoteConfResponse {
    bool success = false;
    std::string msg;
    RemoteConfData data;

    // Nothing (logged) when the text is not a JSON object or a key holds the wrong type.
    [[nodiscard]] static std::optional<RemoteConfResponse> FromJson(std::string_view text);
    // The service found the entry and it has a value: the only case a caller uses v.
    [[nodiscard]] bool HasValue() const { return success && !data.v.empty(); }
};

}  // namespace Halvern
