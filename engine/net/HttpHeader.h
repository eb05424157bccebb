#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct HttpHeader;
using HttpHeaders = std::vector<HttpHeader>;

// One request header, sent as "name: value". Callers may pass text that came from outside
// (a configuration, a server), so a client sends only the headers that pass IsSendable: a
// line break would start a header (or a body) of its own. Value type; any thread.
struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;

    // A name that is not empty and holds no ':', and a name and value without CR, LF or NUL.
    [[nodiscard]] bool IsSendable() const;
    // The headers that may be sent, in their order; each refused one gets a warning naming the
    // header (its value is never written: it may be a token) and the URL.
    [[nodiscard]] static HttpHeaders Sendable(const HttpHeaders& headers, std::string_view url);
};

}  // namespace Engine
