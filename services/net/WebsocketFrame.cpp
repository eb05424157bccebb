/*
 * Turns payloads into websocket frames and back, and computes the handshake's accept value.
 * Parsing works on a growing buffer: the caller appends what it has received and calls again until
 * a whole frame is there, and only then are bytes taken out. No state is kept between calls
 * besides that buffer.
 */
#include "services/net/WebsocketFrame.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace Halvern {

Bytes WebsocketFrame::Encode(std::uint8_t opcode, const Bytes& payload, std::optional<std::uint32_t> mask, bool fin) {
    Bytes out;
    // 14 is the longest header: 2 fixed bytes, 8 of extended length and 4 of mask.
    out.reserve(payload.size() + 14);
    out.push_back(static_cast<std::uint8_t>((fin ? 0x80 : 0x00) | (opcode & 0x0F)));
    const std::uint8_t maskBit = mask ? 0x80 : 0x00;
    const std::uint64_t size = payload.size();
    // The shortest length form is used: 125 is written as 7D, 126 as 7E 00 7E, and 65536 as 7F
    // with eight length bytes. The mask bit shares the first of these bytes.
    if (size < 126) {
        out.push_back(static_cast<std::uint8_t>(maskBit | size));
    } else if (size <= 0xFFFF) {
        out.push_back(maskBit | 126);
        out.push_back(static_cast<std::uint8_t>(size >> 8));
        out.push_back(static_cast<std::uint8_t>(size & 0xFF));
    } else {
        out.push_back(maskBit | 127);
        for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>((size >> shift) & 0xFF));
    }
    if (!mask) {
        out.insert(out.end(), payload.begin(), payload.end());
        return out;
    }
    const std::uint8_t key[4] = {static_cast<std::uint8_t>(*mask >> 24), static_cast<std::uint8_t>(*mask >> 16),
                                 static_cast<std::uint8_t>(*mask >> 8), static_cast<std::uint8_t>(*mask)};
    out.insert(out.end(), key, key + 4);
    for (std::size_t i = 0; i < payload.size(); ++i) out.push_back(payload[i] ^ key[i % 4]);
    return out;
}

std::optional<WebsocketFrame> WebsocketFrame::Parse(Bytes& buffer, std::string& error) {
    if (buffer.size() < 2) return std::nullopt;
    WebsocketFrame frame;
    frame.fin = (buffer[0] & 0x80) != 0;
    frame.opcode = buffer[0] & 0x0F;
    if ((buffer[0] & 0x70) != 0) {
        error = "reserved bits set";
        return std::nullopt;
    }
    const bool masked = (buffer[1] & 0x80) != 0;
    std::uint64_t size = buffer[1] & 0x7F;
    std::size_t at = 2;
    if (size == 126 || size == 127) {
        const std::size_t width = size == 126 ? 2 : 8;
        // Too few bytes yet; the buffer is untouched, so the next call starts again at the same
        // header.
        if (buffer.size() < at + width) return std::nullopt;
        size = 0;
        for (std::size_t i = 0; i < width; ++i) size = (size << 8) | buffer[at + i];
        at += width;
    }
    // Checked before waiting for the payload, so an oversized frame is refused from its header
    // alone and the sums below stay small.
    if (size > kMaxPayload) {
        error = "frame too large";
        return std::nullopt;
    }
    // Opcodes from 8 up are control frames, which may be neither fragmented nor longer than 125
    // bytes.
    if ((frame.opcode & 0x08) != 0 && (size > 125 || !frame.fin)) {
        error = "bad control frame";
        return std::nullopt;
    }
    std::uint8_t key[4] = {0, 0, 0, 0};
    if (masked) {
        if (buffer.size() < at + 4) return std::nullopt;
        for (int i = 0; i < 4; ++i) key[i] = buffer[at + i];
        at += 4;
    }
    // The checks above ensure that at is within the buffer, so the subtraction cannot wrap.
    if (buffer.size() - at < size) return std::nullopt;
    frame.payload.assign(buffer.begin() + static_cast<std::ptrdiff_t>(at),
                         buffer.begin() + static_cast<std::ptrdiff_t>(at + size));
    if (masked) {
        // XOR with the same key undoes the masking.
        for (std::size_t i = 0; i < frame.payload.size(); ++i) frame.payload[i] ^= key[i % 4];
    }
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(at + size));
    return frame;
}

std::string WebsocketFrame::AcceptKey(std::string_view key) {
    // The fixed GUID that RFC 6455 appends to the key before hashing.
    const std::string text = std::string(key) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    // 20 digest bytes make 28 base64 characters, plus one for the terminating zero.
    unsigned char encoded[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1];
    const int length = EVP_EncodeBlock(encoded, digest, SHA_DIGEST_LENGTH);
    return std::string(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
}

}  // namespace Halvern
