/*
 * Maps the service's JSON answer to a RemoteConfResponse, all or nothing. Take reads the keys one
 * by one, and the first wrong type stops the chain, so a half-filled response is dropped instead
 * of returned.
 */
#include "framework/data/RemoteConfResponse.h"

#include "framework/core/Log.h"

#include <nlohmann/json.hpp>

namespace Halvern {
namespace {

using Json = nlohmann::json;

// Reads one key when present; false for a value of another type.
template <class T>
bool Take(const Json& object, const char* key, T& out) {
    auto it = object.find(key);
    // An absent key and a JSON null both count as read and leave out untouched, which keeps its
    // default.
    if (it == object.end() || it->is_null()) return true;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
    } else {
        // The type is tested before get, which would throw on a mismatch.
        if (!it->is_string()) return false;
    }
    out = it->get<T>();
    return true;
}

}  // namespace

std::optional<RemoteConfResponse> RemoteConfResponse::FromJson(std::string_view text) {
    // The last argument turns parse exceptions off; broken text comes back as a discarded value
    // instead.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::e("RemoteConfResponse: the answer is not a JSON object");
        return std::nullopt;
    }
    RemoteConfResponse response;
    bool isRead = Take(root, "success", response.success) && Take(root, "msg", response.msg);
    if (auto data = root.find("data"); isRead && data != root.end() && !data->is_null()) {
        isRead = data->is_object() && Take(*data, "app", response.data.app) && Take(*data, "k", response.data.k) &&
                 Take(*data, "ns", response.data.ns) && Take(*data, "v", response.data.v);
    }
    if (!isRead) {
        Log::e("RemoteConfResponse: a key of the answer holds the wrong type");
        return std::nullopt;
    }
    return response;
}

}  // namespace Halvern
