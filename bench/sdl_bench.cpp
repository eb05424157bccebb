/*
 * Times the software renderer as it draws a 200-node UI panel into an offscreen target, once with
 * the panel unchanged and once with its texts rewritten before every draw. BuildPanel creates the
 * object tree and returns its Text components, which are the only part the timed loop modifies.
 * The font metrics and the renderer are given the same font library, so text is measured and drawn
 * with the same fonts. The metrics provider is process-wide: it is installed before the panel is
 * built and cleared at the end.
 */
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/TtfFontMetrics.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Engine;

// The driver's screen and the offscreen target both take this size. The grid in BuildPanel is
// worked out for it, 10 columns of 54 and 20 rows of 48, so the numbers there have to change with
// these.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    // Creating the object with a RectTransform as its transform is what makes the unchecked
    // static_cast below valid.
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    go->SetLayer(5);
    auto* rect = static_cast<RectTransform*>(go->GetTransform());
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Sprite MakeSprite(std::string name, SpriteShape shape, Color color, std::string label = {}) {
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.atlas = "bench";
    sprite.size = {48.f, 48.f};
    sprite.shape = shape;
    sprite.color = color;
    sprite.label = std::move(label);
    return sprite;
}

// A panel of 200 nodes on a 10 x 20 grid, as busy as the game's screens get: plain
// and rounded backgrounds, round icons with labels, filled bars and dials, and
// texts. Returns the texts, so a case can change them every frame.
std::vector<Text*> BuildPanel() {
    GameObject* root = GameObject::CreateWith<RectTransform>("Panel");
    root->SetLayer(5);
    root->AddComponent<Canvas>();
    const Sprite round = MakeSprite("round", SpriteShape::kRound, {0.24f, 0.55f, 0.85f, 1.f});
    const Sprite coin = MakeSprite("coin", SpriteShape::kCircle, {0.95f, 0.79f, 0.3f, 1.f}, "C");
    std::vector<Text*> texts;
    for (int i = 0; i < 200; ++i) {
        const int column = i % 10, row = i / 10;
        // Columns run from x = -243 to 243 and rows from y = 456 down to -456. Cells of 50 x 44 on
        // a 54 x 48 pitch leave a gap of 4 both ways, so no two overlap.
        const Vector2 position{-243.f + 54.f * static_cast<float>(column), 456.f - 48.f * static_cast<float>(row)};
        RectTransform* cell = MakeRect("Cell" + std::to_string(i), root->GetTransform(), position, {50.f, 44.f});
        GameObject* go = cell->GetGameObject();
        // Five kinds with 40 nodes each. As 10 columns divide evenly by 5, each kind fills two
        // whole columns; the texts, for example, are in columns 4 and 9.
        switch (i % 5) {
            case 0: go->AddComponent<Image>()->SetColor({0.18f, 0.23f, 0.33f, 1.f}); break;
            case 1: go->AddComponent<Image>()->SetSprite(round); break;
            case 2: go->AddComponent<Image>()->SetSprite(coin); break;
            case 3: {
                auto* image = go->AddComponent<Image>();
                image->SetSprite(coin);
                image->SetType(Image::Type::kFilled);
                // Nodes here are 3, 8, 13 and so on, alternately odd and even, so column 3 gets 20
                // dials and column 8 gets 20 bars.
                image->SetFillMethod(i % 2 ? Image::FillMethod::kRadial360 : Image::FillMethod::kHorizontal);
                image->SetFillAmount(0.6f);
                break;
            }
            default: {
                auto* text = go->AddComponent<Text>();
                text->SetText(std::to_string(i));
                text->SetFontSize(20);
                text->SetAlignment(TextAnchor::kMiddleCenter);
                texts.push_back(text);
                break;
            }
        }
    }
    return texts;
}

// One drawn frame of the panel at 540 x 960 with the software renderer (what
// headless screenshots and CI use). Target: under 4 ms a frame.
void BM_DrawPanelSoftware(benchmark::State& state) {
    LogSink::SetEcho(false);
    HeadlessDriver driver;
    driver.SetScreenSize(kWidth, kHeight);
    OffscreenTarget target(kWidth, kHeight);
    auto fonts = std::make_shared<FontLibrary>();
    FontMetrics::SetProvider(std::make_shared<TtfFontMetrics>(fonts));
    SceneRenderer renderer(target.GetRenderer(), fonts);
    std::vector<Text*> texts = BuildPanel();
    const bool isChanging = state.range(0) != 0;
    // Gives the new objects one engine frame before the first draw. The timed loop has no further
    // steps, so it measures text changes and drawing alone.
    driver.Step();
    renderer.Draw();  // first frame makes the textures
    int frame = 0;
    for (auto _ : state) {
        if (isChanging) {  // counters ticking: a new text texture each frame for every text
            ++frame;
            // All 40 texts get the same number, and it differs from the last frame's: on the third
            // round each reads "3". The SetText calls are timed together with the draw.
            for (Text* text : texts) text->SetText(std::to_string(frame));
        }
        renderer.Draw();
    }
    state.counters["drawCalls"] = renderer.GetStats().drawCalls;
    state.counters["items"] = renderer.GetStats().uiItems;
    // The benchmark runs once for each argument, and each run installs a provider with its own
    // font library.
    FontMetrics::SetProvider(nullptr);
}
BENCHMARK(BM_DrawPanelSoftware)->Arg(0)->Arg(1)->ArgNames({"changingTexts"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
