#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Halvern {

using Bytes = std::vector<std::uint8_t>;

// The first byte of every package sent to or from the game server. Only data and heartbeat
// packages are produced or handled.
enum class PackageType : std::uint8_t {
    PKG_DATA = 0,
    PKG_HANDSHAKE = 1,
    PKG_HANDSHAKE_ACK = 2,
    PKG_HEARTBEAT = 3,
    PKG_DATA_CLOSE = 4,
    PKG_KICK = 5,
};

// One package as read from a websocket frame.
struct Package {
    int type = 0;
    int length = 0;  // the body's length
    Bytes body;
};

// The outer level of the game server's wire format: a 4-byte header (type, then the body
// length as a big-endian 24-bit number) followed by the body. One package per frame.
class PackageProtocol {
public:
    static constexpr int HEADER_LENGTH = 4;

    [[nodiscard]] static Bytes encode(PackageType type, const Bytes& body);
    // The bare header with length 0 (a heartbeat).
    [[nodiscard]] static Bytes encode(PackageType type);
    // Nothing when the bytes are shorter than the header. The length bytes are not read: the
    // body is everything after the header.
    [[nodiscard]] static std::optional<Package> decode(const Bytes& bytes);
};

}  // namespace Halvern
