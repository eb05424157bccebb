/*
 * Packs and unpacks the binary messages exchanged with the server. Both encode calls differ only
 * in the kind they pass to Encode, which writes a small header followed by the payload. decode
 * reverses this and also builds the text route from the header's fields. Numbers of several bytes
 * are stored highest byte first, in the header as in the helpers.
 */
#include "services/net/MessageProtocol.h"

#include <array>

namespace Halvern {

namespace {
constexpr std::array<char, 5> kKindLetters = {'F', 'S', 'C', 'N', 'P'};
constexpr char kHex[] = "0123456789ABCDEF";
}  // namespace

std::optional<Bytes> MessageProtocol::encode(unsigned mid, unsigned flag, unsigned mainid, unsigned subid,
                                             const Bytes& data) {
    return Encode(kRequestKind, mid, flag, mainid, subid, data);
}

std::optional<Bytes> MessageProtocol::encodeNotify(unsigned mid, unsigned flag, unsigned mainid, unsigned subid,
                                                   const Bytes& data) {
    return Encode(kNotifyKind, mid, flag, mainid, subid, data);
}

std::optional<Bytes> MessageProtocol::Encode(int kind, unsigned mid, unsigned flag, unsigned mainid, unsigned subid,
                                             const Bytes& data) {
    // These two ids have one byte each, so 256 would go out as 0. The flag and sub id are not
    // refused but cut to their low 4 and 16 bits.
    if (mid > 0xFF || mainid > 0xFF) return std::nullopt;  // overflow: the caller logs it
    Bytes out;
    out.reserve(HEADER_LENGTH + data.size());
    out.push_back(static_cast<std::uint8_t>(mid));
    // Kind and flag share a byte: kind 2 with flag 1 gives 0x21, which decode splits again with a
    // shift and a mask.
    out.push_back(static_cast<std::uint8_t>((kind << 4) | (flag & 0x0F)));
    out.push_back(static_cast<std::uint8_t>(mainid));
    out.push_back(static_cast<std::uint8_t>((subid >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(subid & 0xFF));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::optional<Message> MessageProtocol::decode(const Bytes& bytes) {
    // A message of just the header passes and decodes with empty data.
    if (bytes.size() < static_cast<std::size_t>(HEADER_LENGTH)) return std::nullopt;
    const int kind = bytes[1] >> 4;
    // Four bits can hold 0 to 15 but only 0 to 4 have a letter; the check keeps the lookup below
    // inside the table.
    if (kind >= static_cast<int>(kKindLetters.size())) return std::nullopt;
    Message message;
    message.type = kind;
    message.mid = bytes[0];
    message.flag = bytes[1] & 0x0F;
    message.mainid = bytes[2];
    message.subid = readShort(3, bytes);
    // Letter, flag in decimal (one digit or more), main id as 2 and sub id as 4 hex digits.
    std::string route(1, kKindLetters[static_cast<std::size_t>(kind)]);
    // Kind 2, flag 12, main id 10 and sub id 258 give "C120A0102"; a two-digit flag makes the
    // route one character longer.
    route += std::to_string(message.flag);
    route += kHex[message.mainid >> 4];
    route += kHex[message.mainid & 0xF];
    // Takes the highest digit first: 0x0102 yields 0, 1, 0, 2 at shifts 12, 8, 4 and 0.
    for (int shift = 12; shift >= 0; shift -= 4) route += kHex[(message.subid >> shift) & 0xF];
    message.route = std::move(route);
    message.data.assign(bytes.begin() + HEADER_LENGTH, bytes.end());
    return message;
}

void MessageProtocol::writeInt(std::uint32_t value, std::size_t offset, Bytes& bytes) {
    // Grows the buffer when needed and never shortens it, so a value can also be written over the
    // middle of a message.
    if (bytes.size() < offset + 4) bytes.resize(offset + 4);
    // The shifts run 24, 16, 8, 0, so 0x01020304 is stored as 01 02 03 04.
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

void MessageProtocol::writeShort(std::uint16_t value, std::size_t offset, Bytes& bytes) {
    if (bytes.size() < offset + 2) bytes.resize(offset + 2);
    bytes[offset] = static_cast<std::uint8_t>(value >> 8);
    bytes[offset + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

std::uint16_t MessageProtocol::readShort(std::size_t offset, const Bytes& bytes) {
    // Too short a buffer reads as 0, which a caller cannot tell from a stored 0.
    if (bytes.size() < offset + 2) return 0;
    return static_cast<std::uint16_t>((bytes[offset] << 8) | bytes[offset + 1]);
}

void MessageProtocol::writeBytes(const Bytes& source, std::size_t offset, Bytes& target) {
    // Makes room before the copy, since std::copy overwrites existing bytes and does not extend
    // the target.
    if (target.size() < offset + source.size()) target.resize(offset + source.size());
    std::copy(source.begin(), source.end(), target.begin() + static_cast<std::ptrdiff_t>(offset));
}

}  // namespace Halvern
