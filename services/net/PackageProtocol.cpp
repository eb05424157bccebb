/*
 * Puts the type and length header in front of a body and strips it again; each call works on a
 * whole buffer and keeps no state.
 */
#include "services/net/PackageProtocol.h"

namespace Halvern {

Bytes PackageProtocol::encode(PackageType type, const Bytes& body) {
    const std::size_t length = body.size();
    Bytes out;
    out.reserve(HEADER_LENGTH + length);
    out.push_back(static_cast<std::uint8_t>(type));
    // Three length bytes, highest first: a body of 300 bytes is 0x00012C, so 00 01 2C goes out.
    out.push_back(static_cast<std::uint8_t>((length >> 16) & 0xFF));
    out.push_back(static_cast<std::uint8_t>((length >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(length & 0xFF));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes PackageProtocol::encode(PackageType type) { return encode(type, Bytes{}); }

std::optional<Package> PackageProtocol::decode(const Bytes& bytes) {
    // A buffer of exactly the header's size passes and gives an empty body.
    if (bytes.size() < static_cast<std::size_t>(HEADER_LENGTH)) return std::nullopt;
    Package package;
    package.type = bytes[0];
    package.body.assign(bytes.begin() + HEADER_LENGTH, bytes.end());
    package.length = static_cast<int>(package.body.size());
    return package;
}

}  // namespace Halvern
