#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Halvern {

// The save files' cipher: AES-128-CBC with PKCS#7 padding over UTF-8 text, stored as
// standard Base64 ("=" padding, no line breaks). Key and IV come from seed texts (see
// FormatByte). Stateless; any thread. Seeds never appear in a log line or an error text.
class EncryptUtil {
public:
    using Block = std::array<std::uint8_t, 16>;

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
};

}  // namespace Halvern
