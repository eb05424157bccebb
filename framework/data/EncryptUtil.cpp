#include "framework/data/EncryptUtil.h"

#include "engine/base/Exceptions.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>

namespace Halvern {
namespace {

constexpr std::size_t kBlockSize = 16;

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// The characters of the standard Base64 alphabet ("=" is not one of them).
constexpr std::array<bool, 256> kIsBase64Char = [] {
    std::array<bool, 256> table{};
    for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = true;
    for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = true;
    for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = true;
    table['+'] = true;
    table['/'] = true;
    return table;
}();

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
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw Engine::InvalidOperationException("cannot start the cipher");
    }
    return ctx;
}

}  // namespace

std::optional<EncryptUtil::Block> EncryptUtil::FormatByte(std::string_view seed) {
    const std::string text = Base64(seed);
    if (text.size() < kBlockSize) return std::nullopt;
    Block bytes{};
    for (std::size_t i = 0; i < kBlockSize; ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        bytes[i] = static_cast<std::uint8_t>(c);
    }
    return bytes;
}

std::string EncryptUtil::Base64(std::string_view bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // EVP_EncodeBlock adds a NUL
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

bool EncryptUtil::TryDecodeBase64(std::string_view base64, std::string& out) {
    out.clear();
    if (base64.size() % 4 != 0) return false;
    if (base64.empty()) return true;
    std::size_t padding = 0;
    if (base64.back() == '=') ++padding;
    if (base64.size() >= 2 && base64[base64.size() - 2] == '=') ++padding;
    const std::size_t body = base64.size() - padding;
    // EVP_DecodeBlock skips blanks and accepts "=" anywhere near the end; a save file must be exact.
    bool isClean = true;
    for (std::size_t i = 0; i < body; ++i) isClean &= kIsBase64Char[static_cast<unsigned char>(base64[i])];
    if (!isClean) return false;
    out.resize(base64.size() / 4 * 3);
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(base64.data()), static_cast<int>(base64.size()));
    if (n < 0 || static_cast<std::size_t>(n) < padding) {
        out.clear();
        return false;
    }
    out.resize(static_cast<std::size_t>(n) - padding);  // EVP_DecodeBlock counts the padding as zero bytes
    return true;
}

std::string EncryptUtil::AesStr(std::string_view plain, std::string_view keySeed, std::string_view ivSeed) {
    CipherContext ctx = StartCipher(true, keySeed, ivSeed);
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
    CipherContext ctx = StartCipher(false, keySeed, ivSeed);
    std::string cipher;
    if (!TryDecodeBase64(base64, cipher)) throw Engine::FormatException("the text is not Base64");
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        throw Engine::FormatException("the ciphertext is not a whole number of blocks");
    }
    std::string plain(cipher.size() + kBlockSize, '\0');
    int written = 0;
    int tail = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    if (EVP_DecryptUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(cipher.data()),
                          static_cast<int>(cipher.size())) != 1) {
        throw Engine::FormatException("decryption failed");
    }
    if (EVP_DecryptFinal_ex(ctx.get(), out + written, &tail) != 1) {
        throw Engine::FormatException("bad padding (wrong key or damaged text)");
    }
    plain.resize(static_cast<std::size_t>(written + tail));
    return plain;
}

}  // namespace Halvern
