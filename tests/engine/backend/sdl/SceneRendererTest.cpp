/*
 * These tests render real frames from UI templates and world objects, save a screenshot and
 * compare chosen pixels with expected colours. A test writes its asset files first, because
 * instantiating a template or loading a resource reads them, and then steps the desktop so that a
 * frame is drawn before the picture is taken. With the camera of WorldSpriteTest, world point (x,
 * y) lands on pixel (270 + 100x, 480 + 100y), and most world probes follow from that. Probe
 * positions count from the bottom-left corner, as the UI and world coordinates do.
 */
#include "engine/backend/sdl/SceneRenderer.h"

#include "engine/backend/sdl/SdlDriver.h"
#include "engine/platform/Screen.h"
#include "engine/assets/ModelDescriptor.h"
#include "engine/assets/ParticleDescriptor.h"
#include "engine/assets/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/DejaVuSansMetrics.h"
#include "engine/base/StringUtil.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/Image.h"
#include "tests/engine/backend/sdl/SdlTestFixture.h"
#include "tests/support/TestPictures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <functional>
#include <vector>

namespace Engine::Testing {
namespace {

// A panel on a 540 x 960 screen (canvas scale 1, centred at 270, 480). Every node
// draws where a probe below looks for it.
constexpr const char* kPanelChildren = R"(
    { "name": "Red", "layer": 5, "rect": { "pos": [-150, 300], "size": [100, 100] },
      "components": [ { "type": "Image", "color": "#FF0000" } ] },
    { "name": "Dial", "layer": 5, "rect": { "pos": [150, 300], "size": [100, 100] },
      "components": [ { "type": "Image", "color": "#FF00FF", "imageType": "Filled", "fillMethod": "Radial360",
                        "fillOrigin": 2, "fillAmount": 0.25 } ] },
    { "name": "Bar", "layer": 5, "rect": { "pos": [0, 150], "size": [400, 40] },
      "components": [ { "type": "Image", "sprite": "test/bar", "imageType": "Filled", "fillMethod": "Horizontal",
                        "fillAmount": 0.5 } ] },
    { "name": "Label", "layer": 5, "rect": { "pos": [0, -50], "size": [400, 80] },
      "components": [ { "type": "Text", "text": "<b>HI</b> <color=#00FFFF>THERE</color>", "fontSize": 48,
                        "alignment": "MiddleCenter", "color": "#FFFF00" } ] },
    { "name": "Hidden", "layer": 10, "rect": { "pos": [-150, -250], "size": [100, 100] },
      "components": [ { "type": "Image", "color": "#00FF00" } ] },
    { "name": "Clip", "layer": 5, "rect": { "pos": [150, -250], "size": [100, 100] },
      "components": [ { "type": "Image", "color": "#FFFFFF" }, { "type": "Mask", "showMaskGraphic": false } ],
      "children": [
        { "name": "Inside", "layer": 5, "rect": { "size": [300, 300] },
          "components": [ { "type": "Image", "color": "#00FF00" } ] } ] },
    { "name": "Faded", "layer": 5, "rect": { "pos": [0, -400], "size": [100, 60] },
      "components": [ { "type": "CanvasGroup", "alpha": 0.5 }, { "type": "Image", "color": "#FFFFFF" } ] },
    { "name": "Dot", "layer": 5, "rect": { "pos": [-150, -400], "size": [100, 100] },
      "components": [ { "type": "Image", "sprite": "test/dot" } ] })";

// The bar is 40 x 8 and the dot 64 x 64 here, while the panel shows them at 400 x 40 and 100 x
// 100, so both are also drawn scaled.
constexpr const char* kSprites = R"({ "atlas": "test", "sprites": [
  { "name": "bar", "size": [40, 8], "color": "#3366CC" },
  { "name": "dot", "size": [64, 64], "shape": "circle", "color": "#FF8800" } ] })";

// One pixel to check in a screenshot. The text names the probe in a failure message, and the
// tolerance leaves room for rounding in blending.
struct Probe {
    const char* what;
    int x, y;        // screen pixels, origin bottom-left
    Uint32 rgb;      // expected colour
    int tolerance;
};

constexpr Uint32 kBlack = 0x000000;

// Positions follow from a node's offset plus the centre (270, 480). The bar, for example, is
// centred at (270, 630) and 400 wide, so it spans x 70 to 470 and its filled half ends at 270: x
// 100 is coloured and x 400 is not. The pixel at (371, 181) lies just inside the mask's
// bottom-left corner, where the mask's own white would show first.
const Probe kProbes[] = {
    {"coloured image", 120, 780, 0xFF0000, 2},
    {"outside the coloured image", 120, 840, kBlack, 2},
    {"filled half of the bar", 100, 630, 0x3366CC, 2},
    {"empty half of the bar", 400, 630, kBlack, 2},
    {"quarter dial from the top, clockwise", 445, 805, 0xFF00FF, 2},
    {"dial: top-left quarter stays empty", 395, 805, kBlack, 2},
    {"dial: bottom-right quarter stays empty", 445, 755, kBlack, 2},
    {"hidden-layer image is not drawn", 120, 230, kBlack, 2},
    {"masked child inside the mask", 420, 230, 0x00FF00, 2},
    {"masked child outside the mask", 420, 320, kBlack, 2},
    {"mask graphic hidden: its own colour is not drawn", 371, 181, 0x00FF00, 2},
    {"half-transparent group over black", 270, 80, 0x808080, 3},
    {"circle sprite: centre", 120, 80, 0xFF8800, 2},
    {"circle sprite: rectangle corner outside the circle", 73, 33, kBlack, 2},
};

// The parameter is the kind of SDL target, so the tests of this suite run once for each kind
// listed at the instantiation below.
class SceneRendererTest : public SdlTestFixture, public ::testing::WithParamInterface<SdlTarget> {};

TEST_P(SceneRendererTest, DrawsTheTemplateAsTheUiDescribesIt) {
    // A machine that cannot open this kind of target skips the test instead of failing it.
    if (!Open(GetParam())) GTEST_SKIP() << "no " << SdlTargetName(GetParam()) << " target here";
    Write("Sprites/test.sprites.json", kSprites);
    Write("UI/Panel.json", CanvasTemplate(kPanelChildren));
    ASSERT_NE(InstantiateTemplate("UI/Panel"), nullptr);
    Desktop().StepFrames(2);

    const std::string file = TempFile("frame.png");
    ASSERT_TRUE(Desktop().SaveScreenshot(file));
    const PngImage png(file);
    // The size checks are fatal because the probes below are absolute positions that only make
    // sense on a 540 x 960 picture.
    ASSERT_TRUE(png.IsValid());
    ASSERT_EQ(png.GetWidth(), 540);
    ASSERT_EQ(png.GetHeight(), 960);
    for (const Probe& probe : kProbes) {
        SCOPED_TRACE(probe.what);
        EXPECT_TRUE(PngImage::IsNear(png.At(probe.x, probe.y), probe.rgb, probe.tolerance))
            << std::hex << "pixel 0x" << png.At(probe.x, probe.y) << ", expected 0x" << probe.rgb;
    }

    // The text: yellow "HI" on the left of the cyan run, all inside the label's rectangle.
    const int yellow = png.Count(70, 390, 470, 470, 0xFFFF00, 40);
    const int cyan = png.Count(70, 390, 470, 470, 0x00FFFF, 40);
    // The label covers x 70 to 470 and y 390 to 470. Smoothed glyph edges are neither pure yellow
    // nor pure cyan, so the counts are lower bounds rather than exact numbers.
    EXPECT_GT(yellow, 150);
    EXPECT_GT(cyan, 300);
    // These are the bands of 20 pixels directly below and above the label, taken across the whole
    // screen width. Only yellow is counted in them.
    EXPECT_EQ(png.Count(0, 370, 540, 390, 0xFFFF00, 40) + png.Count(0, 470, 540, 490, 0xFFFF00, 40), 0)
        << "text drawn outside its rectangle";
    // The starting values would pass the final comparison even if no text were drawn. The pixel
    // counts above are what rule that case out.
    int yellowRight = 0, cyanLeft = 540;
    for (int y = 390; y < 470; ++y) {
        for (int x = 70; x < 470; ++x) {
            if (PngImage::IsNear(png.At(x, y), 0xFFFF00, 40)) yellowRight = std::max(yellowRight, x);
            if (PngImage::IsNear(png.At(x, y), 0x00FFFF, 40)) cyanLeft = std::min(cyanLeft, x);
        }
    }
    EXPECT_LT(yellowRight, cyanLeft);
}

TEST_P(SceneRendererTest, ScreenFollowsTheTargetAndTheFontMetricsAreTheRealOnes) {
    // The version is read before Open because opening the desktop is what installs the new
    // metrics.
    const int versionBefore = FontMetrics::GetVersion();
    if (!Open(GetParam(), 320, 480)) GTEST_SKIP() << "no " << SdlTargetName(GetParam()) << " target here";
    EXPECT_EQ(Screen::GetWidth(), 320);
    EXPECT_EQ(Screen::GetHeight(), 480);
    EXPECT_NE(FontMetrics::GetVersion(), versionBefore) << "the desktop must install its font metrics";
    // The pointer form of dynamic_cast gives null when the metrics are of another type, where the
    // reference form would throw.
    EXPECT_EQ(dynamic_cast<const DejaVuSansMetrics*>(&FontMetrics::Get()), nullptr);
}

// A label in Chinese mixed with Latin, centred: the glyphs are drawn (the CJK face, not
// empty boxes) and centred where layout measured them, so the ink is as wide as measured
// and balanced about the label's centre.
TEST_P(SceneRendererTest, CjkLabelsDrawCentredOnTheirMeasuredWidth) {
    if (!Open(GetParam())) GTEST_SKIP() << "no " << SdlTargetName(GetParam()) << " target here";
    Write("UI/Cjk.json", CanvasTemplate(R"(
        { "name": "Label", "layer": 5, "rect": { "pos": [0, 0], "size": [500, 80] },
          "components": [ { "type": "Text", "text": "确定 OK 取消", "fontSize": 40,
                            "alignment": "MiddleCenter", "color": "#FFFFFF" } ] })"));
    ASSERT_NE(InstantiateTemplate("UI/Cjk"), nullptr);
    Desktop().StepFrames(2);
    const std::string file = TempFile("cjk.png");
    ASSERT_TRUE(Desktop().SaveScreenshot(file));
    const PngImage png(file);
    ASSERT_TRUE(png.IsValid());
    // The bounds start crossed over, so a picture without ink gives a negative width and fails the
    // checks below instead of passing by accident.
    int left = 540, right = -1, ink = 0;
    for (int y = 440; y < 520; ++y) {
        for (int x = 0; x < 540; ++x) {
            // The wide tolerance also accepts the lighter part of the smoothed glyph edges, which
            // would otherwise make the ink look narrower than it is.
            if (!PngImage::IsNear(png.At(x, y), 0xFFFFFF, 100)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            ++ink;
        }
    }
    float measured = 0.f;
    // The text is decoded first because an advance belongs to a code point, and each of these
    // ideographs takes three bytes in UTF-8. The spaces are part of the sum, as they are part of
    // the drawn width.
    for (char32_t codePoint : DecodeUtf8("确定 OK 取消")) {
        measured += FontMetrics::Get().GetAdvance("DejaVuSans", codePoint, 40.f, false, false);
    }
    EXPECT_GT(ink, 1500) << "four ideographs and two letters leave more ink than boxes";
    // Both end columns hold ink, hence the added 1. The slack of 6 pixels covers the blank margins
    // that glyphs keep inside their advance at either end of the text.
    EXPECT_NEAR(static_cast<float>(right - left + 1), measured, 6.f);
    // The added 1 puts the middle between pixel edges: ink from column 170 to column 369 has its
    // centre at exactly 270.
    EXPECT_NEAR(static_cast<float>(left + right + 1) * 0.5f, 270.f, 3.f);
}

// The name function puts the target's name into the test's name in place of an index, so a failure
// tells which target it came from.
INSTANTIATE_TEST_SUITE_P(Targets, SceneRendererTest, ::testing::Values(SdlTarget::kWindowless, SdlTarget::kDummyWindow),
                         [](const ::testing::TestParamInfo<SdlTarget>& info) { return SdlTargetName(info.param); });

// Bitmaps beside a sprite set win over the drawn shape; a sliced one keeps its
// corners at their size however large the image is.
class BitmapSpriteTest : public SdlTestFixture {
protected:
    // A 30 x 30 picture in nine 10 x 10 squares: red corners, green edges, a blue middle.
    void WriteNinePatch(const std::string& file) {
        // A fatal assertion inside this helper leaves only the helper. The calling test goes on
        // and would then fail at its own checks.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                // A pixel in the outer band both ways is a corner, in one way an edge, and in
                // neither the middle: (5, 5) is red, (15, 5) green and (15, 15) blue.
                const bool isEdgeX = x < 10 || x >= 20, isEdgeY = y < 10 || y >= 20;
                const Uint32 rgb = isEdgeX && isEdgeY ? 0xFF0000 : (isEdgeX || isEdgeY ? 0x00FF00 : 0x0000FF);
                // The pitch is in bytes, so it is divided by four to step rows of 32-bit pixels.
                // The top byte makes the pixel opaque.
                static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x] = 0xFF000000u | rgb;
            }
        }
        // Saving a PNG does not create folders, so the parent folder has to exist first.
        std::filesystem::create_directories(std::filesystem::path(TempFile(file)).parent_path());
        ASSERT_EQ(IMG_SavePNG(surface, TempFile(file).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }
};

TEST_F(BitmapSpriteTest, PngSpritesDrawTheirPixelsAndSliceByTheirBorder) {
    ASSERT_TRUE(Open(SdlTarget::kWindowless));
    WriteNinePatch("Sprites/pics/patch.png");
    Write("Sprites/broken.png", "not a png");
    // The first sprite names no bitmap and is found by its atlas and name, as pics/patch.png. The
    // second names its file outright, and that file is not a picture, so the sprite has to fall
    // back to its shape in its own orange.
    Write("Sprites/pics.sprites.json", R"({ "atlas": "pics", "sprites": [
      { "name": "patch", "size": [30, 30], "border": 10, "color": "#FFFFFF" },
      { "name": "broken", "size": [30, 30], "color": "#FF8800", "png": "broken.png" } ] })");
    // A 300 x 300 sliced picture centred at (270, 480), a stretched one at (270, 150), the broken one at
    // (270, 800), a hollow sliced one at (70, 800) and one tiled 2.5 times across at (430, 800).
    Write("UI/Pics.json", CanvasTemplate(R"(
      { "name": "Sliced", "layer": 5, "rect": { "size": [300, 300] },
        "components": [ { "type": "Image", "sprite": "pics/patch", "imageType": "Sliced" } ] },
      { "name": "Stretched", "layer": 5, "rect": { "pos": [0, -330], "size": [300, 150] },
        "components": [ { "type": "Image", "sprite": "pics/patch", "color": "#FFFFFF80" } ] },
      { "name": "Broken", "layer": 5, "rect": { "pos": [0, 320], "size": [60, 60] },
        "components": [ { "type": "Image", "sprite": "pics/broken" } ] },
      { "name": "Hollow", "layer": 5, "rect": { "pos": [-200, 320], "size": [90, 90] },
        "components": [ { "type": "Image", "sprite": "pics/patch", "imageType": "Sliced", "fillCenter": false } ] },
      { "name": "Tiled", "layer": 5, "rect": { "pos": [160, 320], "size": [75, 30] },
        "components": [ { "type": "Image", "sprite": "pics/patch", "imageType": "Tiled" } ] })"));
    ASSERT_NE(InstantiateTemplate("UI/Pics"), nullptr);
    Desktop().Step();
    const std::string file = TempFile("pics.png");
    ASSERT_TRUE(Desktop().SaveScreenshot(file));
    const PngImage png(file);
    ASSERT_TRUE(png.IsValid());
    // The sliced image starts at (120, 330), so a probe 5 pixels in is corner and one 15 pixels in
    // is edge. The stretched one is 300 x 150, which makes its corners 100 x 50. The tiled one
    // runs from x 392.5 to 467.5 in copies of 30, the last cut after 15. At x 464 that copy is
    // 11.5 pixels in and still shows the blue middle, where a squeezed copy would already show its
    // green edge.
    const Probe probes[] = {
        {"sliced: a corner keeps its 10 pixels", 125, 335, 0xFF0000, 2},
        {"sliced: just past the corner is edge", 135, 335, 0x00FF00, 2},
        {"sliced: the middle stretches", 270, 480, 0x0000FF, 2},
        {"sliced: the top edge stretches along", 270, 625, 0x00FF00, 2},
        {"stretched: its corner is a third of it, half-transparent", 130, 100, 0x800000, 3},
        {"stretched: the middle", 270, 150, 0x000080, 3},
        {"broken bitmap: its shape is drawn instead", 270, 800, 0xFF8800, 2},
        {"hollow slice: its border", 30, 800, 0x00FF00, 2},
        {"hollow slice: no middle", 70, 800, 0x000000, 2},
        {"tiled: first copy's middle", 407, 800, 0x0000FF, 2},
        {"tiled: second copy's middle, not stretched", 437, 800, 0x0000FF, 2},
        {"tiled: between the copies is their corner colour again", 423, 790, 0xFF0000, 2},
        {"tiled: the half copy at the end is cut, not squeezed", 464, 800, 0x0000FF, 2},
        {"tiled: nothing past the image", 470, 800, 0x000000, 2},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        EXPECT_TRUE(PngImage::IsNear(png.At(probe.x, probe.y), probe.rgb, probe.tolerance))
            << std::hex << "pixel 0x" << png.At(probe.x, probe.y);
    }
    // The fallback must not be silent: the log has to name the file that could not be read.
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "Sprites/broken.png"));
}

// A bitmap drawn at another size than its own: the first frames stretch it as the renderer
// does; once the size holds, a copy at that size is drawn instead. The picture must not
// change by a single pixel, see-through ones included.
TEST_F(BitmapSpriteTest, AStretchedBitmapLooksTheSameOnceItsSizedCopyDrawsIt) {
    ASSERT_TRUE(Open(SdlTarget::kWindowless));
    // 37 x 23 pixels of every colour, the left third see-through in steps, the top row clear.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 37; ++x) {
            // The alpha climbs from 9 at column 0 to 229 at column 11, so blending is tested at
            // many strengths, and from column 12 on the picture is opaque.
            const Uint32 alpha = y == 0 ? 0u : (x < 12 ? static_cast<Uint32>(20 * x + 9) : 255u);
            // Red reaches 252 at column 36 and green 242 at row 22, so neither overflows its byte.
            // The blue product can, which is why it is masked: 36 * 22 = 792 becomes 24.
            const Uint32 rgb = (static_cast<Uint32>(x * 7) << 16) | (static_cast<Uint32>(y * 11) << 8) | static_cast<Uint32>((x * y) & 255);
            static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x] = (alpha << 24) | rgb;
        }
    }
    std::filesystem::create_directories(std::filesystem::path(TempFile("Sprites/pics/odd.png")).parent_path());
    ASSERT_EQ(IMG_SavePNG(surface, TempFile("Sprites/pics/odd.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    Write("Sprites/pics.sprites.json", R"({ "atlas": "pics", "sprites": [ { "name": "odd", "size": [37, 23] } ] })");
    // Larger (112 x 50), smaller (18 x 14) and tinted see-through (60 x 40), each on whole pixels.
    Write("UI/Odd.json", CanvasTemplate(R"(
      { "name": "Ground", "layer": 5, "rect": { "size": [540, 960] },
        "components": [ { "type": "Image", "color": "#5080A0" } ] },
      { "name": "Larger", "layer": 6, "rect": { "pos": [0, 200], "size": [112, 50] },
        "components": [ { "type": "Image", "sprite": "pics/odd" } ] },
      { "name": "Smaller", "layer": 6, "rect": { "size": [18, 14] },
        "components": [ { "type": "Image", "sprite": "pics/odd" } ] },
      { "name": "Tinted", "layer": 6, "rect": { "pos": [0, -200], "size": [60, 40] },
        "components": [ { "type": "Image", "sprite": "pics/odd", "color": "#FFC08099" } ] })"));
    ASSERT_NE(InstantiateTemplate("UI/Odd"), nullptr);
    // One frame only, so that this first picture is taken while the bitmaps are still stretched by
    // the renderer.
    Desktop().Step();
    const std::string stretched = TempFile("stretched.png");
    ASSERT_TRUE(Desktop().SaveScreenshot(stretched));
    // The sizes stay unchanged over these four frames, which gives the sized copies time to take
    // over before the second picture.
    Desktop().StepFrames(4);
    const std::string sized = TempFile("sized.png");
    ASSERT_TRUE(Desktop().SaveScreenshot(sized));
    KeepPicture(stretched, "stretched.png");
    KeepPicture(sized, "sized.png");
    const PngImage before(stretched);
    const PngImage after(sized);
    ASSERT_TRUE(before.IsValid() && after.IsValid());
    int differing = 0;
    int largest = 0;
    for (int y = 0; y < before.GetHeight(); ++y) {
        for (int x = 0; x < before.GetWidth(); ++x) {
            const Uint32 a = before.At(x, y), b = after.At(x, y);
            // The shifts 0, 8 and 16 pick blue, green and red. Alpha is left out of the
            // comparison.
            for (int shift = 0; shift <= 16; shift += 8) {
                // Both channels are made signed before the subtraction, since an unsigned
                // difference would wrap round when the second is larger.
                const int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
                // This counts channels rather than pixels, so one pixel can add up to three. The
                // largest difference tells a rounding error from a wrong picture when the test
                // fails.
                differing += d > 0 ? 1 : 0;
                largest = std::max(largest, d);
            }
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(largest, 0);
    // Two screenshots without any bitmap would also be equal, so this probe makes sure that one is
    // there. It lies in the larger image, which spans x 214 to 326 and y 655 to 705, on a part
    // where the source is opaque. The mask drops the alpha byte that At returns.
    EXPECT_NE(after.At(320, 700) & 0xFFFFFF, 0x5080A0u) << "the bitmap is drawn";
}

// World renderers through the main camera, by sorting layer and order, under the UI.
class WorldSpriteTest : public SdlTestFixture {
protected:
    // A main camera of 100 pixels a world unit, centred on the 540 x 960 screen.
    void MakeCamera() {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->GetTransform()->SetPosition({0.f, 0.f, -10.f});
        Camera* camera = cameraObject->AddComponent<Camera>();
        // The orthographic size is half the view's height: 9.6 units over 960 pixels gives the 100
        // pixels a unit.
        camera->SetOrthographicSize(4.8f);
        // A blue of 0.2 is 51 of 255, the 0x000033 that the probes expect wherever nothing is
        // drawn.
        camera->SetBackgroundColor({0.f, 0.f, 0.2f, 1.f});
    }
    // A preview camera of 100 pixels for 2 world units at x 100, drawing into a 100 x 100
    // texture of that name, and a red model square of one unit in the middle of its view.
    static std::shared_ptr<RenderTexture> MakePreview(const std::string& name, Color background, Camera*& camera) {
        GameObject* previewObject = GameObject::Create("PreviewCamera");
        // The preview scene stands 100 units to the side, far from anything placed around the
        // origin, and the camera gets no main camera tag, so it does not stand in for the screen's
        // camera.
        previewObject->GetTransform()->SetPosition({100.f, 0.f, -10.f});
        camera = previewObject->AddComponent<Camera>();
        // Two units over 100 pixels is 50 pixels a unit, so the model fills x and y 25 to 75 of
        // the texture and leaves a border of background.
        camera->SetOrthographicSize(1.f);
        camera->SetBackgroundColor(background);
        auto texture = std::make_shared<RenderTexture>(100, 100);
        // The name is the link to the UI: a raw image finds this target by the same text in its
        // template.
        texture->SetName(name);
        texture->Create();
        camera->SetTargetTexture(texture);
        GameObject* model = GameObject::Create("Model");
        model->GetTransform()->SetPosition({100.f, 0.f, 0.f});
        Sprite square;
        square.name = "square";
        // Sprite sizes are in pixels, and 100 of them make one world unit here.
        square.size = {100.f, 100.f};
        square.color = {1.f, 0.f, 0.f, 1.f};
        model->AddComponent<SpriteRenderer>()->SetSprite(square);
        return texture;
    }
    // Takes a screenshot of the last drawn frame, so a test has to step the desktop after a change
    // before calling this. The probes use non-fatal checks, so one run reports all the wrong
    // pixels of a picture.
    void ExpectPixels(const std::string& name, const std::vector<Probe>& probes) {
        const std::string file = TempFile(name);
        ASSERT_TRUE(Desktop().SaveScreenshot(file));
        KeepPicture(file, name);
        const PngImage png(file);
        ASSERT_TRUE(png.IsValid());
        for (const Probe& probe : probes) {
            SCOPED_TRACE(probe.what);
            EXPECT_TRUE(PngImage::IsNear(png.At(probe.x, probe.y), probe.rgb, probe.tolerance))
                << std::hex << "pixel 0x" << png.At(probe.x, probe.y);
        }
    }
};

TEST_F(WorldSpriteTest, ModelsDrawAsCardsOfTheirSizeAndEffectsAsTheirParticles) {
    ASSERT_TRUE(Open(SdlTarget::kWindowless));
    MakeCamera();
    Write("Models/hero.model.json", R"({ "size": [2, 3], "pivot": [0.5, 0], "color": "#6FCF97", "label": "Wood",
      "defaultAnimation": "idle", "animations": [ { "name": "idle", "duration": 1, "loop": true } ] })");
    Write("Effects/hit.particles.json", R"({ "duration": 1, "loop": true, "lifetime": 1, "emissionRate": 20,
      "startSpeed": 0, "startSize": 0.5, "endSize": 0.5, "startColor": "#FF0000", "endColor": "#FF0000" })");

    // The hero stands at pixel (170, 380) and the effect at (420, 680).
    GameObject* hero = GameObject::Create("Hero");
    hero->GetTransform()->SetPosition({-1.f, -1.f, 0.f});
    hero->AddComponent<MeshRenderer>();
    hero->AddComponent<SkeletonAnimation>()->SetModel(Resources::Load<ModelDescriptor>("Models/hero"));
    GameObject* effect = GameObject::Create("Hit");
    effect->GetTransform()->SetPosition({1.5f, 2.f, 0.f});
    effect->AddComponent<ParticleSystemRenderer>();
    auto* particles = effect->AddComponent<ParticleSystem>();
    // The source is set before Play because it holds the emission settings. With a start speed of
    // 0 and a size of 0.5, the particles stay at the origin and cover 50 pixels, so the probe 60
    // pixels above the centre must miss them.
    particles->SetSource(Resources::Load<ParticleDescriptor>("Effects/hit"));
    particles->Play();
    // Particles appear over time at 20 a second, so a single frame might not show one yet.
    Desktop().StepFrames(10);

    // The card spans x 70..270 and y 380..680 (its pivot at its bottom middle).
    ExpectPixels("models.png", {
        {"the model's colour inside its card", 90, 400, 0x6FCF97, 2},
        {"left of the card", 60, 400, 0x000033, 2},
        {"above the card", 170, 690, 0x000033, 2},
        {"particles at the effect's origin", 420, 680, 0xFF0000, 2},
        {"beyond the particles' size", 420, 740, 0x000033, 2},
    });
    // Particles live for a second, so merely ending the emission would leave the ones already out
    // on the screen. Clearing removes them as well.
    particles->Stop(true, ParticleSystem::StopBehavior::kStopEmittingAndClear);
    Desktop().Step();
    ExpectPixels("stopped.png", {{"a cleared effect is gone", 420, 680, 0x000033, 2}});
}

// A hero with pose pictures: a 100 x 100 picture (one unit), dark red on its left half
// and dark blue on its right, standing at the screen's centre (x 220..320, y 480..580).
TEST_F(WorldSpriteTest, ModelsDrawThePosePictureOfTheirAnimationMovedMirroredAndLit) {
    ASSERT_TRUE(Open(SdlTarget::kWindowless));
    MakeCamera();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // The two halves differ so that a mirrored picture can be told from a moved one.
            static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x] = x < 50 ? 0xFF800000u : 0xFF000080u;
        }
    }
    // The three poses share one picture, so any difference between the cases comes from motion,
    // mirroring or light. The file name is the skin's name, an underscore and the animation's
    // name.
    for (const char* pose : {"idle", "attack", "hurt"}) {
        const std::string file = std::string("Sprites/figures/hero_t_") + pose + ".png";
        std::filesystem::create_directories(std::filesystem::path(TempFile(file)).parent_path());
        ASSERT_EQ(IMG_SavePNG(surface, TempFile(file).c_str()), 0) << IMG_GetError();
    }
    SDL_FreeSurface(surface);
    Write("Sprites/figures.sprites.json", R"({ "atlas": "figures", "sprites": [
      { "name": "hero_t_idle", "size": [100, 100] }, { "name": "hero_t_attack", "size": [100, 100] },
      { "name": "hero_t_hurt", "size": [100, 100] } ] })");
    Write("Models/hero.model.json", R"({ "size": [1, 1], "pivot": [0.5, 0], "color": "#6FCF97", "label": "Marlo",
      "skins": ["hero_t"], "poseAtlas": "figures", "defaultAnimation": "idle",
      "animations": [ { "name": "idle", "duration": 1, "loop": true }, { "name": "attack", "duration": 0.4, "motion": "Lunge" },
                      { "name": "hurt", "duration": 0.4, "motion": "Flash" } ] })");

    // One moment of one animation: the model plays it for the given seconds and the probes are
    // read at that instant.
    struct Case {
        const char* name;
        const char* animation;
        float seconds;
        bool isMirrored;
        std::vector<Probe> probes;
    };
    // At 0.2 of its 0.4 seconds the lunge has moved the picture 50 pixels, from x 220..320 to
    // 170..270, or to 270..370 when mirrored. For the flash, a dark channel of 0x80 becomes 128 *
    // 0.25 + 255 * 0.75 = 223, or 0xDF, and a black one becomes 0xBF.
    const Case cases[] = {
        {"standing", "idle", 0.1f, false,
         {{"left half", 245, 530, 0x800000, 2}, {"right half", 295, 530, 0x000080, 2}, {"beside it", 330, 530, 0x000033, 2}}},
        {"mirrored", "idle", 0.1f, true, {{"left half", 245, 530, 0x000080, 2}, {"right half", 295, 530, 0x800000, 2}}},
        {"mid-lunge: half a unit to the left", "attack", 0.2f, false,
         {{"left half", 195, 530, 0x800000, 2}, {"right half", 245, 530, 0x000080, 2}, {"left behind", 295, 530, 0x000033, 2}}},
        {"mirrored lunge goes right", "attack", 0.2f, true,
         {{"its front", 345, 530, 0x800000, 2}, {"left behind", 245, 530, 0x000033, 2}}},
        // A quarter in: the flash is three quarters white over the picture.
        {"hurt flash", "hurt", 0.1f, false, {{"left half lit", 232, 530, 0xDFBFBF, 4}, {"right half lit", 308, 530, 0xBFBFDF, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new hero for each case keeps animation time and mirroring from carrying over.
        GameObject* hero = GameObject::Create("Hero");
        hero->AddComponent<MeshRenderer>();
        auto* model = hero->AddComponent<SkeletonAnimation>();
        model->SetModel(Resources::Load<ModelDescriptor>("Models/hero"));
        model->SetScaleX(c.isMirrored ? -1.f : 1.f);
        model->SetAnimation(0, c.animation, false);
        // One step of exactly this length puts the animation at the moment the probes describe.
        Desktop().Step(c.seconds);
        ExpectPixels(std::string(c.animation) + ".png", c.probes);
        // The hero is destroyed at once, so it cannot show up in the next case's picture.
        Object::DestroyImmediate(hero);
    }
}

// A camera with a named render texture draws into it; a raw image naming it shows it
// (a hero preview in a panel).
TEST_F(WorldSpriteTest, RawImagesShowWhatTheirCameraDrewIntoTheRenderTexture) {
    // No main camera is made here, which is why the screen around the images stays black instead
    // of showing a camera's background.
    ASSERT_TRUE(Open(SdlTarget::kWindowless));
    Camera* preview = nullptr;
    const std::shared_ptr<RenderTexture> texture = MakePreview("preview", {0.f, 0.f, 1.f, 1.f}, preview);

    Write("UI/Preview.json", CanvasTemplate(R"(
      { "name": "Shown", "layer": 5, "rect": { "size": [200, 200] },
        "components": [ { "type": "RawImage", "texture": "preview" } ] },
      { "name": "Missing", "layer": 5, "rect": { "pos": [0, 300], "size": [100, 100] },
        "components": [ { "type": "RawImage", "texture": "nothing drew this", "color": "#00FF00" } ] },
      { "name": "AsSprite", "layer": 5, "rect": { "pos": [0, -300], "size": [100, 100] },
        "components": [ { "type": "Image" } ] })"));
    // The raw image shows the 100 x 100 texture at twice its size, so the model covers x 220 to
    // 320 and y 430 to 530 there. The sprite version at (270, 180) keeps the texture's own size.
    GameObject* panel = InstantiateTemplate("UI/Preview");
    ASSERT_NE(panel, nullptr);
    // The same picture through a sprite over an external texture of the target, shared, not copied.
    panel->GetTransform()->Find("AsSprite")->GetGameObject()->GetComponent<Image>()->SetSprite(
        Texture2D::CreateSprite(Texture2D::CreateExternalTexture(texture), {0, 0, 100, 100}, {0.5f, 0.5f}));
    Desktop().Step();
    ExpectPixels("preview.png", {
        {"the model in the middle of the preview", 270, 480, 0xFF0000, 2},
        {"the preview camera's background around it", 180, 390, 0x0000FF, 2},
        {"outside the raw image: no camera draws the screen", 100, 100, 0x000000, 2},
        {"a texture nobody drew shows the image's colour", 270, 780, 0x00FF00, 2},
        {"the sprite over the target: the model in its middle", 270, 180, 0xFF0000, 2},
        {"the sprite over the target: the background at its edge", 227, 137, 0x0000FF, 2},
    });

    // What the camera drew reads back from the render texture, bottom row first.
    const std::vector<Color32> pixels = texture->ReadPixels();
    // The size check is fatal because the lines after it index into the pixels. Pixel (x, y) is at
    // y * 100 + x.
    ASSERT_EQ(pixels.size(), 100u * 100u);
    EXPECT_EQ(pixels[50 * 100 + 50], (Color32{255, 0, 0, 255})) << "the model in the middle";
    EXPECT_EQ(pixels[5 * 100 + 5], (Color32{0, 0, 255, 255})) << "the background in a corner";
    auto undrawn = std::make_shared<RenderTexture>(2, 2);
    // The same name stands in the template's Missing node. No camera has this target, so it reads
    // as four default pixels and not as an empty list.
    undrawn->SetName("nothing drew this");
    EXPECT_EQ(undrawn->ReadPixels(), std::vector<Color32>(4)) << "a target no camera drew has no pixels";

    // A target without a name is not drawn in the window, but still reads what its camera sees.
    auto unnamed = std::make_shared<RenderTexture>(100, 100);
    // No frame is stepped between this call and the read, so the pixels cannot depend on the
    // window having been drawn in the meantime.
    preview->SetTargetTexture(unnamed);
    const std::vector<Color32> seen = unnamed->ReadPixels();
    EXPECT_EQ(seen[50 * 100 + 50], (Color32{255, 0, 0, 255})) << "the model in the middle";
    EXPECT_EQ(seen[5 * 100 + 5], (Color32{0, 0, 255, 255})) << "the background in a corner";
}

// A preview camera with a clear background leaves what lies under its raw image showing
// (a hero model over its page's frame), not a black box.
TEST_F(WorldSpriteTest, AClearPreviewBackgroundShowsTheUiUnderItsRawImage) {
    ASSERT_TRUE(Open(SdlTarget::kWindowless));
    Camera* preview = nullptr;
    MakePreview("clear preview", Color::Clear(), preview);

    Write("UI/ClearPreview.json", CanvasTemplate(R"(
      { "name": "Frame", "layer": 5, "rect": { "size": [240, 240] },
        "components": [ { "type": "Image", "color": "#20A040" } ] },
      { "name": "Shown", "layer": 5, "rect": { "size": [200, 200] },
        "components": [ { "type": "RawImage", "texture": "clear preview" } ] })"));
    // The frame comes before the raw image in the template and so lies under it. It spans x 150 to
    // 390 and the raw image x 170 to 370, so (180, 390) sees the frame through the preview's clear
    // part and (160, 370) sees it directly.
    ASSERT_NE(InstantiateTemplate("UI/ClearPreview"), nullptr);
    Desktop().Step();
    ExpectPixels("clear_preview.png", {
        {"the model in the middle of the preview", 270, 480, 0xFF0000, 2},
        {"the frame under the preview's clear background", 180, 390, 0x20A040, 4},
        {"the frame outside the raw image", 160, 370, 0x20A040, 2},
    });
}

TEST_F(WorldSpriteTest, SpritesDrawBySortingLayerAndOrderThroughTheMainCamera) {
    ASSERT_TRUE(Open(SdlTarget::kWindowless));
    // Sorting layers are shared by the whole program. They are reset before the test so that
    // earlier additions do not matter, and again at its end so that later tests do not see this
    // one.
    SortingLayer::ResetForTest();
    const int front = SortingLayer::Add("Front");
    MakeCamera();

    // One coloured square to place, with the two values that decide when it is drawn.
    struct Block {
        const char* name;
        Vector3 position;
        Color color;
        int layer;  // sorting layer id
        int order;
    };
    // Three squares of 2 x 2 units overlapping at the screen centre: the front layer
    // beats any order, a higher order beats a lower one.
    const Block blocks[] = {
        {"FrontLayer", {0.5f, 0.f, 0.f}, {0.f, 1.f, 0.f, 1.f}, front, -5},
        {"HighOrder", {0.f, 0.5f, 0.f}, {1.f, 0.f, 0.f, 1.f}, SortingLayer::kDefaultId, 10},
        {"LowOrder", {0.f, 0.f, 0.f}, {0.f, 0.f, 1.f, 1.f}, SortingLayer::kDefaultId, 0},
    };
    // The squares are created front to back. If creation order decided, the blue one would end up
    // on top at (300, 480), where all three overlap.
    for (const Block& block : blocks) {
        GameObject* go = GameObject::Create(block.name);
        go->GetTransform()->SetPosition(block.position);
        auto* renderer = go->AddComponent<SpriteRenderer>();
        Sprite sprite;
        sprite.name = "square";
        sprite.size = {200.f, 200.f};
        sprite.color = block.color;
        renderer->SetSprite(sprite);
        renderer->SetSortingLayerId(block.layer);
        renderer->SetSortingOrder(block.order);
    }
    Desktop().Step();
    ExpectPixels("world.png", {
        {"front layer over everything", 300, 480, 0x00FF00, 2},
        {"higher order over lower", 200, 600, 0xFF0000, 2},
        {"lowest one where it is alone", 190, 400, 0x0000FF, 2},
        {"camera background", 20, 20, 0x000033, 2},
    });
    SortingLayer::ResetForTest();
}

// Replaces a UI graphic's quad by four corners of its own.
class BendModifier : public Behaviour, public IMeshModifier {
public:
    // Keeps the texture coordinates of the graphic's own corners but moves them to new positions
    // in plain white. The old vertices are read into a separate list before the helper is cleared,
    // since clearing it discards them.
    void ModifyMesh(VertexHelper& vh) override {
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        vh.Clear();
        // The stream lists a quad as two triangles of three vertices, so two of its six entries
        // are repeats. Entries 0, 1, 2 and 4 are the four different corners.
        const int picture[4] = {0, 1, 2, 4};
        for (int i = 0; i < 4; ++i) vh.AddVert(corners[i], Color::White(), stream[static_cast<size_t>(picture[i])].uv);
        // The two triangles share the diagonal from corner 0 to corner 2 and so fill the quad
        // without a gap.
        vh.AddTriangle(0, 1, 2);
        vh.AddTriangle(0, 2, 3);
    }
    // Offsets from the rectangle's centre, in the order bottom-left, top-left, top-right,
    // bottom-right. They have to be set before the graphic builds its mesh.
    Vector2 corners[4];
};

TEST_F(WorldSpriteTest, EffectsClipBendAndWipeWhatTheyDraw) {
    ASSERT_TRUE(Open(SdlTarget::kWindowless));
    MakeCamera();
    Write("Effects/dust.particles.json", R"({ "duration": 1, "loop": true, "lifetime": 1, "emissionRate": 20,
      "startSpeed": 0, "startSize": 0.5, "endSize": 0.5, "startColor": "#FFFF00", "endColor": "#FFFF00" })");
    // Returns the renderer so that the caller can go on to clip it. The size is in pixels, 100 of
    // them to a world unit.
    auto makeSprite = [](const char* name, Vector3 position, Vector2 pixels, Color color, int order) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        auto* renderer = go->AddComponent<SpriteRenderer>();
        Sprite sprite;
        sprite.name = name;
        sprite.size = pixels;
        sprite.color = color;
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(order);
        return renderer;
    };
    // Writes the edges of a world rectangle into the renderer's material. The clip is in world
    // units and does not follow the object's position.
    auto clipTo = [](Renderer* renderer, Rect world) {
        const std::shared_ptr<Material>& material = renderer->GetMaterial();
        material->SetFloat(Material::kClipMinX, world.xMin());
        material->SetFloat(Material::kClipMinY, world.yMin());
        material->SetFloat(Material::kClipMaxX, world.xMax());
        material->SetFloat(Material::kClipMaxY, world.yMax());
    };
    // A 4 x 2 unit sprite at (0, -1) cut to x -1..1, y -1.5..-0.5; a green one after it, uncut.
    clipTo(makeSprite("Cut", {0.f, -1.f, 0.f}, {400.f, 200.f}, {1.f, 0.f, 0.f, 1.f}, 0), {-1.f, -1.5f, 2.f, 1.f});
    // This sprite lies at x -2.5 to -1.5, entirely outside the clip of the one drawn before it. If
    // that clip stayed in force, the sprite would vanish.
    makeSprite("After", {-2.f, -2.f, 0.f}, {100.f, 100.f}, {0.f, 1.f, 0.f, 1.f}, 1);
    // A dust effect whose clip lies elsewhere draws nothing.
    GameObject* dust = GameObject::Create("Dust");
    dust->GetTransform()->SetPosition({-1.5f, -4.f, 0.f});
    // The clip covers 5 to 6 both ways, while the dust sits at (-1.5, -4). It is inside the
    // camera's view, so only the clip can hide it.
    clipTo(dust->AddComponent<ParticleSystemRenderer>(), {5.f, 5.f, 1.f, 1.f});
    auto* particles = dust->AddComponent<ParticleSystem>();
    particles->SetSource(Resources::Load<ParticleDescriptor>("Effects/dust"));
    particles->Play();
    // A green triangle of a mesh filter with its corner at (1, -4.5).
    GameObject* board = GameObject::Create("Board");
    board->GetTransform()->SetPosition({1.f, -4.5f, 0.f});
    board->AddComponent<MeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "tri";
    // The vertices are offsets from the object, so the corners land on pixels (370, 30), (570, 30)
    // and (370, 230). The probe at (520, 200) is beyond the slanted edge.
    mesh->vertices = {{0.f, 0.f}, {2.f, 0.f}, {0.f, 2.f}};
    mesh->indices = {0, 1, 2};
    // One colour for each vertex; equal colours give an even fill.
    mesh->colors = {{0.f, 1.f, 0.f, 1.f}, {0.f, 1.f, 0.f, 1.f}, {0.f, 1.f, 0.f, 1.f}};
    board->AddComponent<MeshFilter>()->SetSharedMesh(mesh);

    // UI: a white 200 x 100 image centred at (170, 780) bent into a trapezoid, and a red
    // 200 x 200 raw image centred at (420, 780) with a circle of a quarter of its size cut out.
    Write("UI/Effects.json", CanvasTemplate(R"(
      { "name": "Bent", "layer": 5, "rect": { "pos": [-100, 300], "size": [200, 100] },
        "components": [ { "type": "Image", "color": "#FFFFFF" } ] },
      { "name": "Wiped", "layer": 5, "rect": { "pos": [150, 300], "size": [200, 200] },
        "components": [ { "type": "RawImage", "color": "#FF0000" } ] })"));
    GameObject* panel = InstantiateTemplate("UI/Effects");
    ASSERT_NE(panel, nullptr);
    auto* bend = panel->GetTransform()->Find("Bent")->GetGameObject()->AddComponent<BendModifier>();
    // Around the centre (170, 780) these corners become (20, 730), (20, 830), (220, 900) and (220,
    // 730). The shape leaves the old rectangle on the left and at the top and gives up its right
    // part beyond x 220, which is what the three bent probes look for.
    bend->corners[0] = {-150.f, -50.f};
    bend->corners[1] = {-150.f, 50.f};
    bend->corners[2] = {50.f, 120.f};
    bend->corners[3] = {50.f, -50.f};
    // The modifier joined after the graphic was made, so the graphic has to look for its modifiers
    // again. This comes after the corners are set.
    panel->GetTransform()->Find("Bent")->GetGameObject()->GetComponent<Graphic>()->RefreshMeshModifiers();
    auto wipe = std::make_shared<Material>("Halvern/CircleWipe");
    // The radius is a fraction of the image's size: 0.25 of 200 is 50 pixels. The probe 65 pixels
    // from the centre is therefore still red.
    wipe->SetFloat(Material::kWipeRadius, 0.25f);
    panel->GetTransform()->Find("Wiped")->GetGameObject()->GetComponent<RawImage>()->SetMaterial(wipe);
    Desktop().StepFrames(3);

    ExpectPixels("effects.png", {
        {"cut sprite inside its clip", 270, 380, 0xFF0000, 2},
        {"cut sprite left of its clip", 120, 380, 0x000033, 2},
        {"cut sprite below its clip", 270, 300, 0x000033, 2},
        {"the next renderer is not cut", 70, 260, 0x00FF00, 2},
        {"an effect clipped elsewhere", 120, 80, 0x000033, 2},
        {"mesh triangle near its corner", 390, 50, 0x00FF00, 2},
        {"beyond the mesh's long edge", 520, 200, 0x000033, 2},
        {"bent image left of its rectangle", 40, 780, 0xFFFFFF, 2},
        {"bent image: the rectangle's right part is left empty", 250, 780, 0x000033, 2},
        {"bent image above its rectangle, under the raised corner", 200, 870, 0xFFFFFF, 2},
        {"wipe: the circle is cut out", 420, 780, 0x000033, 2},
        {"wipe: beyond the circle", 485, 780, 0xFF0000, 2},
        {"wipe: a corner", 330, 690, 0xFF0000, 2},
    });
    // No distance from the centre is below zero, so a negative radius leaves no hole at all. The
    // image shares this material, so the new value shows without setting the material again.
    wipe->SetFloat(Material::kWipeRadius, -0.1f);
    Desktop().Step();
    ExpectPixels("closed.png", {{"a closed wipe covers all", 420, 780, 0xFF0000, 2}});
}

// A texture made at run time (a captured portrait) shown by a UI image and a world
// sprite; its PNG file reads the same in another decoder.
TEST_F(WorldSpriteTest, RunTimeTexturesDrawAsTheirPixelsAndTheirPngFilesReadAlike) {
    ASSERT_TRUE(Open(SdlTarget::kWindowless));
    MakeCamera();
    // Quarters: red bottom-left, green bottom-right, blue top-left, white top-right.
    auto texture = std::make_shared<Texture2D>(4, 4);
    const Color32 quarters[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int y = 0; y < 4; ++y) {
        // Integer division maps each 2 x 2 block to one colour: pixel (3, 0) gives index 1, green,
        // and pixel (0, 3) gives index 2, blue. Row 0 is the bottom row.
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, quarters[(y / 2) * 2 + x / 2]);
    }
    texture->Apply();
    Write("UI/Portrait.json", CanvasTemplate(R"(
      { "name": "Portrait", "layer": 5, "rect": { "pos": [0, 300], "size": [200, 200] },
        "components": [ { "type": "Image" } ] })"));
    GameObject* panel = InstantiateTemplate("UI/Portrait");
    ASSERT_NE(panel, nullptr);
    panel->GetTransform()->Find("Portrait")->GetGameObject()->GetComponent<Image>()->SetSprite(
        Texture2D::CreateSprite(texture, {0, 0, 4, 4}, {0.f, 0.f}));
    // In the world its pivot is its bottom-left corner: 4 pixels at 2 per unit is 2 units
    // from (-1, -3), the screen's (170, 180) to (370, 380).
    GameObject* world = GameObject::Create("WorldPortrait");
    world->GetTransform()->SetPosition({-1.f, -3.f, 0.f});
    world->AddComponent<SpriteRenderer>()->SetSprite(Texture2D::CreateSprite(texture, {0, 0, 4, 4}, {0.f, 0.f}, 2.f));
    Desktop().Step();
    // The image spans x 170 to 370 and y 680 to 880, so each quarter is 100 pixels wide. Its
    // probes sit in the middle of the quarters, away from the borders where smoothing could mix
    // two colours.
    ExpectPixels("portrait.png", {
        {"image: bottom-left quarter", 220, 730, 0xFF0000, 2},
        {"image: bottom-right quarter", 320, 730, 0x00FF00, 2},
        {"image: top-left quarter", 220, 830, 0x0000FF, 2},
        {"image: top-right quarter", 320, 830, 0xFFFFFF, 2},
        {"world: bottom-left quarter at its position", 190, 200, 0xFF0000, 2},
        {"world: top-right quarter", 350, 360, 0xFFFFFF, 2},
        {"world: nothing below its pivot", 190, 170, 0x000033, 2},
    });

    // Pixels set again show once applied again.
    texture->SetPixel(0, 0, {255, 255, 0, 255});
    texture->SetPixel(1, 0, {255, 255, 0, 255});
    texture->SetPixel(0, 1, {255, 255, 0, 255});
    texture->SetPixel(1, 1, {255, 255, 0, 255});
    // Setting pixels changes only the texture's own copy until this call. The image keeps the
    // sprite it was given, so the change has to reach it through the shared texture.
    texture->Apply();
    Desktop().Step();
    ExpectPixels("applied.png", {{"the new bottom-left quarter", 220, 730, 0xFFFF00, 2}});

    const std::vector<std::uint8_t> bytes = texture->EncodeToPNG();
    const std::string file = TempFile("quarters.png");
    // Binary mode keeps the bytes unchanged on Windows. The stream is a temporary that closes at
    // the end of this statement, so the file is complete before it is read below.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const PngImage png(file);
    ASSERT_TRUE(png.IsValid());
    // The expected values include the alpha byte, so these exact comparisons also check that the
    // file stored opaque pixels. The bottom-left quarter is yellow by now because it was repainted
    // above.
    EXPECT_EQ(png.At(0, 0), 0xFFFFFF00u) << "bottom row first in the texture, bottom row last in the file";
    EXPECT_EQ(png.At(3, 0), 0xFF00FF00u);
    EXPECT_EQ(png.At(0, 3), 0xFF0000FFu);
    EXPECT_EQ(png.At(3, 3), 0xFFFFFFFFu);
}

// The tutorial's highlight mask over a demo panel: a dark overlay with a hole where
// one node shows through, in each shape the mask's material names.
class HighlightOverlayTest : public WorldSpriteTest {
protected:
    // The panel on the 540 x 960 screen: a backdrop, a header with a title, a Play
    // button centred at (270, 280), an icon at (120, 630) and a coin at (420, 630), all
    // 120 x 120 but the 300 x 100 button; over it the mask canvas with its overlay.
    std::shared_ptr<Material> OpenPanelAndMask() {
        Write("UI/Demo.json", CanvasTemplate(R"(
          { "name": "Backdrop", "layer": 5, "rect": { "size": [540, 960] },
            "components": [ { "type": "Image", "color": "#3A4A6A" } ] },
          { "name": "Header", "layer": 5, "rect": { "pos": [0, 420], "size": [540, 120] },
            "components": [ { "type": "Image", "color": "#22304A" } ],
            "children": [ { "name": "Title", "layer": 5, "rect": { "size": [500, 80] },
              "components": [ { "type": "Text", "text": "Demo panel", "fontSize": 44, "alignment": "MiddleCenter",
                                "color": "#FFFFFF" } ] } ] },
          { "name": "Play", "layer": 5, "rect": { "pos": [0, -200], "size": [300, 100] },
            "components": [ { "type": "Image", "color": "#3CB371" } ],
            "children": [ { "name": "Label", "layer": 5, "rect": { "size": [280, 80] },
              "components": [ { "type": "Text", "text": "Play", "fontSize": 48, "alignment": "MiddleCenter",
                                "color": "#FFFFFF" } ] } ] },
          { "name": "Icon", "layer": 5, "rect": { "pos": [-150, 150], "size": [120, 120] },
            "components": [ { "type": "Image", "color": "#4A90E2" } ] },
          { "name": "Coin", "layer": 5, "rect": { "pos": [150, 150], "size": [120, 120] },
            "components": [ { "type": "Image", "color": "#F5A623" } ] })"));
        // The mask is a canvas of its own with sorting order 10, so that it lies over the panel.
        // Its anchors run from 0 to 1 with no extra size, which makes it fill the screen. The
        // overlay's alpha 0xBF is about three quarters, so a quarter of the light below comes
        // through.
        Write("UI/Mask.json", R"({ "name": "Mask", "layer": 5,
            "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
            "components": [ { "type": "Canvas", "sortingOrder": 10 } ],
            "children": [ { "name": "Overlay", "layer": 5, "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
              "components": [ { "type": "RawImage", "color": "#000000BF" } ] } ] })");
        // These checks are not fatal because gtest's fatal assertions need a function that returns
        // nothing, and this one returns the material. That is also why the mask is tested for null
        // before use.
        EXPECT_NE(InstantiateTemplate("UI/Demo"), nullptr);
        GameObject* mask = InstantiateTemplate("UI/Mask");
        EXPECT_NE(mask, nullptr);
        auto material = std::make_shared<Material>("Halvern/GuideHighlightMask");
        if (mask) mask->GetTransform()->Find("Overlay")->GetGameObject()->GetComponent<RawImage>()->SetMaterial(material);
        // The caller gets the same material that the overlay draws with, so changing it changes
        // the hole in the next frame.
        return material;
    }
    // What the mask component sets for a node's screen rectangle: its centre and a
    // little under half its size, in fractions of the screen.
    static void Target(Material& material, Rect node) {
        // For the button, the centre (270, 280) becomes (0.5, 0.292).
        material.SetFloat(Material::kHoleCenterX, node.center().x / 540.f);
        material.SetFloat(Material::kHoleCenterY, node.center().y / 960.f);
        // A half size of 0.49 keeps the hole slightly inside the node: the 300 pixel button gets
        // 147 pixels to either side, from x 123 to 417.
        material.SetFloat(Material::kHoleWidth, node.width / 540.f * 0.49f);
        material.SetFloat(Material::kHoleHeight, node.height / 960.f * 0.49f);
        // Widths and heights are fractions of different lengths, 540 and 960 pixels. The ratio is
        // needed to compare distances across with distances up, or a circle would come out as an
        // ellipse.
        material.SetFloat(Material::kHoleAspect, 960.f / 540.f);
    }
};

// Colours under the overlay: what a quarter of the light of each part looks like.
constexpr Uint32 kBackdrop = 0x3A4A6A, kDarkBackdrop = 0x0F131B;
// A quarter of 0x3C, 0xB3 and 0x71 is 0x0F, 0x2D and 0x1C. The other dark colours are worked out
// the same way.
constexpr Uint32 kPlay = 0x3CB371, kDarkPlay = 0x0F2D1C;
constexpr Uint32 kIcon = 0x4A90E2, kCoin = 0xF5A623, kDarkCoin = 0x3D2A09;
// Left, bottom, width and height in screen pixels, matching the nodes of the demo template: the
// button's centre (270, 280) less half of 300 x 100 gives (120, 230).
constexpr Rect kPlayRect{120, 230, 300, 100}, kIconRect{60, 570, 120, 120}, kCoinRect{360, 570, 120, 120};

TEST_F(HighlightOverlayTest, TheOverlayDarkensAllButItsHoleInEachShape) {
    ASSERT_TRUE(Open(SdlTarget::kWindowless));
    MakeCamera();
    const std::shared_ptr<Material> mask = OpenPanelAndMask();
    // A hole's settings with the pixels that prove its shape. The picture's name also labels the
    // case in failure messages.
    struct Case {
        const char* picture;
        std::function<void(Material&)> set;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"overlay_square.png",
         [](Material& m) {
             Target(m, kPlayRect);
             // Shape 1 is the plain rectangle. It spans x 123 to 417 and y 231 to 329 here, so
             // (410, 280) is inside while (425, 280) and (270, 333) are outside.
             m.SetInt(Material::kHoleShape, 1);
         },
         {{"the button shows through", 270, 280, kPlay, 2},
          {"near its side, inside the hole", 410, 280, kPlay, 2},
          {"past its side", 425, 280, kDarkBackdrop, 3},
          {"above it", 270, 333, kDarkBackdrop, 3},
          {"far from it", 100, 100, kDarkBackdrop, 3},
          {"the icon stays dark", 120, 630, 0x122439, 3}}},
        {"overlay_circle.png",
         [](Material& m) {
             Target(m, kIconRect);
             // Shape 2 is a circle large enough to take in the node's corners. The corner probe is
             // 78 pixels from the centre and shows, and the probe at 90 pixels is dark.
             m.SetInt(Material::kHoleShape, 2);
         },
         {{"the icon shows through", 120, 630, kIcon, 2},
          {"its corner inside the circle", 175, 685, kIcon, 2},
          {"beside it, still inside the circle", 190, 630, kBackdrop, 2},
          {"outside the circle", 210, 630, kDarkBackdrop, 3},
          {"the button stays dark", 270, 280, kDarkPlay, 3}}},
        {"overlay_rounded.png",
         [](Material& m) {
             Target(m, kPlayRect);
             m.SetInt(Material::kHoleShape, 3);
             // The radius comes to 49 pixels, equal to the hole's half height. The right end is
             // then a half circle about (368, 280), and (413, 325), about 64 pixels from that
             // point, is cut off although it lies on the button.
             m.SetFloat(Material::kHoleCornerRadius, 100.f / 960.f * 0.49f);  // the shorter half: round ends
         },
         {{"the button's middle", 270, 280, kPlay, 2},
          {"inside a round end", 360, 325, kPlay, 2},
          {"the button's corner, cut by the round end", 413, 325, kDarkPlay, 3},
          {"past the round end", 425, 280, kDarkBackdrop, 3}}},
        {"overlay_limited.png",
         [](Material& m) {
             Target(m, kCoinRect);
             m.SetInt(Material::kHoleShape, 1);
             // Turns on a second limit: a pixel shows through only if it is in the hole and also
             // inside the edge rectangle, given as left, bottom, right and top in fractions of the
             // screen.
             m.SetFloat(Material::kHoleCheckEdge, 1.f);
             m.SetVector(Material::kHoleEdge, {0.f, 630.f / 960.f, 1.f, 1.f});  // a list's view above y 630
         },
         {{"the coin's part inside the view", 420, 660, kCoin, 2},
          {"the coin's part scrolled out of the view", 420, 600, kDarkCoin, 3}}},
        {"overlay_closed.png",
         [](Material& m) {
             Target(m, kPlayRect);
             // Shape 0 means no hole, even though a centre and a size are set.
             m.SetInt(Material::kHoleShape, 0);
         },
         {{"nothing shows through", 270, 280, kDarkPlay, 3}}},
    };
    // Assigning a new material into the shared object resets its settings while the overlay keeps
    // pointing at it. Without the reset, a value such as the edge check of the limited case would
    // carry over into the case after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        *mask = Material("Halvern/GuideHighlightMask");
        c.set(*mask);
        Desktop().Step();
        ExpectPixels(c.picture, c.probes);
    }
}

}  // namespace
}  // namespace Engine::Testing
