/*
 * Sorts request headers into those a client may send and those it drops with a warning, judging
 * each one alone and altering none.
 */
#include "engine/net/HttpHeader.h"

#include "engine/base/Log.h"

namespace Engine {
namespace {

// The explicit length of 3 keeps the NUL in the set; a plain literal would end before it.
bool HasLineBreak(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

// The name as it may appear in a log line: control characters would break the line.
std::string Printable(std::string_view text) {
    std::string out;
    // Without the cast, UTF-8 bytes would be negative where char is signed and turn into '?'.
    for (const char c : text) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return out;
}

}  // namespace

bool HttpHeader::IsSendable() const {
    return !name.empty() && name.find(':') == std::string::npos && !HasLineBreak(name) && !HasLineBreak(value);
}

HttpHeaders HttpHeader::Sendable(const HttpHeaders& headers, std::string_view url) {
    HttpHeaders sendable;
    sendable.reserve(headers.size());
    for (const HttpHeader& header : headers) {
        if (header.IsSendable()) {
            sendable.push_back(header);
            continue;
        }
        LOG_W("HTTP: request header \"{0}\" refused (empty name, ':' in the name, or a line break) for {1}",
            Printable(header.name), url);
    }
    return sendable;
}

}  // namespace Engine
