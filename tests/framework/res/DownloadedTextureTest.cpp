/*
 * Feeds DownloadedTexture::Decode hand-built PNG and JPEG starts and checks the format and size it
 * reads from their headers; no sample holds a real picture. JpegBytes and the fixture's PngBytes
 * make acceptable starts, which the table cuts or alters to get refusals. A refusal shows as a
 * null texture.
 */
#include "framework/res/DownloadedTexture.h"

#include "tests/framework/res/DownloadFixture.h"

#include <gtest/gtest.h>

#include <string>

using Halvern::DownloadedTexture;

namespace {

// A JPEG start: SOI, an APP0 segment, then a baseline frame header of that size.
std::string JpegBytes(int width, int height) {
    // The explicit lengths are needed because the literals contain zero bytes, where a plain C
    // string would end.
    std::string jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    jpeg += std::string("\xFF\xC0\x00\x11\x08", 5);
    // Height goes before width, high byte first: 300 becomes 0x01, 0x2C. The height starts at byte
    // 25, so the sample cut to 26 bytes keeps just its high byte.
    jpeg += static_cast<char>(height >> 8);
    jpeg += static_cast<char>(height & 0xFF);
    jpeg += static_cast<char>(width >> 8);
    jpeg += static_cast<char>(width & 0xFF);
    jpeg += std::string("\x03\x01\x22\x00", 4);
    return jpeg;
}

TEST(DownloadedTextureTest, TheHeaderGivesTheSizeAndAnythingElseIsNoPicture) {
    // Bytes 12-15 hold the chunk type and 16-23 the width and height, so cutting to 23 bytes loses
    // the last byte of the height.
    const std::string png = ResTesting::PngBytes(640, 480);
    struct Case {
        const char* label;
        std::string bytes;
        bool isPicture;
        int width;
        int height;
        DownloadedTexture::Format format;
    } cases[] = {
        {"PNG", png, true, 640, 480, DownloadedTexture::Format::kPng},
        {"JPEG", JpegBytes(300, 200), true, 300, 200, DownloadedTexture::Format::kJpeg},
        {"JPEG with a fill byte", std::string("\xFF\xD8\xFF", 3) + JpegBytes(7, 9).substr(2), true, 7, 9,
         DownloadedTexture::Format::kJpeg},
        {"empty", "", false, 0, 0, {}},
        {"an error page", "<html><body>502</body></html>", false, 0, 0, {}},
        {"PNG cut in its header", png.substr(0, 23), false, 0, 0, {}},
        {"PNG without IHDR first", png.substr(0, 12) + "IDAT" + png.substr(16), false, 0, 0, {}},
        {"PNG of no pixels", ResTesting::PngBytes(0, 10), false, 0, 0, {}},
        {"PNG far too large", ResTesting::PngBytes(100000, 10), false, 0, 0, {}},
        {"JPEG cut before its frame", JpegBytes(300, 200).substr(0, 26), false, 0, 0, {}},
        {"JPEG with a segment running past the end", std::string("\xFF\xD8\xFF\xE1\xFF\xFF", 6), false, 0, 0, {}},
        {"JPEG data before any frame", std::string("\xFF\xD8\xFF\xDA\x00\x02", 6), false, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto texture = DownloadedTexture::Decode("NetImage:x", ResTesting::BytesOf(c.bytes));
        ASSERT_EQ(texture != nullptr, c.isPicture);
        if (!texture) continue;
        EXPECT_EQ(texture->GetWidth(), c.width);
        EXPECT_EQ(texture->GetHeight(), c.height);
        EXPECT_EQ(texture->GetFormat(), c.format);
        // The texture keeps as many bytes as came in, not just the header it parsed.
        EXPECT_EQ(texture->GetBytes().size(), c.bytes.size());
        EXPECT_EQ(texture->GetPath(), "NetImage:x");
    }
}

}  // namespace
