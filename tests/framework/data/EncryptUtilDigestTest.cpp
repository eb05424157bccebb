/*
 * Checks digests, keyed digests, hex text and the AES and DES ciphers against known answers, with
 * the expected bytes written as hex. Hex and HexOf carry values between text and bytes, so the
 * cipher tests lean on the hex functions tested here as well. Encryption and decryption return an
 * optional that is empty on refusal, with the reason in the log; the cipher tests therefore use
 * the engine fixture, which gives them Log().
 */
#include "framework/data/EncryptUtil.h"

#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvern {
namespace {

using Kind = EncryptUtil::DigestKind;

// A mistyped vector fails here with its text shown, but the test goes on with empty bytes, since
// TryFromHex clears its output on refusal.
EncryptUtil::Bytes Hex(std::string_view hex) {
    EncryptUtil::Bytes bytes;
    EXPECT_TRUE(EncryptUtil::TryFromHex(hex, bytes)) << hex;
    return bytes;
}

// The "(none)" text lets a missing result show up as a plain mismatch in a comparison.
std::string HexOf(const std::optional<EncryptUtil::Bytes>& bytes) {
    return bytes ? EncryptUtil::ToHex(*bytes) : std::string("(none)");
}

// These 56 characters leave too little room in a 64-byte block for the padding and the length, so
// SHA-1 and SHA-256 must process a second block.
constexpr std::string_view kTwoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";

// The digests of the published test suites (RFC 1321 for MD5, FIPS 180 examples for SHA).
TEST(EncryptUtilDigestTest, DigestsMatchThePublishedVectors) {
    struct Case {
        Kind kind;
        std::string_view text;
        const char* hex;
    };
    const Case cases[] = {
        {Kind::kMd5, "", "d41d8cd98f00b204e9800998ecf8427e"},
        {Kind::kMd5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {Kind::kMd5, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {Kind::kSha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {Kind::kSha1, kTwoBlocks, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {Kind::kSha256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {Kind::kSha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {Kind::kSha256, kTwoBlocks, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {Kind::kSha512, "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(EncryptUtil::DigestHex(c.kind, EncryptUtil::BytesOf(c.text)), c.hex);
        // Two hex digits make a byte, so the 32 digits of an MD5 digest stand for 16 bytes.
        EXPECT_EQ(EncryptUtil::Digest(c.kind, EncryptUtil::BytesOf(c.text)).size(), std::string_view(c.hex).size() / 2);
    }
}

// RFC 2202 (HMAC-MD5, HMAC-SHA-1) and RFC 4231 (HMAC-SHA-256, HMAC-SHA-512).
TEST(EncryptUtilDigestTest, HmacMatchesThePublishedVectors) {
    // Parentheses give twenty bytes of 0x0b; braces would give a list of two bytes. The cases keep
    // a view of this buffer, so it must outlive them.
    const EncryptUtil::Bytes twentyBytes(20, 0x0b);
    const std::string_view jefe = "Jefe";
    const std::string_view question = "what do ya want for nothing?";
    struct Case {
        Kind kind;
        EncryptUtil::ByteView key;
        std::string_view message;
        const char* hex;
    };
    const Case cases[] = {
        {Kind::kMd5, EncryptUtil::BytesOf(jefe), question, "750c783e6ab0b503eaa86e310a5db738"},
        {Kind::kSha1, EncryptUtil::BytesOf(jefe), question, "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {Kind::kSha256, twentyBytes, "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {Kind::kSha256, EncryptUtil::BytesOf(jefe), question,
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {Kind::kSha512, EncryptUtil::BytesOf(jefe), question,
         "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(EncryptUtil::ToHex(EncryptUtil::Hmac(c.kind, c.key, EncryptUtil::BytesOf(c.message))), c.hex);
    }
    // The result has the full 32 bytes of SHA-256 even without key bytes.
    EXPECT_EQ(EncryptUtil::Hmac(Kind::kSha256, {}, EncryptUtil::BytesOf("x")).size(), 32u) << "an empty key is a key";
}

TEST(EncryptUtilDigestTest, HexTextRoundTripsAndRefusesWhatIsNotHex) {
    const EncryptUtil::Bytes bytes = {0x00, 0x7f, 0xa5, 0xff};
    EXPECT_EQ(EncryptUtil::ToHex(bytes), "007fa5ff");
    EXPECT_EQ(EncryptUtil::ToHex(bytes, true), "007FA5FF");
    EXPECT_EQ(Hex("007FA5ff"), bytes);
    // "abc" fails for its odd length. The others have two characters, so they get past a length
    // check and must fail on the one that is no hex digit, in first or second place.
    for (std::string_view bad : {"abc", "0g", "#1", " 1", "1-"}) {
        SCOPED_TRACE(bad);
        // The output starts filled, so finding it empty proves that the refusal cleared it.
        EncryptUtil::Bytes out = {1, 2};
        EXPECT_FALSE(EncryptUtil::TryFromHex(bad, out));
        EXPECT_TRUE(out.empty());
    }
}

using EncryptUtilCipherTest = Engine::Testing::EngineTest;

// NIST SP 800-38A, F.2.1 / F.2.5 (CBC-AES128 and CBC-AES256, two blocks): our padding adds
// a third block, so the published blocks are the start of the cipher text.
TEST_F(EncryptUtilCipherTest, AesOverBytesMatchesThePublishedVectors) {
    const EncryptUtil::Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    const EncryptUtil::Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    struct Case {
        const char* key;
        const char* cipher;
    };
    const Case cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const EncryptUtil::Bytes key = Hex(c.key);
        const std::optional<EncryptUtil::Bytes> cipher = EncryptUtil::AesEncrypt(plain, key, iv);
        ASSERT_TRUE(cipher);
        // The 32 bytes of plain text already fill two blocks, and padding still adds a whole one:
        // 32 + 16 = 48.
        EXPECT_EQ(cipher->size(), 48u);
        // 64 hex digits are the first 32 bytes; the padding block after them is not part of the
        // published answer.
        EXPECT_EQ(HexOf(cipher).substr(0, 64), c.cipher);
        // An empty optional never equals the plain bytes, so a refused decryption fails here
        // without being dereferenced.
        EXPECT_EQ(EncryptUtil::AesDecrypt(*cipher, key, iv), plain);
    }
}

// FIPS 81's CBC example ("Now is the time for all ") and the classic single-block DES vector.
TEST_F(EncryptUtilCipherTest, DesMatchesThePublishedVectors) {
    const std::string_view now = "Now is the time for all ";
    const std::optional<EncryptUtil::Bytes> cbc =
        EncryptUtil::DesEncrypt(EncryptUtil::BytesOf(now), Hex("0123456789abcdef"), Hex("1234567890abcdef"));
    ASSERT_TRUE(cbc);
    // The 24 characters fill three 8-byte blocks, which are 48 hex digits. A fourth block holds
    // padding and is left out.
    EXPECT_EQ(HexOf(cbc).substr(0, 48), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    const std::optional<EncryptUtil::Bytes> back = EncryptUtil::DesDecrypt(*cbc, Hex("0123456789abcdef"), Hex("1234567890abcdef"));
    ASSERT_TRUE(back);
    EXPECT_EQ(std::string(back->begin(), back->end()), now);

    const std::optional<EncryptUtil::Bytes> block =
        EncryptUtil::DesEncrypt(Hex("0123456789abcdef"), Hex("133457799bbcdff1"), Hex("0000000000000000"));
    ASSERT_TRUE(block);
    // The first 16 digits are the one 8-byte block of data; the zero IV leaves it unchanged before
    // encryption.
    EXPECT_EQ(HexOf(block).substr(0, 16), "85e813540f0ab405") << "CBC with a zero IV starts as the plain block cipher";
}

// Each refusal logs a line that names the problem, never the key, and gives nothing.
TEST_F(EncryptUtilCipherTest, BadKeysAndDamagedCipherTextLogAndGiveNothing) {
    const EncryptUtil::Bytes key16(16, 0x11);
    const EncryptUtil::Bytes iv16(16, 0x22);
    const EncryptUtil::Bytes key8(8, 0x33);
    const EncryptUtil::Bytes iv8(8, 0x44);
    // Nine bytes pad to 16 under both ciphers: one block for AES and two for DES.
    const EncryptUtil::Bytes aes = *EncryptUtil::AesEncrypt(EncryptUtil::BytesOf("player 42"), key16, iv16);
    const EncryptUtil::Bytes des = *EncryptUtil::DesEncrypt(EncryptUtil::BytesOf("player 42"), key8, iv8);
    EncryptUtil::Bytes flipped = aes;
    // With a single AES block, changing one bit of it scrambles the whole decrypted block, padding
    // included.
    flipped.back() ^= 0x01;
    const EncryptUtil::Bytes cut(aes.begin(), aes.end() - 3);
    // The length is right, so the key is accepted and the mistake shows only in the padding. Other
    // bytes could decrypt to valid padding by chance, so a change to these inputs may change the
    // outcome.
    const EncryptUtil::Bytes wrongKey(16, 0x12);
    using Fn = std::optional<EncryptUtil::Bytes> (*)(EncryptUtil::ByteView, EncryptUtil::ByteView, EncryptUtil::ByteView);
    struct Case {
        const char* what;
        Fn fn;
        // The case owns its bytes because the functions take views, and several inputs are
        // temporaries that would otherwise be gone before the loop runs.
        EncryptUtil::Bytes in, key, iv;
        const char* logged;
    };
    // The order of the checks shows in the messages: key and IV sizes, whole blocks, then padding.
    // Text cut to 13 bytes stops at the block check, while the flipped text passes it and fails on
    // its padding.
    const Case cases[] = {
        {"AES key of 15 bytes", EncryptUtil::AesEncrypt, {1, 2}, EncryptUtil::Bytes(15, 1), iv16, "15-byte key is not an AES key"},
        {"AES IV of 8 bytes", EncryptUtil::AesDecrypt, aes, key16, iv8, "8-byte IV do not fit"},
        {"AES text cut short", EncryptUtil::AesDecrypt, cut, key16, iv16, "are not whole blocks"},
        {"AES empty text", EncryptUtil::AesDecrypt, {}, key16, iv16, "0 bytes of cipher text"},
        {"AES damaged padding", EncryptUtil::AesDecrypt, flipped, key16, iv16, "bad padding"},
        {"AES wrong key", EncryptUtil::AesDecrypt, aes, wrongKey, iv16, "bad padding"},
        {"DES key of 16 bytes", EncryptUtil::DesEncrypt, {1}, key16, iv8, "16-byte key and a 8-byte IV"},
        {"DES text cut short", EncryptUtil::DesDecrypt, EncryptUtil::Bytes(des.begin(), des.end() - 1), key8, iv8,
         "are not whole blocks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message from an earlier case could satisfy the check below; "bad
        // padding" is expected twice.
        Log().Clear();
        EXPECT_FALSE(c.fn(c.in, c.key, c.iv).has_value());
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.logged));
        // This looks for the key as lower-case hex, the default form of ToHex.
        EXPECT_FALSE(Log().Contains(EncryptUtil::ToHex(c.key))) << "the key stays out of the log";
    }
    // Encrypting nothing gives one block, which decrypts to a present but empty value. Zero bytes
    // of cipher text, as in the case above, are refused instead.
    EXPECT_EQ(EncryptUtil::AesDecrypt(*EncryptUtil::AesEncrypt({}, key16, iv16), key16, iv16), EncryptUtil::Bytes{})
        << "an empty message is one block of padding and comes back empty";
}

}  // namespace
}  // namespace Halvern
