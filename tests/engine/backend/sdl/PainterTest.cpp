/*
 * Both tests draw through a software renderer into a surface in memory, so they need no window and
 * can read the result directly. The first checks the draw count after one shape per frame. The
 * second draws the same scene twice, with the texture's flat colour set and then cleared, and
 * compares the two pixel buffers.
 */
#include "engine/backend/sdl/Painter.h"

#include "engine/backend/sdl/TextureCache.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Engine::Testing {
namespace {

// The frame's draw-call count is what the desktop benchmarks report: every shape that
// reaches the renderer counts once, whichever path (blit or triangles) draws it.
TEST(PainterTest, EveryDrawnShapeCountsOnceWhateverPathDrawsIt) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    Painter painter(renderer);

    const Color red{1.f, 0.f, 0.f, 1.f};
    // The corners go round the rectangle in order. The mirrored quad below has the same corners
    // with left and right swapped, so it covers the same pixels with the opposite winding.
    const Painter::Quad upright{Vector2{8, 8}, Vector2{8, 24}, Vector2{24, 24}, Vector2{24, 8}};
    const Painter::Quad diamond{Vector2{32, 16}, Vector2{16, 32}, Vector2{32, 48}, Vector2{48, 32}};
    const Painter::Quad mirrored{Vector2{24, 8}, Vector2{24, 24}, Vector2{8, 24}, Vector2{8, 8}};
    const std::vector<Vector2> fan{{32, 32}, {40, 32}, {40, 40}, {32, 40}};
    struct Case {
        const char* name;
        std::function<void()> draw;
        int drawCalls;
    };
    const Case cases[] = {
        {"upright fill", [&] { painter.FillQuad(upright, red); }, 1},
        {"rotated fill", [&] { painter.FillQuad(diamond, red); }, 1},
        {"mirrored fill", [&] { painter.FillQuad(mirrored, red); }, 1},
        {"invisible fill", [&] { painter.FillQuad(diamond, Color{1.f, 0.f, 0.f, 0.f}); }, 0},
        {"fan", [&] { painter.DrawFan(nullptr, fan, {}, red); }, 1},
        {"triangles", [&] { painter.DrawGeometry(nullptr, fan, {}, {}, {0, 1, 2, 2, 3, 0}, red); }, 1},
        {"triangle naming no vertex", [&] { painter.DrawGeometry(nullptr, fan, {}, {}, {0, 1, 9}, red); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One painter serves all cases, so the expected counts hold only if the count starts again
        // with each frame.
        painter.BeginFrame(Color::Black());
        c.draw();
        EXPECT_EQ(painter.GetDrawCount(), c.drawCalls);
    }

    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// A texture of one colour drawn upright on whole pixels is filled instead of stretched: the
// pixels must be those the stretched, tinted blend gives, over any ground.
TEST(PainterTest, AOneColourTextureIsFilledWithTheSamePixelsAsItsStretchedCopy) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    Painter painter(renderer);
    TextureCache textures(renderer);
    auto makeSurface = [](Uint32 first, Uint32 rest) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
        // A failed allocation is handed back as null and caught by the assertion after both calls.
        if (!s) return s;
        for (int i = 0; i < 16; ++i) {
            const Uint32 p = i == 0 ? first : rest;
            // Rows are stepped by the pitch because SDL may pad them beyond the 12 bytes that four
            // RGB24 pixels take.
            auto* px = static_cast<Uint8*>(s->pixels) + (i / 4) * s->pitch + (i % 4) * 3;
            px[0] = static_cast<Uint8>(p >> 16);
            px[1] = static_cast<Uint8>(p >> 8);
            px[2] = static_cast<Uint8>(p);
        }
        return s;
    };
    SDL_Surface* flat = makeSurface(0xE0C0A0, 0xE0C0A0);
    SDL_Surface* speckled = makeSurface(0x102030, 0xE0C0A0);
    ASSERT_TRUE(flat && speckled);
    TextureCache::Entry* flatEntry = textures.Add("flat", flat);
    TextureCache::Entry* speckledEntry = textures.Add("speckled", speckled);
    ASSERT_TRUE(flatEntry && flatEntry->texture && speckledEntry && speckledEntry->texture);
    EXPECT_TRUE(flatEntry->isFlat);
    // One differing pixel out of sixteen is enough to make a texture not flat.
    EXPECT_FALSE(speckledEntry->isFlat);

    // The quad is 58 x 50 pixels, so the 4 x 4 texture really is stretched, and its edges fall on
    // whole pixels as the fill path requires.
    const Painter::Quad quad{Vector2{3, 5}, Vector2{3, 55}, Vector2{61, 55}, Vector2{61, 5}};
    auto draw = [&](Color tint) {
        painter.BeginFrame(Color::Black());
        for (int i = 0; i < 8; ++i) {  // a striped ground
            const float x = static_cast<float>(i * 8);
            painter.FillQuad({Vector2{x, 0}, Vector2{x, 64}, Vector2{x + 8, 64}, Vector2{x + 8, 0}},
                             Color{0.1f * static_cast<float>(i), 0.9f, 0.13f * static_cast<float>(i), 1.f});
        }
        painter.DrawTexture(flatEntry->texture, quad, {0.f, 0.f, 1.f, 1.f}, tint);
        // SDL queues draw commands, so without the flush the surface could still hold the previous
        // picture.
        SDL_RenderFlush(renderer);
        const auto* pixels = static_cast<const Uint32*>(surface->pixels);
        // The pixels are copied out because the next draw reuses the surface. Reading them as one
        // block relies on 64 four-byte pixels filling a row without padding.
        return std::vector<Uint32>(pixels, pixels + 64 * 64);
    };
    for (const Color tint : {Color::White(), Color{0.f, 0.f, 0.f, 0.3f}, Color{0.06f, 0.09f, 0.15f, 0.7f}, Color{1.f, 0.5f, 0.25f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "tint " << tint.r << " " << tint.g << " " << tint.b << " " << tint.a);
        Painter::SetFlatColor(flatEntry->texture, &flatEntry->flatColor);
        const std::vector<Uint32> filled = draw(tint);
        // Without a flat colour the same texture takes the stretched path, which makes this second
        // picture the reference.
        Painter::SetFlatColor(flatEntry->texture, nullptr);
        const std::vector<Uint32> stretched = draw(tint);
        EXPECT_EQ(filled, stretched);
    }

    SDL_FreeSurface(flat);
    SDL_FreeSurface(speckled);
    // SDL_DestroyRenderer also frees the renderer's textures, so the cache lets go of them first.
    // The surface goes last because the renderer draws into it.
    textures.Clear();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace Engine::Testing
