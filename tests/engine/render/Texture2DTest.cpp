/*
 * Follows pixels from render targets into textures, PNG files and sprites and back. A texture
 * reads from the target made active beforehand, or, as an external texture, looks straight through
 * to its target and refuses writes. Pixel lists run row by row from the bottom, so the fixture's
 * target, whose pixels encode their own position, shows at once where a copied pixel came from.
 * The active target and the pixel reader are static and are cleared after a test.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/PngCodec.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <functional>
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
                // Pixel (x, y) lands at index y * 4 + x, so index 5 is (1, 1). Blue and alpha are
                // constant; the alpha below 255 lets tests see whether a format keeps it.
                pixels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 128});
            }
        }
        m_Target->StorePixels(std::move(pixels));
    }
    void TearDown() override {
        // Left set, these two would reach into the next test: the first also keeps a target alive,
        // and the second would replace stored pixels.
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
    // ReadPixels changes the texture's pixels but does not count as an apply; that takes a call to
    // Apply.
    EXPECT_EQ(texture.GetApplyCount(), 0);
    texture.Apply();
    EXPECT_EQ(texture.GetApplyCount(), 1);

    Texture2D opaque(2, 2, TextureFormat::kRGB24, false);
    // The source starts at column 2, so the texture's (1, 1) takes the target's (3, 1). Its alpha
    // of 128 becomes 255.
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
    // Cut parts do not shift the rest. In the last row, source column 0 would land at -1 and is
    // dropped, so the texture's column 0 shows source column 1.
    const Case cases[] = {
        {Rect{1, 1, 2, 1}, 0, 0, {1, 1, 7, 128}, false},
        {Rect{2, 0, 4, 2}, 0, 0, {2, 0, 7, 128}, true},   // reaches past the target's right edge
        {Rect{0, 0, 4, 2}, -1, 0, {1, 0, 7, 128}, true},  // starts left of the texture
    };
    RenderTexture::SetActive(m_Target);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.x);
        // Without this, the warning of an earlier case would also be found for a case that should
        // give none.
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
    // A 4 x 2 target needs 8 pixels. The refused list leaves the old ones in place, as the first
    // read below shows.
    m_Target->StorePixels(std::vector<Color32>(3));
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "3 pixels for a target of 4x2 refused"));
    // Returning false passes the read on to the target's stored pixels; returning true makes the
    // reader's output the result.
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

// A portrait's way: read back, written as a PNG file, loaded again into a texture of
// another size, which takes the file's size.
TEST_F(Texture2DTest, PngFilesKeepTheirSizeAndPixelsThroughATexture) {
    // Width and height differ so that swapping them would show, and the two marked corners would
    // reveal a flipped picture.
    auto target = std::make_shared<RenderTexture>(256, 128);
    std::vector<Color32> drawn(256u * 128u, Color32{10, 20, 30, 255});
    drawn[0] = {255, 0, 0, 255};                // bottom-left corner
    drawn[127u * 256u + 255u] = {0, 0, 255, 128};  // top-right corner, half transparent
    target->StorePixels(drawn);
    RenderTexture::SetActive(target);
    Texture2D captured(256, 128, TextureFormat::kARGB32, false);
    captured.ReadPixels(Rect{0, 0, 256, 128}, 0, 0);
    const std::vector<std::uint8_t> file = captured.EncodeToPNG();
    ASSERT_FALSE(file.empty());

    Texture2D loaded(512, 512);
    // Taken as a starting point, so the check below counts only what LoadImage adds.
    const int applied = loaded.GetApplyCount();
    ASSERT_TRUE(loaded.LoadImage(file));
    EXPECT_EQ(loaded.GetWidth(), 256);
    EXPECT_EQ(loaded.GetHeight(), 128);
    // PNG stores its rows from the top, while pixel 0 here is the bottom-left one; the way out and
    // back must keep it there.
    EXPECT_EQ(loaded.GetPixels32(), drawn);
    EXPECT_EQ(loaded.GetApplyCount(), applied + 1) << "a loaded picture is handed to the drawing side";

    Texture2D opaque(2, 2, TextureFormat::kRGB24);
    ASSERT_TRUE(opaque.LoadImage(file));
    EXPECT_EQ(opaque.GetPixel(255, 127), (Color32{0, 0, 255, 255})) << "a 24-bit texture drops the alpha it loads";

    const std::vector<std::uint8_t> junk{1, 2, 3};
    EXPECT_FALSE(loaded.LoadImage(junk));
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "not a readable PNG"));
    EXPECT_EQ(loaded.GetWidth(), 256) << "bad bytes leave the texture as it was";
    EXPECT_EQ(loaded.GetPixel(0, 0), (Color32{255, 0, 0, 255}));
}

TEST_F(Texture2DTest, SpritesOverATextureShareItAndShowTheirRectangle) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    const Sprite whole = Texture2D::CreateSprite(texture, Rect{0, 0, 64, 32}, {0.f, 0.f});
    EXPECT_TRUE(whole.IsValid());
    EXPECT_EQ(whole.size, (Vector2{64, 32}));
    EXPECT_EQ(whole.pivot, (Vector2{0, 0}));
    EXPECT_EQ(whole.texture, texture);
    EXPECT_EQ(whole.textureRect, (Rect{0, 0, 64, 32}));
    // The size is that of the rectangle in pixels, 16 x 8, not of the whole texture. The pixels
    // per unit are passed along separately.
    const Sprite part = Texture2D::CreateSprite(texture, Rect{8, 4, 16, 8}, {0.5f, 0.5f}, 50.f);
    EXPECT_EQ(part.size, (Vector2{16, 8}));
    EXPECT_EQ(part.pixelsPerUnit, 50.f);
    EXPECT_NE(part.name, Texture2D::CreateSprite(std::make_shared<Texture2D>(1, 1), Rect{0, 0, 1, 1}, {}).name)
        << "sprites of different textures have different names";
    // Gives up the test's own reference; the sprites hold shared ones.
    texture.reset();
    EXPECT_EQ(whole.texture->GetWidth(), 64) << "the sprite keeps its texture alive";

    EXPECT_FALSE(Texture2D::CreateSprite(nullptr, Rect{0, 0, 1, 1}, {}).IsValid());
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "no texture"));
}

// A texture over a render target: a sprite showing a model preview without copying
// its pixels each frame. It reads what the target holds now and takes no writes.
TEST_F(Texture2DTest, AnExternalTextureShowsWhatItsTargetHoldsNow) {
    m_Target->SetName("Preview");
    const std::shared_ptr<Texture2D> texture = Texture2D::CreateExternalTexture(m_Target);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetExternalTarget(), m_Target);
    EXPECT_EQ(texture->GetWidth(), 4);
    EXPECT_EQ(texture->GetHeight(), 2);
    EXPECT_EQ(texture->GetFormat(), TextureFormat::kARGB32);
    EXPECT_FALSE(texture->HasMipMaps());
    // The list of own pixels is empty, yet GetPixel works because it reads through to the target.
    // Code that needs the whole picture uses ReadShownPixels.
    EXPECT_TRUE(texture->GetPixels32().empty()) << "no pixels of its own";
    EXPECT_EQ(texture->GetPixel(3, 1), (Color32{3, 1, 7, 128}));
    EXPECT_EQ(texture->GetPixel(4, 0), Color32{}) << "outside reads transparent black";

    // What the target holds later shows at once, also in the PNG file it makes.
    m_Target->StorePixels(std::vector<Color32>(8, Color32{50, 60, 70, 255}));
    EXPECT_EQ(texture->ReadShownPixels(), std::vector<Color32>(8, Color32{50, 60, 70, 255}));
    PngCodec::Picture picture;
    ASSERT_TRUE(PngCodec::Decode(texture->EncodeToPNG(), picture));
    EXPECT_EQ(picture.width, 4);
    EXPECT_EQ(picture.pixels, texture->ReadShownPixels());

    const Sprite sprite = Texture2D::CreateSprite(texture, Rect{0, 0, 4, 2}, {0.5f, 0.5f});
    EXPECT_EQ(sprite.size, (Vector2{4, 2}));
    EXPECT_EQ(sprite.texture->GetExternalTarget(), m_Target);

    // Writes would go nowhere: refused, each with a warning, and the target keeps its pixels.
    struct Case {
        const char* what;
        std::function<void(Texture2D&)> write;
    };
    // A valid file, so a refusal cannot come from unreadable bytes. Being 1 x 1, it would also
    // change the width checked below if it were loaded.
    const std::vector<std::uint8_t> file = PngCodec::Encode(1, 1, std::vector<Color32>{Color32{1, 2, 3, 255}});
    // With a target active, ReadPixels has a source to copy from, so its refusal must come from
    // the texture being external.
    RenderTexture::SetActive(std::make_shared<RenderTexture>(4, 2));
    const Case cases[] = {
        {"SetPixel", [](Texture2D& t) { t.SetPixel(0, 0, Color32{255, 0, 0, 255}); }},
        {"ReadPixels", [](Texture2D& t) { t.ReadPixels(Rect{0, 0, 4, 2}, 0, 0); }},
        {"LoadImage", [&](Texture2D& t) { EXPECT_FALSE(t.LoadImage(file)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log().Clear();
        c.write(*texture);
        EXPECT_TRUE(Log().Contains(LogKind::kWarning, "shows render target \"Preview\""));
        EXPECT_EQ(texture->GetWidth(), 4);
        // Reads the target through the texture, so a write that got through to either would show
        // here.
        EXPECT_EQ(texture->GetPixel(0, 0), (Color32{50, 60, 70, 255}));
    }

    Log().Clear();
    EXPECT_EQ(Texture2D::CreateExternalTexture(nullptr), nullptr);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "no render target"));
}

}  // namespace
}  // namespace Engine::Testing
