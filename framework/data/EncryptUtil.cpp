/*
 * Encrypts and decrypts text and byte buffers through OpenSSL's EVP calls, computes digests and
 * HMACs, and converts bytes to and from Base64 and hexadecimal. The seed-based path turns two seed
 * texts into a key and an IV through FormatByte, is fixed to AES-128-CBC, and reports failure by
 * throwing. The byte-based path takes raw keys, picks an AES or DES cipher, runs it through
 * RunCbc, and reports failure with a log line and an empty optional. Encrypted text is ciphertext
 * wrapped in Base64, so reading it back has to undo Base64 first and the cipher second. The only
 * state kept between calls is the DES cipher, fetched on first use.
 */
#include "framework/data/EncryptUtil.h"

#include "engine/base/Exceptions.h"
#include "framework/core/Log.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/provider.h>

#include <algorithm>
#include <array>
#include <memory>

namespace Halvern {
namespace {

// In bytes. AES-128 uses 16 for its block, its key and its CBC IV alike, so the seed-based path
// uses this one constant for all three.
constexpr std::size_t kBlockSize = 16;

// Ties the context to its scope, so the throwing and early-return paths below release it too.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// The value of each character of the standard Base64 alphabet; kNotBase64 for the rest ("="
// included).
constexpr std::uint8_t kNotBase64 = 0x80;
// Built at compile time. Real values run from 0 to 63 ('A' is 0, 'a' is 26, '0' is 52, '/' is 63),
// so bit 0x80 is set only in the marker. DecodeBase64 relies on that to detect a bad character by
// OR-ing values together.
constexpr std::array<std::uint8_t, 256> kBase64Value = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(kNotBase64);
    for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'A');
    for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'a' + 26);
    for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - '0' + 52);
    table['+'] = 62;
    table['/'] = 63;
    return table;
}();

// Strict Base64 of `size` characters into `out`, in one pass; `out` may be `in` itself, since
// each group of four characters is read before its three bytes are written. The count of
// bytes, or -1 when the text is not exact Base64 (see TryDecodeBase64).
std::ptrdiff_t DecodeBase64(const char* in, std::size_t size, char* out) {
    // These two checks come first because the padding test below reads the last two characters,
    // which an empty text does not have.
    if (size % 4 != 0) return -1;
    if (size == 0) return 0;
    std::size_t padding = 0;
    if (in[size - 1] == '=') ++padding;
    if (in[size - 2] == '=') ++padding;
    if (padding == 1 && in[size - 1] != '=') return -1;  // "xy=z"
    const auto* text = reinterpret_cast<const unsigned char*>(in);
    auto* bytes = reinterpret_cast<unsigned char*>(out);
    // A padded last group is kept out of the main loop, since '=' carries the marker value and
    // would be counted there as a bad character.
    const std::size_t wholeGroups = (padding == 0 ? size : size - 4) / 4;
    // Collects the bits of every value looked up and is tested once, after the loop, which keeps
    // the loop free of branches. The price is that output has already been written when a bad
    // character is reported, so an in-place caller has lost its input by then.
    std::uint32_t bad = 0;
    std::size_t written = 0;
    for (std::size_t g = 0; g < wholeGroups; ++g, text += 4) {
        const std::uint32_t a = kBase64Value[text[0]];
        const std::uint32_t b = kBase64Value[text[1]];
        const std::uint32_t c = kBase64Value[text[2]];
        const std::uint32_t d = kBase64Value[text[3]];
        bad |= a | b | c | d;
        // Four 6-bit values make 24 bits, cut into three bytes from the top. "TWFu" gives 19, 22,
        // 5 and 46, which join to 0x4D616E, the bytes of "Man".
        const std::uint32_t bits = a << 18 | b << 12 | c << 6 | d;
        bytes[written] = static_cast<unsigned char>(bits >> 16);
        bytes[written + 1] = static_cast<unsigned char>(bits >> 8);
        bytes[written + 2] = static_cast<unsigned char>(bits);
        written += 3;
    }
    if (padding > 0) {
        // The last group: two or three characters, then the padding.
        const std::uint32_t a = kBase64Value[text[0]];
        const std::uint32_t b = kBase64Value[text[1]];
        // With two padding characters the third is '=' itself, so it is not looked up: its marker
        // would reject a valid group. "TWE=" yields two bytes ("Ma"), "TQ==" yields one ("M").
        const std::uint32_t c = padding == 1 ? kBase64Value[text[2]] : 0;
        bad |= a | b | c;
        const std::uint32_t bits = a << 18 | b << 12 | c << 6;
        bytes[written++] = static_cast<unsigned char>(bits >> 16);
        if (padding == 1) bytes[written++] = static_cast<unsigned char>(bits >> 8);
    }
    return (bad & kNotBase64) != 0 ? -1 : static_cast<std::ptrdiff_t>(written);
}

// Both derivations must work before any byte is touched; the message names no seed.
void DeriveKeyAndIv(std::string_view keySeed, std::string_view ivSeed, EncryptUtil::Block& key,
                    EncryptUtil::Block& iv) {
    const auto k = EncryptUtil::FormatByte(keySeed);
    const auto v = EncryptUtil::FormatByte(ivSeed);
    if (!k || !v) throw Engine::ArgumentException("cipher seed is too short for a 128-bit key or IV");
    key = *k;
    iv = *v;
}

// A cipher ready to encrypt or decrypt with the key and IV of the seeds.
CipherContext StartCipher(bool encrypt, std::string_view keySeed, std::string_view ivSeed) {
    EncryptUtil::Block key{};
    EncryptUtil::Block iv{};
    DeriveKeyAndIv(keySeed, ivSeed, key, iv);
    CipherContext ctx(EVP_CIPHER_CTX_new());
    // The context takes its own copy of key and IV here, so the local blocks may go out of scope.
    // PKCS#7 padding is OpenSSL's default and is therefore not switched on anywhere.
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw Engine::InvalidOperationException("cannot start the cipher");
    }
    return ctx;
}

const EVP_MD* DigestOf(EncryptUtil::DigestKind kind) {
    switch (kind) {
        case EncryptUtil::DigestKind::kMd5: return EVP_md5();
        case EncryptUtil::DigestKind::kSha1: return EVP_sha1();
        case EncryptUtil::DigestKind::kSha256: return EVP_sha256();
        case EncryptUtil::DigestKind::kSha512: return EVP_sha512();
    }
    // Reached only by a value outside the enumerators. The switch has no default label, so a
    // compiler can warn when a new kind is added without a case.
    return EVP_sha256();
}

// The key length alone selects the AES variant. Null for any other length, which RunAes turns into
// a log line.
const EVP_CIPHER* AesCbcFor(std::size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

// Single DES lives in OpenSSL's legacy provider. It is loaded into a library context of
// its own, so nothing else in the process can pick up a legacy algorithm by accident.
// Made once and kept for the whole run; null when the provider is not installed.
const EVP_CIPHER* DesCbc() {
    // A local static is initialised once even when several threads arrive together. A null result
    // is kept as well, so a failed load is not tried again in this run.
    static const EVP_CIPHER* const cipher = [] () -> const EVP_CIPHER* {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        if (context == nullptr) return nullptr;
        // Loading a provider explicitly stops OpenSSL from loading the default one by itself in
        // that context, so both are named.
        if (OSSL_PROVIDER_load(context, "legacy") == nullptr || OSSL_PROVIDER_load(context, "default") == nullptr) {
            return nullptr;
        }
        // The fetched cipher depends on its library context, so neither is released.
        return EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
    }();
    return cipher;
}

// One CBC pass with PKCS#7 padding; what failed is logged under `what`, never the key.
std::optional<EncryptUtil::Bytes> RunCbc(const EVP_CIPHER* cipher, bool encrypt, EncryptUtil::ByteView in,
                                         EncryptUtil::ByteView key, EncryptUtil::ByteView iv, std::string_view what) {
    const auto blockSize = static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher));
    // EVP_CipherInit_ex receives bare pointers and reads as many bytes as the cipher needs. This
    // check is what keeps it from reading past a short key or IV.
    if (key.size() != static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher)) ||
        iv.size() != static_cast<std::size_t>(EVP_CIPHER_get_iv_length(cipher))) {
        Log::e("{0}: a {1}-byte key and a {2}-byte IV do not fit the cipher", what, key.size(), iv.size());
        return std::nullopt;
    }
    // Only decryption has a length rule. Encryption pads any input, even an empty one, to at least
    // one whole block, so valid ciphertext is never empty.
    if (!encrypt && (in.empty() || in.size() % blockSize != 0)) {
        Log::e("{0}: {1} bytes of cipher text are not whole blocks", what, in.size());
        return std::nullopt;
    }
    CipherContext ctx(EVP_CIPHER_CTX_new());
    // Padding adds between one byte and a full block: with AES, 5 bytes become 16, and 16 bytes
    // become 32. One extra block covers the largest case.
    EncryptUtil::Bytes out(in.size() + blockSize);
    int written = 0;
    int tail = 0;
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1 ||
        EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1) {
        Log::e("{0}: the cipher failed", what);
        return std::nullopt;
    }
    // Must follow the update and write right behind its output. When decrypting, the update holds
    // back the last block, and this call checks and strips its padding.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
        Log::e("{0}: bad padding (wrong key or damaged cipher text)", what);
        return std::nullopt;
    }
    // Cuts the spare room. Decrypting 32 bytes of AES ciphertext made from 20 bytes gives 16 from
    // the update and 4 from the final call.
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

// AES by the key's length (128, 192 or 256 bits).
std::optional<EncryptUtil::Bytes> RunAes(bool encrypt, EncryptUtil::ByteView in, EncryptUtil::ByteView key,
                                         EncryptUtil::ByteView iv, std::string_view what) {
    const EVP_CIPHER* cipher = AesCbcFor(key.size());
    if (cipher == nullptr) {
        Log::e("{0}: a {1}-byte key is not an AES key", what, key.size());
        return std::nullopt;
    }
    return RunCbc(cipher, encrypt, in, key, iv, what);
}

// There is no choice by key length here; a key or IV of the wrong size is caught in RunCbc.
std::optional<EncryptUtil::Bytes> RunDes(bool encrypt, EncryptUtil::ByteView in, EncryptUtil::ByteView key,
                                         EncryptUtil::ByteView iv, std::string_view what) {
    const EVP_CIPHER* cipher = DesCbc();
    if (cipher == nullptr) {
        Log::e("{0}: DES is not available (OpenSSL legacy provider missing)", what);
        return std::nullopt;
    }
    return RunCbc(cipher, encrypt, in, key, iv, what);
}

// The digit's value from 0 to 15, or -1 for any other character, which the caller must test before
// shifting.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The result holds the character codes of the Base64 text, not decoded values. The seed
// "0123456789" encodes to "MDEyMzQ1Njc4OQ==" and gives the bytes of "MDEYMZQ1NJC4OQ==". Sixteen
// characters cover twelve seed bytes, so later ones have no effect. Any change here yields other
// keys and makes text encrypted earlier unreadable.
std::optional<EncryptUtil::Block> EncryptUtil::FormatByte(std::string_view seed) {
    const std::string text = Base64(seed);
    // Base64 reaches 16 characters from 10 seed bytes on; 9 bytes give only 12.
    if (text.size() < kBlockSize) return std::nullopt;
    Block bytes{};
    for (std::size_t i = 0; i < kBlockSize; ++i) {
        char c = text[i];
        // Folded by hand for ASCII only, so the derived key cannot vary with the locale.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        bytes[i] = static_cast<std::uint8_t>(c);
    }
    return bytes;
}

std::string EncryptUtil::Base64(std::string_view bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // EVP_EncodeBlock adds a NUL
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    // The returned count leaves out the NUL, so this drops it. Empty input gives an empty string.
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

bool EncryptUtil::TryDecodeBase64(std::string_view base64, std::string& out) {
    // An upper bound that the last resize trims: 16 characters reserve 12 bytes, and two '=' bring
    // that down to 10. Since out is resized before the input is read, base64 must not be a view
    // into out.
    out.resize(base64.size() / 4 * 3);
    const std::ptrdiff_t n = DecodeBase64(base64.data(), base64.size(), out.data());
    if (n < 0) {
        out.clear();
        return false;
    }
    out.resize(static_cast<std::size_t>(n));
    return true;
}

std::string EncryptUtil::AesStr(std::string_view plain, std::string_view keySeed, std::string_view ivSeed) {
    CipherContext ctx = StartCipher(true, keySeed, ivSeed);
    // Room for the padding, which is a whole extra block when the text already fills its blocks. A
    // 5-byte text becomes 16 bytes of ciphertext and 24 characters of Base64.
    std::string cipher(plain.size() + kBlockSize, '\0');
    int written = 0;
    int tail = 0;
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    if (EVP_EncryptUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out + written, &tail) != 1) {
        throw Engine::InvalidOperationException("encryption failed");
    }
    cipher.resize(static_cast<std::size_t>(written + tail));
    return Base64(cipher);
}

std::string EncryptUtil::UnAesStr(std::string_view base64, std::string_view keySeed, std::string_view ivSeed) {
    // Works on a copy, so the caller's text survives a failure.
    std::string text(base64);
    UnAesInPlace(text, keySeed, ivSeed);
    return text;
}

void EncryptUtil::UnAesInPlace(std::string& text, std::string_view keySeed, std::string_view ivSeed) {
    // Started before the text is touched, so a seed that is too short throws while the text is
    // still intact.
    CipherContext ctx = StartCipher(false, keySeed, ivSeed);
    // Base64, then the cipher, over the same buffer: a save is decoded without a copy.
    const std::ptrdiff_t decoded = DecodeBase64(text.data(), text.size(), text.data());
    if (decoded < 0) throw Engine::FormatException("the text is not Base64");
    const auto cipherSize = static_cast<std::size_t>(decoded);
    // Encryption always emits at least one padded block, so an empty or uneven length cannot have
    // come from AesStr.
    if (cipherSize == 0 || cipherSize % kBlockSize != 0) {
        throw Engine::FormatException("the ciphertext is not a whole number of blocks");
    }
    // Grows only short texts: 24 characters decode to 16 bytes and need 32, while 64 characters
    // decode to 48 and already have the 64 needed.
    text.resize(std::max(text.size(), cipherSize + kBlockSize));  // the room EVP_DecryptUpdate asks for
    // Taken after the resize, which may move the buffer.
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    int written = 0;
    int tail = 0;
    // OpenSSL allows input and output to be the same address, but not to overlap partly, so both
    // must start at the same byte.
    if (EVP_DecryptUpdate(ctx.get(), bytes, &written, bytes, static_cast<int>(cipherSize)) != 1) {
        throw Engine::FormatException("decryption failed");
    }
    if (EVP_DecryptFinal_ex(ctx.get(), bytes + written, &tail) != 1) {
        throw Engine::FormatException("bad padding (wrong key or damaged text)");
    }
    // Drops the padding together with what remains of the ciphertext and Base64 behind the plain
    // text.
    text.resize(static_cast<std::size_t>(written + tail));
}

// A successful digest is never empty, so an empty result means failure; DigestHex then returns an
// empty string.
EncryptUtil::Bytes EncryptUtil::Digest(DigestKind kind, ByteView bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, DigestOf(kind), nullptr) != 1) {
        Log::e("EncryptUtil.Digest: the digest failed");
        return {};
    }
    return Bytes(digest, digest + size);
}

std::string EncryptUtil::DigestHex(DigestKind kind, ByteView bytes) { return ToHex(Digest(kind, bytes)); }

EncryptUtil::Bytes EncryptUtil::Hmac(DigestKind kind, ByteView key, ByteView message) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // HMAC() takes a null key pointer for an empty key badly; any valid pointer will do.
    static const unsigned char kNoKey = 0;
    if (HMAC(DigestOf(kind), key.empty() ? &kNoKey : key.data(), static_cast<int>(key.size()), message.data(),
             message.size(), mac, &size) == nullptr) {
        Log::e("EncryptUtil.Hmac: the digest failed");
        return {};
    }
    return Bytes(mac, mac + size);
}

std::optional<EncryptUtil::Bytes> EncryptUtil::AesEncrypt(ByteView plain, ByteView key, ByteView iv) {
    return RunAes(true, plain, key, iv, "EncryptUtil.AesEncrypt");
}

// An empty vector is a valid result: it is what the ciphertext of an empty plain text decrypts to.
// Callers should test the optional, not the size.
std::optional<EncryptUtil::Bytes> EncryptUtil::AesDecrypt(ByteView cipherText, ByteView key, ByteView iv) {
    return RunAes(false, cipherText, key, iv, "EncryptUtil.AesDecrypt");
}

std::optional<EncryptUtil::Bytes> EncryptUtil::DesEncrypt(ByteView plain, ByteView key, ByteView iv) {
    return RunDes(true, plain, key, iv, "EncryptUtil.DesEncrypt");
}

std::optional<EncryptUtil::Bytes> EncryptUtil::DesDecrypt(ByteView cipherText, ByteView key, ByteView iv) {
    return RunDes(false, cipherText, key, iv, "EncryptUtil.DesDecrypt");
}

std::string EncryptUtil::ToHex(ByteView bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        // High half first, so 0xAF becomes "af".
        hex += digits[b >> 4];
        hex += digits[b & 0x0F];
    }
    return hex;
}

// An empty text is valid and gives true with no bytes.
bool EncryptUtil::TryFromHex(std::string_view hex, Bytes& out) {
    out.clear();
    if (hex.size() % 2 != 0) return false;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        // Tested before the digits are combined, because a -1 would otherwise blend into the byte
        // unnoticed.
        if (high < 0 || low < 0) {
            out.clear();
            return false;
        }
        // "7F" gives 7 << 4 | 15, which is 127.
        out.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return true;
}

}  // namespace Halvern
