#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

// The save files' cipher: AES-128-CBC with PKCS#7 padding over UTF-8 text, stored as
// standard Base64 ("=" padding, no line breaks). Key and IV come from seed texts (see
// FormatByte). Beside it: digests, HMAC, AES over bytes, hexadecimal text, and DES for
// data that old peers wrote with it (DES is broken: never use it for anything new).
// All through OpenSSL. Stateless; any thread. Seeds and keys never appear in a log
// line or an error text.
class EncryptUtil {
public:
    using Block = std::array<std::uint8_t, 16>;
    using Bytes = std::vector<std::uint8_t>;
    using ByteView = std::span<const std::uint8_t>;

    enum class DigestKind { kMd5, kSha1, kSha256, kSha512 };

    EncryptUtil() = delete;

    // --- cipher (failures throw Engine::FormatException / ArgumentException, which the
    // save readers catch and log)
    // The Base64 text of the ciphertext of `plain`.
    [[nodiscard]] static std::string AesStr(std::string_view plain, std::string_view keySeed, std::string_view ivSeed);
    // The plain text back; malformed Base64, a wrong key or bad padding throw.
    [[nodiscard]] static std::string UnAesStr(std::string_view base64, std::string_view keySeed, std::string_view ivSeed);
    // The same over the text itself (a loaded save file), without a second buffer. On a
    // failure the text is left damaged.
    static void UnAesInPlace(std::string& text, std::string_view keySeed, std::string_view ivSeed);

    // --- key material
    // The first 16 characters of the Base64 form of the seed's UTF-8 bytes, with a-z turned
    // upper case, as 16 bytes. Empty when that Base64 form is shorter than 16 characters.
    [[nodiscard]] static std::optional<Block> FormatByte(std::string_view seed);

    // --- Base64 (standard alphabet, "=" padding, no line breaks)
    [[nodiscard]] static std::string Base64(std::string_view bytes);
    // Strict: the length is a multiple of 4, only alphabet characters, "=" only as the last
    // one or two. False (out cleared) otherwise.
    [[nodiscard]] static bool TryDecodeBase64(std::string_view base64, std::string& out);

    // --- bytes of a text
    [[nodiscard]] static ByteView BytesOf(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }

    // --- digests and HMAC (16, 20, 32 or 64 bytes by kind)
    [[nodiscard]] static Bytes Digest(DigestKind kind, ByteView bytes);
    // The digest in lower-case hexadecimal.
    [[nodiscard]] static std::string DigestHex(DigestKind kind, ByteView bytes);
    [[nodiscard]] static Bytes Hmac(DigestKind kind, ByteView key, ByteView message);

    // --- AES-CBC with PKCS#7 padding over bytes: a 16, 24 or 32 byte key (AES-128, -192,
    // -256) and a 16 byte IV. A wrong key or IV length, cipher text that is not whole
    // blocks, or bad padding log an error and give nothing.
    [[nodiscard]] static std::optional<Bytes> AesEncrypt(ByteView plain, ByteView key, ByteView iv);
    [[nodiscard]] static std::optional<Bytes> AesDecrypt(ByteView cipher, ByteView key, ByteView iv);

    // --- DES-CBC with PKCS#7 padding, for data that old peers wrote: an 8 byte key and an
    // 8 byte IV; failures as for AES.
    [[nodiscard]] static std::optional<Bytes> DesEncrypt(ByteView plain, ByteView key, ByteView iv);
    [[nodiscard]] static std::optional<Bytes> DesDecrypt(ByteView cipher, ByteView key, ByteView iv);

    // --- hexadecimal text
    [[nodiscard]] static std::string ToHex(ByteView bytes, bool upperCase = false);
    // Two digits per byte, either letter case; false (out cleared) for an odd length or a
    // character that is not a digit.
    [[nodiscard]] static bool TryFromHex(std::string_view hex, Bytes& out);
};

}  // namespace Halvern
