#include "framework/data/EncryptUtil.h"

#include "engine/base/Exceptions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace Halvern {
namespace {

// Reference values made with the openssl command-line tool (aes-128-cbc, -K/-iv in hex, -base64 -A).
constexpr std::string_view kKeySeed = "halvernsave";
constexpr std::string_view kIvSeed = "halvernvect";

std::string AsText(const EncryptUtil::Block& block) { return {block.begin(), block.end()}; }

TEST(EncryptUtilTest, FormatByteTakesTheUpperCasedFirstSixteenBase64Characters) {
    struct Case {
        std::string_view seed;
        const char* expected;  // nullptr: no key can be made
    };
    const Case cases[] = {
        {"halvernsave", "AGFSDMVYBNNHDMU="},  // Base64 "aGFsdmVybnNhdmU="
        {"halvernvect", "AGFSDMVYBNZLY3Q="},
        {"a longer seed text", "YSBSB25NZXIGC2VL"},  // only the first 16 characters count
        {"0123456789", "MDEYMZQ1NJC4OQ=="},          // exactly 16 characters
        {"012345678", nullptr},                       // 12 characters
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.seed));
        const auto bytes = EncryptUtil::FormatByte(c.seed);
        if (c.expected == nullptr) {
            EXPECT_FALSE(bytes.has_value());
        } else {
            ASSERT_TRUE(bytes.has_value());
            EXPECT_EQ(AsText(*bytes), c.expected);
        }
    }
}

TEST(EncryptUtilTest, Base64FollowsTheStandardAlphabetAndPadding) {
    struct Case {
        std::string_view bytes;
        std::string_view base64;
    };
    // RFC 4648 test vectors, plus bytes that use "+" and "/".
    const Case cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "+/+/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.base64));
        EXPECT_EQ(EncryptUtil::Base64(c.bytes), c.base64);
        std::string decoded = "stale";
        ASSERT_TRUE(EncryptUtil::TryDecodeBase64(c.base64, decoded));
        EXPECT_EQ(decoded, c.bytes);
    }
}

TEST(EncryptUtilTest, DecodingRefusesAnythingButExactBase64) {
    const std::string_view bad[] = {
        "Zm9",       // not a multiple of 4
        "Zm9v\n",    // line break
        " Zm9v",     // blank in front
        "Zm=v",      // padding inside
        "Z===",      // too much padding
        "Zm9v!A==",  // outside the alphabet
        "Zm9-",      // URL alphabet
    };
    for (std::string_view text : bad) {
        SCOPED_TRACE(std::string(text));
        std::string out = "stale";
        EXPECT_FALSE(EncryptUtil::TryDecodeBase64(text, out));
        EXPECT_TRUE(out.empty());
    }
}

TEST(EncryptUtilTest, AesMatchesTheReferenceToolAndReadsBack) {
    const std::string plain = "{\"level\":42,\"name\":\"勇者\"}";
    const std::string cipher = EncryptUtil::AesStr(plain, kKeySeed, kIvSeed);
    EXPECT_EQ(cipher, "reJ0wmKjAh/nxZdRswilRiT8u7OeI1eeiGDvFC8yHyI=");
    EXPECT_EQ(EncryptUtil::UnAesStr(cipher, kKeySeed, kIvSeed), plain);

    // Padding always adds a block's worth at most: the empty text is one whole block.
    const std::string empty = EncryptUtil::AesStr("", kKeySeed, kIvSeed);
    std::string bytes;
    ASSERT_TRUE(EncryptUtil::TryDecodeBase64(empty, bytes));
    EXPECT_EQ(bytes.size(), 16u);
    EXPECT_EQ(EncryptUtil::UnAesStr(empty, kKeySeed, kIvSeed), "");
}

TEST(EncryptUtilTest, DamagedTextsAndWrongSeedsFailWithoutNamingTheSeeds) {
    const std::string cipher = EncryptUtil::AesStr(std::string(100, 'x'), kKeySeed, kIvSeed);
    std::string flipped = cipher;
    flipped[flipped.size() - 6] = flipped[flipped.size() - 6] == 'A' ? 'B' : 'A';  // last block: padding breaks
    struct Case {
        const char* name;
        std::string text;
        std::string_view keySeed;
    };
    const Case cases[] = {
        {"not Base64", "this is not base64", kKeySeed},
        {"cut short", cipher.substr(0, cipher.size() - 24), kKeySeed},
        {"last block damaged", flipped, kKeySeed},
        {"other key", cipher, "another seed"},
        {"empty", "", kKeySeed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)EncryptUtil::UnAesStr(c.text, c.keySeed, kIvSeed);
            ADD_FAILURE() << "no failure";
        } catch (const Engine::Exception& e) {
            EXPECT_EQ(std::string(e.what()).find(kKeySeed), std::string::npos);
            EXPECT_EQ(std::string(e.what()).find(kIvSeed), std::string::npos);
        }
    }
    EXPECT_THROW((void)EncryptUtil::AesStr("x", "short", kIvSeed), Engine::ArgumentException);
}

// The in-place decoding that loads use, at every length around the block and group sizes
// (the shortest texts leave no spare room in the buffer), against the copying one.
TEST(EncryptUtilTest, DecodingInPlaceGivesTheSameTextAtEveryLength) {
    std::mt19937 random(7);
    for (std::size_t size = 0; size <= 70; ++size) {
        SCOPED_TRACE(size);
        std::string plain(size, '\0');
        for (char& c : plain) c = static_cast<char>(random());
        const std::string base64 = EncryptUtil::Base64(plain);
        std::string decoded;
        ASSERT_TRUE(EncryptUtil::TryDecodeBase64(base64, decoded));
        EXPECT_EQ(decoded, plain);

        std::string text = EncryptUtil::AesStr(plain, kKeySeed, kIvSeed);
        EXPECT_EQ(EncryptUtil::UnAesStr(text, kKeySeed, kIvSeed), plain);
        EncryptUtil::UnAesInPlace(text, kKeySeed, kIvSeed);
        EXPECT_EQ(text, plain);
    }
    std::string damaged = EncryptUtil::AesStr("some save", kKeySeed, kIvSeed);
    damaged[3] = '*';
    EXPECT_THROW(EncryptUtil::UnAesInPlace(damaged, kKeySeed, kIvSeed), Engine::FormatException);
    std::string partBlock = EncryptUtil::Base64("fifteen bytes!!");
    EXPECT_THROW(EncryptUtil::UnAesInPlace(partBlock, kKeySeed, kIvSeed), Engine::FormatException);
}

}  // namespace
}  // namespace Halvern
