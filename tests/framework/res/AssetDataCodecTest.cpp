/*
 * Encodes a small sample index to bytes, decodes it whole, cut short or altered, and compares the
 * result code, the error text and the output record. The round trip, the cuts and the hostile
 * cases all start from the same sample, so changing its key or list sizes also changes byte
 * offsets and messages expected further down. Record edits come before encoding and byte edits
 * after it, so both wrong values and wrong framing reach the decoder. The last test puts names
 * straight to IsSafeBundleName without any bytes.
 */
#include "framework/res/AssetDataCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using Halvern::AssetDataCodec;
using Halvern::AssetDataPackage;
using Result = Halvern::AssetDataCodec::Result;

namespace {

// The second argument of each assetDataArray entry is a position in abUnitArray: 0 is
// ui/panels.ab, 1 is ui/common.ab. The third is 0 for the entry of a bundle itself and 1 for an
// asset inside it.
AssetDataPackage::SerializeData SampleIndex() {
    AssetDataPackage::SerializeData data;
    data.key = "ui";
    // Needs more than 32 bits, so a codec that narrowed the field would fail the round trip.
    data.buildTime = 638400000000000000;
    data.abUnitArray.emplace_back("ui/panels.ab", std::vector<std::string>{"ui/common.ab"}, "d41d8cd9", 7, 1234);
    data.abUnitArray.emplace_back("ui/common.ab", std::vector<std::string>{}, "0cc175b9", 8, 99);
    data.assetDataArray.emplace_back("ui/panels.ab", 0, 0);
    data.assetDataArray.emplace_back("msgboxpanel", 0, 1);
    data.assetDataArray.emplace_back("ui/common.ab", 1, 0);
    data.assetDataArray.emplace_back("按钮", 1, 1);
    return data;
}

// Writes little-endian: 0x7FFFFFFF becomes FF FF FF 7F. The caller must leave four bytes from "at"
// on, since the index is not checked.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(AssetDataCodecTest, ARecordSurvivesTheRoundTrip) {
    const AssetDataPackage::SerializeData data = SampleIndex();
    AssetDataPackage::SerializeData back;
    std::string error;
    ASSERT_EQ(AssetDataCodec::Decode(AssetDataCodec::Encode(data), back, error), Result::kOk) << error;
    EXPECT_EQ(back.key, "ui");
    EXPECT_EQ(back.buildTime, data.buildTime);
    ASSERT_EQ(back.abUnitArray.size(), 2u);
    EXPECT_EQ(back.abUnitArray[0].abDepends, (std::vector<std::string>{"ui/common.ab"}));
    EXPECT_EQ(back.abUnitArray[0].fileSize, 1234);
    EXPECT_TRUE(back.abUnitArray[1].abDepends.empty());
    ASSERT_EQ(back.assetDataArray.size(), 4u);
    EXPECT_EQ(back.assetDataArray[3].assetName(), "按钮");
    EXPECT_EQ(back.assetDataArray[3].assetBundleIndex(), 1);
    EXPECT_EQ(back.assetDataArray[1].assetType(), 1);
}

TEST(AssetDataCodecTest, EveryCutOfAFileIsRefusedWithoutReadingPastIt) {
    const std::vector<std::uint8_t> whole = AssetDataCodec::Encode(SampleIndex());
    // Starts at 0, the empty file, and stops one byte short of the whole, which would decode.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        // A copy of exactly that size, so the sanitizer sees any read past the cut.
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        AssetDataPackage::SerializeData out;
        // A marker value: it survives only if Decode leaves the output untouched until the file
        // has been accepted.
        out.key = "kept";
        std::string error;
        const Result result = AssetDataCodec::Decode(cut, out, error);
        EXPECT_NE(result, Result::kOk);
        EXPECT_EQ(out.key, "kept") << "a refused file leaves the output alone";
        EXPECT_FALSE(error.empty());
    }
}

// A case sets either edit or damage and passes nullptr for the other, which gives an empty
// function that the loop skips.
struct HostileCase {
    const char* label;
    std::function<void(AssetDataPackage::SerializeData&)> edit;  // on the record before encoding
    std::function<void(std::vector<std::uint8_t>&)> damage;      // on the bytes after encoding
    Result expected;
    const char* why;  // part of the error text
};

TEST(AssetDataCodecTest, HostileFilesAreRefusedWithTheirReason) {
    // Damage offsets follow the sample's layout: the key length sits at 6, the two bytes of "ui"
    // at 10 and 11, the bundle count at 12. A key of another length would move the count. Two
    // bundles allow indexes 0 and 1, so 2 is the first one refused.
    const HostileCase cases[] = {
        {"another file kind", nullptr, [](auto& b) { b[0] = 'X'; }, Result::kForeign, "not an index file"},
        {"another version", nullptr, [](auto& b) { b[4] = 9; }, Result::kBroken, "version"},
        {"bundle index past the list", [](auto& d) { d.assetDataArray.emplace_back("ghost", 2, 1); }, nullptr,
         Result::kBroken, "names bundle 2 of 2"},
        {"negative bundle index", [](auto& d) { d.assetDataArray.emplace_back("ghost", -1, 1); }, nullptr,
         Result::kBroken, "names bundle -1"},
        {"bundle name climbing out", [](auto& d) { d.abUnitArray[1].abName = "../../prefs.json"; }, nullptr,
         Result::kBroken, "not a safe path"},
        {"absolute bundle name", [](auto& d) { d.abUnitArray[1].abName = "/etc/passwd"; }, nullptr, Result::kBroken,
         "not a safe path"},
        {"dependency climbing out", [](auto& d) { d.abUnitArray[0].abDepends = {"a/../../b"}; }, nullptr,
         Result::kBroken, "not a safe path"},
        {"bundle entry climbing out", [](auto& d) { d.assetDataArray.emplace_back("../x", 0, 0); }, nullptr,
         Result::kBroken, "not a safe path"},
        {"bundle list longer than the file", nullptr, [](auto& b) { PutU32(b, 12, 0x7FFFFFFF); }, Result::kBroken,
         "is too long"},
        {"key longer than the file", nullptr, [](auto& b) { PutU32(b, 6, 0xFFFFFFF0); }, Result::kBroken, "too long"},
        {"bytes after the end", nullptr, [](auto& b) { b.push_back(0); }, Result::kBroken, "after the end"},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.label);
        AssetDataPackage::SerializeData data = SampleIndex();
        if (c.edit) c.edit(data);
        // Encode has to write bad values as they are, because the refusal is expected from Decode.
        std::vector<std::uint8_t> bytes = AssetDataCodec::Encode(data);
        if (c.damage) c.damage(bytes);
        AssetDataPackage::SerializeData out;
        std::string error;
        EXPECT_EQ(AssetDataCodec::Decode(bytes, out, error), c.expected);
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

TEST(AssetDataCodecTest, OnlyPlainRelativeBundleNamesAreSafe) {
    // Each part between slashes must be non-empty and neither "." nor "..", so "a/" and "a//b"
    // fail on an empty part. Backslash, colon and newline are refused too, while non-ASCII letters
    // pass.
    struct Case {
        const char* name;
        bool isSafe;
    } cases[] = {
        {"ui/panels.ab", true},     {"i18res/cn/界面.ab", true}, {"", false},        {"/abs", false},
        {"../up", false},           {"a/../../up", false},       {"a/./b", false},   {"a//b", false},
        {"a/", false},              {"a\\b", false},             {"c:x", false},     {"a\nb", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AssetDataCodec::IsSafeBundleName(c.name), c.isSafe);
    }
}

}  // namespace
