#pragma once

#include "engine/net/IHttpClient.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The process-wide HTTP client: the libcurl client, made on first use, unless a test or tool
// installed another. Main thread.
class Http {
public:
    Http() = delete;

    [[nodiscard]] static IHttpClient& Client();
    // Installs a client (a test's fake); null goes back to the libcurl client. The previous
    // client is dropped here unless its owner keeps another reference.
    static void SetClient(std::shared_ptr<IHttpClient> client);
    // Stops the libcurl client's worker; the game's last step before it exits.
    static void Shutdown();

    // --- URLs
    // Text made safe to stand as one segment of a URL path: every byte but letters, digits
    // and "-._~" percent-encoded, and a segment of dots only ("." or "..") encoded as well,
    // so a value can neither add segments, climb out of its place, nor start a query.
    [[nodiscard]] static std::string EscapePathSegment(std::string_view text);
};

}  // namespace Engine
