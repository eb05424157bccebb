/*
 * Checks that PngCodec writes pictures and reads them back unchanged, and that it refuses bad
 * files and impossible pictures with a warning. Gradient makes pixels that differ by position, and
 * the round trip compares them after Encode and Decode. The bad files are made from one good file
 * by cutting it, flipping bits or rewriting its header. A refusal is judged by the return value,
 * the reason in the log and, for Decode, the untouched output picture.
 */
#include "engine/render/PngCodec.h"

#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

using PngCodecTest = RenderFixture;

// A width x height picture whose pixels say where they are (red x, green y, bottom
// row 0) with an alpha that changes across, so a flip, a swap or lost alpha shows.
std::vector<Color32> Gradient(int width, int height) {
    // Rows follow one another from y = 0, so the pixel at (1, 2) is red 1, green 6, blue 199,
    // alpha 252. Values outside a byte wrap, as blue does past x = 200, which does not matter
    // since both sides of the comparison hold the same wrapped values.
    std::vector<Color32> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 3),
                              static_cast<std::uint8_t>(200 - x), static_cast<std::uint8_t>(255 - (x + y) % 256)});
        }
    }
    return pixels;
}

// Writes the highest byte first, as PNG stores its numbers: 9000 becomes 00 00 23 28 in hex. The
// caller must leave room for four bytes at the position, as nothing is checked here.
void PutBigEndian(std::vector<std::uint8_t>& bytes, size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// The file with its header's size replaced and the header's check sum mended, as a
// forged file would come.
std::vector<std::uint8_t> WithHeaderSize(std::vector<std::uint8_t> bytes, std::uint32_t width, std::uint32_t height) {
    // Signature (8), then the header chunk: length (4), "IHDR" (4), width, height, 5 more bytes, CRC.
    PutBigEndian(bytes, 16, width);
    PutBigEndian(bytes, 20, height);
    // A PNG check sum covers the chunk type and data but not the length: 4 + 13 = 17 bytes from
    // offset 12, which puts the sum itself at 29. It has to be worked out after both sizes are
    // written, or the file would be refused for a bad sum before its size is looked at.
    PutBigEndian(bytes, 29, static_cast<std::uint32_t>(crc32(0, bytes.data() + 12, 17)));
    return bytes;
}

TEST_F(PngCodecTest, PicturesOfEverySizeComeBackPixelForPixel) {
    // The smallest picture, a wide one, a tall one and one with an odd row length, so that width
    // and height cannot be swapped unnoticed.
    const struct {
        int width, height;
    } sizes[] = {{1, 1}, {256, 128}, {3, 200}, {97, 5}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const std::vector<Color32> pixels = Gradient(size.width, size.height);
        const std::vector<std::uint8_t> file = PngCodec::Encode(size.width, size.height, pixels);
        ASSERT_GT(file.size(), 8u);
        // The first byte of the signature is not a letter; the text follows it.
        EXPECT_EQ(std::string(file.begin() + 1, file.begin() + 4), "PNG");
        PngCodec::Picture picture;
        ASSERT_TRUE(PngCodec::Decode(file, picture));
        EXPECT_EQ(picture.width, size.width);
        EXPECT_EQ(picture.height, size.height);
        EXPECT_EQ(picture.pixels, pixels);
    }
    EXPECT_EQ(Log().Count(LogKind::kWarning), 0);
}

TEST_F(PngCodecTest, BadFilesAreRefusedWithTheirReasonAndLeaveThePictureAlone) {
    const std::vector<std::uint8_t> good = PngCodec::Encode(4, 2, Gradient(4, 2));
    std::vector<std::uint8_t> damaged = good;
    damaged[damaged.size() / 2] ^= 0x5A;  // inside the picture data: its check sum no longer holds
    // 9000 x 1 has few pixels and so must fail on its side alone, while 8192 x 8192 must fail on
    // its count of 67108864 pixels. The forged headers carry a matching check sum, so the reason
    // is the size and not damage.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"no bytes", {}, "no bytes"},
        {"a text file", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not a readable PNG"},
        {"the signature alone", {good.begin(), good.begin() + 8}, "not a readable PNG"},
        {"cut inside the picture data", {good.begin(), good.end() - 20}, "damaged PNG"},
        {"damaged picture data", damaged, "damaged PNG"},
        {"a header of 100000 x 100000", WithHeaderSize(good, 100000, 100000), "larger than"},
        {"a header of 9000 x 1", WithHeaderSize(good, 9000, 1), "larger than"},
        {"a header of 8192 x 8192 (more pixels than allowed)", WithHeaderSize(good, 8192, 8192), "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases share a reason, so an older warning could otherwise satisfy a later case.
        Log().Clear();
        // Holds a known pixel beforehand, so a Decode that writes part of its result before
        // failing is noticed.
        PngCodec::Picture picture{1, 1, {Color32{1, 2, 3, 4}}};
        EXPECT_FALSE(PngCodec::Decode(c.bytes, picture));
        EXPECT_TRUE(Log().Contains(LogKind::kWarning, c.reason));
        EXPECT_EQ(picture.width, 1);
        EXPECT_EQ(picture.pixels, std::vector<Color32>{(Color32{1, 2, 3, 4})});
    }
}

TEST_F(PngCodecTest, PicturesThatCannotBeWrittenGiveNoBytes) {
    const struct {
        const char* what;
        int width, height;
        size_t pixels;
        const char* reason;
    } cases[] = {
        {"fewer pixels than the size", 4, 4, 15, "15 pixels for a picture of 4x4"},
        {"no width", 0, 4, 0, "cannot write a picture of 0x4"},
        {"wider than allowed", PngCodec::kLargestSide + 1, 1, PngCodec::kLargestSide + 1, "cannot write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last reason is also the start of the warning before it, so the log must be empty for
        // each case.
        Log().Clear();
        // Only the number of pixels matters here, not their colours.
        const std::vector<Color32> pixels(c.pixels);
        EXPECT_TRUE(PngCodec::Encode(c.width, c.height, pixels).empty());
        EXPECT_TRUE(Log().Contains(LogKind::kWarning, c.reason));
    }
}

}  // namespace
}  // namespace Engine::Testing
