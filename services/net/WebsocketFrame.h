#pragma once

#include "services/net/PackageProtocol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Halvern {

// Websocket framing (RFC 6455): one frame written or read. Clients mask what they send,
// servers do not; the reader unmasks either.
struct WebsocketFrame {
    enum Opcode : std::uint8_t { kContinuation = 0x0, kText = 0x1, kBinary = 0x2, kClose = 0x8, kPing = 0x9, kPong = 0xA };
    // Frames larger than this are refused as a protocol error (a broken or hostile peer).
    static constexpr std::uint64_t kMaxPayload = 16u * 1024u * 1024u;

    bool fin = true;
    std::uint8_t opcode = kBinary;
    Bytes payload;

    // The frame's bytes; `mask` is the 4-byte masking key, or nothing for an unmasked frame.
    [[nodiscard]] static Bytes Encode(std::uint8_t opcode, const Bytes& payload, std::optional<std::uint32_t> mask,
                                      bool fin = true);
    // Reads one frame from the front of `buffer` and removes its bytes. Nothing while the
    // frame is incomplete; `error` is set (and nothing returned) for a frame that breaks the
    // framing rules.
    [[nodiscard]] static std::optional<WebsocketFrame> Parse(Bytes& buffer, std::string& error);

    // The value of Sec-WebSocket-Accept for a handshake key.
    [[nodiscard]] static std::string AcceptKey(std::string_view key);
};

}  // namespace Halvern
