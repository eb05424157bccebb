#include "engine/backend/sdl/Painter.h"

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
        painter.BeginFrame(Color::Black());
        c.draw();
        EXPECT_EQ(painter.GetDrawCount(), c.drawCalls);
    }

    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace Engine::Testing
