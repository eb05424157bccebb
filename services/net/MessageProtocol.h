#pragma once

#include "services/net/PackageProtocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Halvern {

// One message of the game server's protocol, as decoded from a data package's body.
struct Message {
    int type = 0;          // the message kind: 2 a request, 3 a notify
    std::string route;     // letter, flag digit, main id (2 hex digits), sub id (4 hex digits)
    unsigned mid = 0;
    unsigned flag = 0;
    unsigned mainid = 0;
    unsigned subid = 0;
    Bytes data;
};

// The inner level of the wire format: a 5-byte header (message id; kind in the high nibble
// and flag in the low one; main id; big-endian 16-bit sub id) followed by the data. Plain
// functions of bytes, without dependencies, any thread.
class MessageProtocol {
public:
    static constexpr int HEADER_LENGTH = 5;
    static constexpr int kRequestKind = 2;
    static constexpr int kNotifyKind = 3;

    // --- messages: nothing (an overflow) when the message id or main id does not fit in a byte
    [[nodiscard]] static std::optional<Bytes> encode(unsigned mid, unsigned flag, unsigned mainid, unsigned subid,
                                                     const Bytes& data);
    [[nodiscard]] static std::optional<Bytes> encodeNotify(unsigned mid, unsigned flag, unsigned mainid, unsigned subid,
                                                           const Bytes& data);
    // Nothing when shorter than the header or when the kind is above 4.
    [[nodiscard]] static std::optional<Message> decode(const Bytes& bytes);

    // --- byte routines (big-endian; the buffer grows to fit)
    static void writeInt(std::uint32_t value, std::size_t offset, Bytes& bytes);
    static void writeShort(std::uint16_t value, std::size_t offset, Bytes& bytes);
    // 0 when the two bytes are not there.
    [[nodiscard]] static std::uint16_t readShort(std::size_t offset, const Bytes& bytes);
    [[nodiscard]] static int byteLength(std::string_view text) { return static_cast<int>(text.size()); }
    static void writeBytes(const Bytes& source, std::size_t offset, Bytes& target);

    // Route tables of the server's named routes; nothing fills or reads them.
    static inline std::map<std::string, int> dict;
    static inline std::map<int, std::string> abbrs;
    static inline std::map<std::string, std::string> reqMap;

private:
    static std::optional<Bytes> Encode(int kind, unsigned mid, unsigned flag, unsigned mainid, unsigned subid,
                                       const Bytes& data);
};

}  // namespace Halvern
