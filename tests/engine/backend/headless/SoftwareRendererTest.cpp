/*
 * Checks the software renderer by drawing small scenes into memory and comparing single pixels
 * with colours worked out by hand. The fixture supplies a resource folder, a target and a camera,
 * and BuildScene fills the world with one sample of each kind of renderer. Reading a target draws
 * what its cameras see at that moment, so tests can change the scene and read again without a
 * step. The same probe list checks both the direct read and the round trip through a PNG file,
 * while the remaining tests cover several cameras, cameras without a target, and targets shown as
 * sprites.
 */
#include "engine/backend/headless/SoftwareRenderer.h"

#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/ModelDescriptor.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngCodec.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kYellow{255, 255, 0, 255};
constexpr Color32 kMagenta{255, 0, 255, 255};
constexpr Color32 kCyan{0, 255, 255, 255};
// Must match the "#6FCF97" in the model descriptor that BuildScene writes.
constexpr Color32 kModel{0x6F, 0xCF, 0x97, 255};
// Must match the vertex colour in BuildScene, whose green is 100/255.
constexpr Color32 kMesh{0, 100, 0, 255};
// The quarters of the run-time texture: bottom-left, bottom-right, top-left, top-right.
constexpr Color32 kQuarters[4] = {{255, 128, 0, 255}, {0, 128, 255, 255}, {128, 0, 128, 255}, {255, 255, 255, 255}};

// One pixel to check, with a description that names it when the comparison fails.
struct Probe {
    const char* what;
    int x, y;  // target pixels, origin bottom-left
    Color32 expected;
};

// A 160 x 96 portrait target seen by a camera 2 units high: 48 pixels per unit, the
// world's origin at pixel (80, 48), on a blue background. Resources come from a
// folder of the test's own.
class SoftwareRendererTest : public EngineTest {
protected:
    // The provider has to be in place before BuildScene loads the model or a PNG sprite is drawn.
    // The camera comes after the target, because MakeCamera attaches m_Target to it.
    void SetUp() override {
        EngineTest::SetUp();
        m_Resources = DataFolder() + "/res";
        Resources::SetProvider(std::make_shared<FolderResourceProvider>(m_Resources));
        m_Target = std::make_shared<RenderTexture>(160, 96);
        m_Target->Create();
        m_Camera = MakeCamera("PortraitCamera", 0.f);
        m_Camera->SetBackgroundColor({0.f, 0.f, 1.f, 1.f});
    }
    // The active target and the resource provider are global, so they are cleared here; otherwise
    // the next test would inherit them. That happens before the base fixture takes its own part
    // down.
    void TearDown() override {
        RenderTexture::SetActive(nullptr);
        Resources::SetProvider(nullptr);
        EngineTest::TearDown();
    }

    // The orthographic size is half the visible height: 1 means 2 units over 96 pixels, hence 48
    // pixels per unit. The camera stands at z -10, with the scene at z 0 in front of it.
    Camera* MakeCamera(const std::string& name, float depth) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition({0.f, 0.f, -10.f});
        Camera* camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(1.f);
        camera->SetDepth(depth);
        camera->SetTargetTexture(m_Target);
        return camera;
    }
    void WriteResource(const std::string& file, const std::vector<std::uint8_t>& bytes) const {
        const std::filesystem::path path = std::filesystem::path(m_Resources) / file;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read straight afterwards.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static SpriteRenderer* MakeSprite(const std::string& name, Vector3 position, Sprite sprite, int order = 0) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        auto* renderer = go->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        renderer->SetSortingOrder(order);
        return renderer;
    }
    // The size is in sprite pixels and becomes world units when divided by pixelsPerUnit: 48
    // pixels at 48 per unit make a square one unit wide.
    static Sprite Shape(const std::string& name, SpriteShape shape, Vector2 pixels, Color color, float pixelsPerUnit) {
        Sprite sprite;
        sprite.name = name;
        sprite.shape = shape;
        sprite.size = pixels;
        sprite.color = color;
        sprite.pixelsPerUnit = pixelsPerUnit;
        return sprite;
    }
    // A scene with one of everything the portrait drawing knows.
    void BuildScene() {
        // Centred at pixel (32, 72), so it covers x 8 to 56 and y 48 to 96. The front square is
        // half a unit further right and covers x 32 to 80, which leaves an overlap from 32 to 56.
        MakeSprite("Back", {-1.f, 0.5f, 0.f}, Shape("back", SpriteShape::kRect, {48, 48}, {1, 0, 0, 1}, 48.f));
        SpriteRenderer* front =
            MakeSprite("Front", {-0.5f, 0.5f, 0.f}, Shape("front", SpriteShape::kRect, {48, 48}, {0, 1, 0, 1}, 48.f), 1);
        // The clip rectangle is in world units. Its right edge at -0.6 falls at pixel 80 - 28.8 =
        // 51.2, so the front square is cut there, and the back one shows again at x 54, inside the
        // overlap.
        auto clip = std::make_shared<Material>("Halvern/ParticleClip");
        clip->SetFloat(Material::kClipMinX, -1.f);
        clip->SetFloat(Material::kClipMinY, -10.f);
        clip->SetFloat(Material::kClipMaxX, -0.6f);
        clip->SetFloat(Material::kClipMaxY, 10.f);
        front->SetSharedMaterial(clip);
        // Half a unit across, so its box covers x 116 to 140 and y 60 to 84. A probe at (117, 61)
        // is inside the box but outside the circle, which tells a disc from a square.
        MakeSprite("Circle", {1.f, 0.5f, 0.f}, Shape("dot", SpriteShape::kCircle, {24, 24}, {1, 1, 0, 1}, 48.f));

        auto texture = std::make_shared<Texture2D>(4, 4);
        for (int y = 0; y < 4; ++y) {
            // Integer division maps each 2 x 2 block to one quarter: x 3, y 1 gives 0 * 2 + 1 = 1,
            // the bottom-right colour. Row 0 is the bottom row.
            for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, kQuarters[(y / 2) * 2 + x / 2]);
        }
        // With the pivot at (0, 0) the position is the sprite's bottom-left corner, pixel (89.6,
        // 4.8). Four texels at 8 per unit are 24 pixels on the target, so the quarters meet near
        // (101.6, 16.8).
        MakeSprite("Captured", {0.2f, -0.9f, 0.f}, Texture2D::CreateSprite(texture, {0, 0, 4, 4}, {0.f, 0.f}, 8.f));

        WriteResource("Sprites/pair.png", PngCodec::Encode(2, 1, std::vector<Color32>{kMagenta, kCyan}));
        // Two texels at 4 per unit are 24 target pixels, centred at x 128, so the colours meet
        // there. The white sprite colour leaves those of the PNG unchanged.
        Sprite pair = Shape("pair", SpriteShape::kRect, {2, 1}, {1, 1, 1, 1}, 4.f);
        pair.pngPath = "Sprites/pair.png";
        MakeSprite("Pair", {1.f, -0.6f, 0.f}, pair);

        // The pivot [0.5, 0] puts the card's bottom centre at the object's position, pixel (36.8,
        // 0). The card is one unit wide and covers x 12.8 to 60.8, which is why the probe at (13,
        // 0) tests its rounded corner.
        const std::string model = R"({ "size": [1, 1], "pivot": [0.5, 0], "color": "#6FCF97", "label": "Hero" })";
        WriteResource("Models/hero.model.json", {model.begin(), model.end()});
        GameObject* hero = GameObject::Create("Hero");
        hero->GetTransform()->SetPosition({-0.9f, -1.f, 0.f});
        hero->AddComponent<MeshRenderer>();
        hero->AddComponent<SkeletonAnimation>()->SetModel(Resources::Load<ModelDescriptor>("Models/hero"));

        // A right triangle with its corner at pixel (89.6, 57.6) and legs of 24 pixels. The probe
        // at (93, 61) lies close to that corner; the one at (110, 78) is inside the bounding box
        // but beyond the long side.
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{0.f, 0.f}, {0.5f, 0.f}, {0.f, 0.5f}};
        mesh->indices = {0, 1, 2};
        // One colour for each of the three vertices, all equal, so the colour is the same wherever
        // the triangle is probed.
        mesh->colors.assign(3, Color{0.f, 100.f / 255.f, 0.f, 1.f});
        GameObject* piece = GameObject::Create("Piece");
        piece->GetTransform()->SetPosition({0.2f, 0.2f, 0.f});
        piece->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        piece->AddComponent<MeshRenderer>();

        // If it were drawn, this white square would cover x 60.8 to 108.8 and y 24 to 72,
        // including the probe at (85, 48) that expects the background.
        MakeSprite("Off", {0.1f, 0.f, 0.f}, Shape("off", SpriteShape::kRect, {48, 48}, {1, 1, 1, 1}, 48.f))
            ->SetEnabled(false);
    }
    // Pixels are stored row by row from the bottom, so (20, 72) in a picture 160 wide is element
    // 72 * 160 + 20 = 11540. The index is not checked: probes must lie inside the picture, and the
    // width must be the picture's own.
    static void ExpectPixels(const std::vector<Color32>& pixels, int width, const std::vector<Probe>& probes) {
        for (const Probe& probe : probes) {
            SCOPED_TRACE(probe.what);
            const Color32 got = pixels[static_cast<size_t>(probe.y) * static_cast<size_t>(width) + static_cast<size_t>(probe.x)];
            EXPECT_EQ(got, probe.expected) << "rgba " << int(got.r) << " " << int(got.g) << " " << int(got.b) << " "
                                           << int(got.a);
        }
    }

    std::string m_Resources;
    std::shared_ptr<RenderTexture> m_Target;
    Camera* m_Camera = nullptr;
};

// Positions follow from the placements in BuildScene at 48 pixels per unit, so moving or resizing
// anything there means working these out again. Probes keep some distance from most edges, so
// rounding at a border doesn't decide the result.
const std::vector<Probe> kSceneProbes = {
    {"the back square", 20, 72, kRed},
    {"the front square, drawn later by its order", 40, 72, kGreen},
    {"the back square where its material cuts the front one away", 54, 72, kRed},
    {"past both squares", 60, 72, kBlue},
    {"the circle's centre", 128, 72, kYellow},
    {"its box's corner, outside the circle", 117, 61, kBlue},
    {"run-time texture: bottom-left quarter, pivot at its corner", 95, 10, kQuarters[0]},
    {"run-time texture: bottom-right quarter", 108, 10, kQuarters[1]},
    {"run-time texture: top-left quarter", 95, 24, kQuarters[2]},
    {"run-time texture: top-right quarter", 108, 24, kQuarters[3]},
    {"PNG sprite: its left pixel", 120, 19, kMagenta},
    {"PNG sprite: its right pixel", 136, 19, kCyan},
    {"the model's card", 36, 20, kModel},
    {"the card's rounded corner", 13, 0, kBlue},
    {"the mesh's triangle", 93, 61, kMesh},
    {"past the triangle's long side", 110, 78, kBlue},
    {"a disabled renderer is not drawn", 85, 48, kBlue},
};

TEST_F(SoftwareRendererTest, ARenderTextureReadsBackWhatItsCameraSees) {
    BuildScene();
    Step();
    const std::vector<Color32> pixels = m_Target->ReadPixels();
    // Checked before probing, because ExpectPixels indexes without a bounds check.
    ASSERT_EQ(pixels.size(), 160u * 96u);
    ExpectPixels(pixels, 160, kSceneProbes);

    // What it reads follows the scene at once: a mirrored PNG sprite swaps its pixels.
    GameObject::Find("Pair")->GetComponent<SpriteRenderer>()->SetFlipX(true);
    // No step comes between the flip and this read, so the picture has to be drawn anew by
    // ReadPixels itself. The pixel at x 120 was magenta before.
    ExpectPixels(m_Target->ReadPixels(), 160, {{"mirrored: the right pixel on the left", 120, 19, kCyan}});
    EXPECT_EQ(Log().Count(LogKind::kWarning), 0);
}

// A portrait: the camera's target read into a texture, written as a PNG file, and read
// back at the target's own size, not the size of the texture it is loaded into.
TEST_F(SoftwareRendererTest, APortraitRoundTripsThroughAPngFileAtItsOwnSize) {
    BuildScene();
    Step();
    // Texture2D::ReadPixels copies from the active render texture, so the target has to be active
    // during the call; it is released again right after.
    RenderTexture::SetActive(m_Target);
    Texture2D captured(160, 96, TextureFormat::kARGB32, false);
    captured.ReadPixels(Rect{0, 0, 160, 96}, 0, 0);
    RenderTexture::SetActive(nullptr);
    const std::vector<std::uint8_t> png = captured.EncodeToPNG();
    const std::string file = DataFolder() + "/portrait/hero.png";
    std::filesystem::create_directories(DataFolder() + "/portrait");
    // The temporary stream closes at the end of the statement, so the complete file is on disk
    // when KeepPicture and the reader below use it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    KeepPicture(file, "portrait_160x96.png");

    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Deliberately a different size from the file's, so the checks below show that LoadImage
    // replaces the dimensions as well as the pixels.
    Texture2D loaded(512, 512);
    ASSERT_TRUE(loaded.LoadImage(bytes));
    EXPECT_EQ(loaded.GetWidth(), 160);
    EXPECT_EQ(loaded.GetHeight(), 96);
    // PNG is lossless, so the whole picture can be compared exactly, not just the probed points.
    EXPECT_EQ(loaded.GetPixels32(), captured.GetPixels32());
    ExpectPixels(loaded.GetPixels32(), 160, kSceneProbes);
}

TEST_F(SoftwareRendererTest, CamerasDrawIntoTheirTargetByDepthInsideTheirRectangles) {
    BuildScene();
    // Depth 1 against the first camera's 0, so it draws later and over it.
    Camera* inset = MakeCamera("InsetCamera", 1.f);
    // The rectangle is in fractions of the target: starting at 0.5 with width 0.5 means pixels 80
    // to 159 of 160.
    inset->SetRect({0.5f, 0.f, 0.5f, 1.f});
    inset->SetBackgroundColor({0.f, 0.f, 0.f, 1.f});
    inset->SetCullingMask(1 << 8);  // sees nothing of the scene
    // The pixel at (128, 72) lies in the yellow circle of the first camera's picture, so black
    // there shows that the second camera cleared its own half, while red at x 20 shows that it
    // left the other half alone.
    ExpectPixels(m_Target->ReadPixels(), 160, {
        {"the first camera's left half", 20, 72, kRed},
        {"the later camera's background over the right half", 128, 72, {0, 0, 0, 255}},
    });

    // A target no camera draws into keeps what was stored in it.
    inset->SetTargetTexture(nullptr);
    // With both cameras detached nothing redraws the target on reading, so the stored pixels come
    // back unchanged.
    m_Camera->SetTargetTexture(nullptr);
    std::vector<Color32> stored(160u * 96u, Color32{9, 8, 7, 255});
    m_Target->StorePixels(stored);
    EXPECT_EQ(m_Target->ReadPixels(), stored);
}

TEST_F(SoftwareRendererTest, AnyCameraCanBeDrawnIntoAPicture) {
    m_Camera->SetTargetTexture(nullptr);  // now it draws the 1080 x 1920 screen
    // Ten pixels at 100 per unit are 0.1 unit, or 96 screen pixels, so the dot reaches 48 pixels
    // from the centre at (540, 960). The second probe is 60 pixels above the centre and therefore
    // outside.
    MakeSprite("Dot", {0.f, 0.f, 0.f}, Shape("dot", SpriteShape::kRect, {10, 10}, {1, 0, 0, 0.5f}, 100.f));
    std::vector<Color32> screen;
    SoftwareRenderer::DrawCamera(*m_Camera, 1080, 1920, screen);
    ASSERT_EQ(screen.size(), 1080u * 1920u);
    // 960 pixels per unit; the dot is a tenth of a unit across, half transparent over blue.
    ExpectPixels(screen, 1080, {
        {"the half-transparent dot over the background", 540, 960, {128, 0, 128, 255}},
        {"beyond the dot", 540, 1020, kBlue},
    });
}

// A hero panel's way: a preview camera draws into its own target, and a sprite over
// an external texture of that target shows it in another camera's picture, read at
// the moment it is drawn. A camera seeing a sprite of its own target does not draw
// itself for ever: that sprite shows what the target held before.
TEST_F(SoftwareRendererTest, ASpriteOverAnExternalTextureShowsWhatAnotherCameraSees) {
    // An orthographic size of 0.5 over 48 pixels again gives 48 pixels per unit, so the preview
    // appears in the portrait at its own scale.
    auto preview = std::make_shared<RenderTexture>(48, 48);
    preview->SetName("HeroPreview");
    GameObject* previewGo = GameObject::Create("PreviewCamera");
    previewGo->GetTransform()->SetPosition({100.f, 0.f, -10.f});  // far away from the portrait's scene
    Camera* previewCamera = previewGo->AddComponent<Camera>();
    previewCamera->SetOrthographicSize(0.5f);
    previewCamera->SetBackgroundColor({0.f, 1.f, 0.f, 1.f});
    previewCamera->SetTargetTexture(preview);
    MakeSprite("Model", {100.f, 0.f, 0.f}, Shape("model", SpriteShape::kRect, {24, 24}, {1, 1, 1, 1}, 48.f))
        ->SetColor({1.f, 0.f, 0.f, 1.f});

    const std::shared_ptr<Texture2D> shown = Texture2D::CreateExternalTexture(preview);
    // One unit wide and centred on the origin, it covers x 56 to 104 and y 24 to 72 of the
    // portrait. The probe at (62, 30) therefore falls on preview pixel (6, 6), outside the
    // 24-pixel model in its middle.
    MakeSprite("Shown", {0.f, 0.f, 0.f}, Texture2D::CreateSprite(shown, {0, 0, 48, 48}, {0.5f, 0.5f}, 48.f));
    const std::vector<Probe> probes = {
        {"the preview's model in the middle", 80, 48, kRed},
        {"the preview's background around it", 62, 30, kGreen},
        {"the portrait's own background past the sprite", 20, 48, kBlue},
    };
    ExpectPixels(m_Target->ReadPixels(), 160, probes);
    GameObject::Find("Model")->GetComponent<SpriteRenderer>()->SetColor({1.f, 1.f, 0.f, 1.f});
    // Neither target is stepped or read in between, so drawing the portrait has to redraw the
    // preview it shows.
    ExpectPixels(m_Target->ReadPixels(), 160, {{"a changed model shows at once", 80, 48, kYellow}});

    // The portrait camera now also sees a sprite of its own target, stored as cyan.
    m_Target->StorePixels(std::vector<Color32>(160u * 96u, kCyan));
    // At 480 pixels per unit the 160-pixel target shrinks to a third of a unit, 16 pixels wide and
    // centred near x 22. That keeps it clear of the preview sprite, which starts at x 56.
    MakeSprite("Mirror", {-1.2f, 0.f, 0.f},
               Texture2D::CreateSprite(Texture2D::CreateExternalTexture(m_Target), {0, 0, 160, 96}, {0.5f, 0.5f}, 480.f));
    // The cyan stored above survives only inside the mirror sprite; elsewhere the camera's new
    // picture replaces it, so the centre still shows the yellow model.
    ExpectPixels(m_Target->ReadPixels(), 160, {
        {"its own target shows what it held", 22, 48, kCyan},
        {"the rest is drawn as before", 80, 48, kYellow},
    });
}

}  // namespace
}  // namespace Engine::Testing
