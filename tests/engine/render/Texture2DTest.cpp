#include "engine/render/Texture2D.h"

#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Engine::Testing {
namespace {

// A 4 x 2 target whose pixels say where they are: red = x, green = y (bottom row 0).
class Texture2DTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        m_Target = std::make_shared<RenderTexture>(4, 2);
        std::vector<Color32> pixels;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x) {
                pixels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 128});
            }
        }
        m_Target->StorePixels(std::move(pixels));
    }
    void TearDown() override {
        RenderTexture::SetActive(nullptr);
        RenderTexture::SetPixelReader(nullptr);
        RenderFixture::TearDown();
    }
    std::shared_ptr<RenderTexture> m_Target;
};

TEST_F(Texture2DTest, ReadPixelsCopiesFromTheActiveTargetAndApplyCounts) {
    RenderTexture::SetActive(m_Target);
    Texture2D texture(4, 2, TextureFormat::kRGBA32, false);
    EXPECT_FALSE(texture.HasMipMaps());
    texture.ReadPixels(Rect{0, 0, 4, 2}, 0, 0);
    EXPECT_EQ(texture.GetPixel(3, 1), (Color32{3, 1, 7, 128}));
    EXPECT_EQ(texture.GetPixel(0, 0), (Color32{0, 0, 7, 128}));
    EXPECT_EQ(texture.GetApplyCount(), 0);
    texture.Apply();
    EXPECT_EQ(texture.GetApplyCount(), 1);

    Texture2D opaque(2, 2, TextureFormat::kRGB24, false);
    opaque.ReadPixels(Rect{2, 0, 2, 2}, 0, 0);
    EXPECT_EQ(opaque.GetPixel(1, 1), (Color32{3, 1, 7, 255})) << "a 24-bit texture has no alpha";
}

TEST_F(Texture2DTest, PartsOutsideEitherPictureAreLeftOutWithAWarning) {
    struct Case {
        Rect source;
        int destX, destY;
        Color32 atOrigin;
        bool warns;
    };
    const Case cases[] = {
        {Rect{1, 1, 2, 1}, 0, 0, {1, 1, 7, 128}, false},
        {Rect{2, 0, 4, 2}, 0, 0, {2, 0, 7, 128}, true},   // reaches past the target's right edge
        {Rect{0, 0, 4, 2}, -1, 0, {1, 0, 7, 128}, true},  // starts left of the texture
    };
    RenderTexture::SetActive(m_Target);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.x);
        Log().Clear();
        Texture2D texture(3, 2, TextureFormat::kRGBA32, false);
        texture.ReadPixels(c.source, c.destX, c.destY);
        EXPECT_EQ(texture.GetPixel(0, 0), c.atOrigin);
        EXPECT_EQ(Log().Contains(LogKind::kWarning, "reaches past"), c.warns);
    }
    RenderTexture::SetActive(nullptr);
    Texture2D texture(2, 2);
    texture.ReadPixels(Rect{0, 0, 2, 2}, 0, 0);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "no render target is active"));
    EXPECT_EQ(texture.GetPixel(0, 0), Color32{});
}

TEST_F(Texture2DTest, TheBackendsReadBackWinsOverStoredPixels) {
    m_Target->StorePixels(std::vector<Color32>(3));
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "3 pixels for a target of 4x2 refused"));
    RenderTexture::SetPixelReader([](const RenderTexture& target, std::vector<Color32>& out) {
        if (target.GetName() != "Drawn") return false;
        out.assign(8, Color32{9, 9, 9, 255});
        return true;
    });
    EXPECT_EQ(m_Target->ReadPixels()[5], (Color32{1, 1, 7, 128})) << "a target the backend did not draw keeps its pixels";
    m_Target->SetName("Drawn");
    EXPECT_EQ(m_Target->ReadPixels()[5], (Color32{9, 9, 9, 255}));
    const RenderTexture blank(2, 2);
    EXPECT_EQ(blank.ReadPixels(), std::vector<Color32>(4)) << "nothing drawn or stored reads as transparent black";
}

}  // namespace
}  // namespace Engine::Testing
