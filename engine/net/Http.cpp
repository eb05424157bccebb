/*
 * Keeps the process's HTTP clients behind one lock and escapes text for URL paths. An installed
 * client goes before the standard one, which is made only when a client is asked for and none is
 * installed, and which stays alive while another stands in for it.
 */
#include "engine/net/Http.h"

#include "engine/net/CurlHttpClient.h"

#include <mutex>

namespace Engine {
namespace {

struct HttpState {
    std::mutex lock;
    std::shared_ptr<IHttpClient> installed;
    std::shared_ptr<IHttpClient> standard;  // the libcurl client, once made
};

HttpState& State() {
    static auto* state = new HttpState();  // never destroyed: the worker must not be torn down by exit
    return *state;
}

}  // namespace

// The reference doesn't keep the client alive: SetClient or Shutdown may drop it, so ask again
// rather than store it.
IHttpClient& Http::Client() {
    HttpState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    if (state.installed) return *state.installed;
    if (!state.standard) state.standard = std::make_shared<CurlHttpClient>();
    return *state.standard;
}

void Http::SetClient(std::shared_ptr<IHttpClient> client) {
    std::shared_ptr<IHttpClient> previous;
    {
        std::lock_guard<std::mutex> lock(State().lock);
        previous = std::move(State().installed);
        State().installed = std::move(client);
    }
    // Dropped outside the lock: a client's destructor may wait for its worker.
}

std::string Http::EscapePathSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const bool isDotsOnly = !text.empty() && text.find_first_not_of('.') == std::string_view::npos;
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so a byte of 0x80 or more shifts to a table index of 8 to 15 and not to a
        // negative one.
        const auto byte = static_cast<unsigned char>(c);
        const bool isUnreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                  (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '~' ||
                                  (byte == '.' && !isDotsOnly);
        if (isUnreserved) {
            out += c;
        } else {
            out += '%';
            // High half first: a space, 0x20, becomes "%20", and ".." becomes "%2E%2E".
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

void Http::Shutdown() {
    std::shared_ptr<IHttpClient> standard;
    {
        std::lock_guard<std::mutex> lock(State().lock);
        // Moved out so that the destructor runs after the lock is released; a later Client() call
        // would make a new one.
        standard = std::move(State().standard);
    }
}

}  // namespace Engine
