/*
 * Checks Material as a store of named shader values and as the source of two derived shapes: a
 * clip rectangle and the hole cut into an overlay. The first tests set properties on a bare
 * material and read them back. The overlay tests turn fractions of the screen into pixels, first
 * directly through TryGetOverlayHole and then through a UI canvas, where UIRenderQuery::Collect
 * gathers the hole along with each drawn item. The last test builds materials from a JSON asset. A
 * live material is held by shared pointer, so a change to it shows wherever it is in use, while
 * Clone and FromAsset give independent ones.
 */
#include "engine/render/Material.h"

#include "engine/assets/MaterialDescriptor.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIRenderQuery.h"
#include "tests/engine/assets/AssetsFixture.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Engine::Testing {
namespace {

TEST(MaterialTest, PropertiesAreKeptByNameAndKindAndUnsetOnesReadAsZero) {
    Material m("UI/Wipe");
    EXPECT_FALSE(m.HasProperty("_Radium"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Radium"), 0.f);
    m.SetFloat("_Radium", 0.46f);
    // Setting a name again replaces the value; the check below expects -0.1 and not 0.46.
    m.SetFloat("_Radium", -0.1f);
    m.SetVector("_Rect", {1.f, 2.f, 3.f, 4.f});
    m.SetMainColor({1.f, 0.f, 0.f, 0.5f});
    m.SetTexture("_MainTex", "common/box");
    EXPECT_FLOAT_EQ(m.GetFloat("_Radium"), -0.1f);
    EXPECT_EQ(m.GetVector("_Rect"), (Vector4{1.f, 2.f, 3.f, 4.f}));
    EXPECT_EQ(m.GetMainColor(), Color(1.f, 0.f, 0.f, 0.5f));
    EXPECT_EQ(m.GetTexture("_MainTex"), "common/box");
    EXPECT_TRUE(m.HasProperty("_Rect"));
    // Reading a colour that was never set gives the clear colour and no failure.
    EXPECT_EQ(m.GetColor("_Tint"), Color::Clear());
    std::shared_ptr<Material> copy = m.Clone();
    // Changes the clone only; the original must still read -0.1, so the two cannot share their
    // properties.
    copy->SetFloat("_Radium", 1.f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Radium"), -0.1f);
}

TEST(MaterialTest, AClipRectangleNeedsAllFourEdges) {
    Material m("Halvern/ParticleClip");
    Rect clip;
    m.SetFloat(Material::kClipMinX, -1.f);
    m.SetFloat(Material::kClipMinY, -2.f);
    m.SetFloat(Material::kClipMaxX, 3.f);
    EXPECT_FALSE(m.TryGetClipRect(clip)) << "three edges are no rectangle";
    m.SetFloat(Material::kClipMaxY, 4.f);
    ASSERT_TRUE(m.TryGetClipRect(clip));
    // The four edges become x, y, width and height: 3 - (-1) = 4 wide and 4 - (-2) = 6 high.
    EXPECT_EQ(clip, (Rect{-1.f, -2.f, 4.f, 6.f}));
    m.SetFloat(Material::kClipMaxX, -5.f);  // given backwards: nothing shows, nothing flips
    // The width would be -5 - (-1) = -4 and is held at 0. The call still succeeds, so the caller
    // gets an empty rectangle to clip with and not the answer that there is no clipping.
    ASSERT_TRUE(m.TryGetClipRect(clip));
    EXPECT_EQ(clip.width, 0.f);
}

TEST(MaterialTest, WholeNumbersAreFloatsToTheShader) {
    Material m("Halvern/GuideMask");
    EXPECT_EQ(m.GetInt(Material::kHoleShape), 0);
    m.SetInt(Material::kHoleShape, 3);
    EXPECT_TRUE(m.HasProperty(Material::kHoleShape));
    EXPECT_EQ(m.GetInt(Material::kHoleShape), 3);
    // Whole numbers and floats share one slot per name, so either getter sees what either setter
    // wrote.
    EXPECT_FLOAT_EQ(m.GetFloat(Material::kHoleShape), 3.f);
    m.SetFloat(Material::kHoleShape, 1.6f);
    // 1.6 becomes 2, where a plain cast to int would give 1.
    EXPECT_EQ(m.GetInt(Material::kHoleShape), 2) << "a float read as a whole number rounds";
}

// The highlight mask's values on a 1000 x 2000 screen, with a hole at (500, 500) of
// half extents 100 x 100 unless a case changes them.
TEST(MaterialTest, AnOverlayHoleComesFromTheMasksValuesInScreenPixels) {
    struct Case {
        const char* what;
        // Runs after the common values are set, so a case only states what differs from them.
        std::function<void(Material&)> set;
        bool isOverlay;
        // Not looked at when isOverlay is false.
        UIOverlayHole expected;
    };
    // Fractions times the screen size: 0.5 * 1000 and 0.25 * 2000 both give 500. The half extents
    // come out the same way, 0.1 * 1000 and 0.05 * 2000, both 100.
    const Vector2 centre{500.f, 500.f};
    const Vector2 half{100.f, 100.f};
    // The circle goes through the corners of the box, so its radius is the half diagonal, about
    // 141.4 pixels, and not 100. A shape left unset differs from shape 0: the first cuts the box,
    // the second nothing.
    const Case cases[] = {
        {"no shape set: the box", [](Material&) {}, true, {UIHoleShape::kSquare, centre, half}},
        {"shape 0: a closed overlay", [](Material& m) { m.SetInt(Material::kHoleShape, 0); }, true,
         {UIHoleShape::kNone, centre, half}},
        {"shape 1: the box", [](Material& m) { m.SetInt(Material::kHoleShape, 1); }, true,
         {UIHoleShape::kSquare, centre, half}},
        {"shape 2: the circle round the box", [](Material& m) { m.SetInt(Material::kHoleShape, 2); }, true,
         {UIHoleShape::kCircle, centre, half, std::hypot(100.f, 100.f)}},
        {"shape 3: corners of the radius, in fractions of the height",
         [](Material& m) {
             // 0.01 of the 2000 pixel height gives the 20 pixels expected.
             m.SetInt(Material::kHoleShape, 3);
             m.SetFloat(Material::kHoleCornerRadius, 0.01f);
         },
         true, {UIHoleShape::kRounded, centre, half, 20.f}},
        {"shape 3: a radius past half the box is held to it",
         [](Material& m) {
             // 0.5 * 2000 would be 1000 pixels, far past the half extent of 100.
             m.SetInt(Material::kHoleShape, 3);
             m.SetFloat(Material::kHoleCornerRadius, 0.5f);
         },
         true, {UIHoleShape::kRounded, centre, half, 100.f}},
        {"an unknown shape draws the box", [](Material& m) { m.SetInt(Material::kHoleShape, 7); }, true,
         {UIHoleShape::kSquare, centre, half}},
        {"a size given backwards closes it", [](Material& m) { m.SetFloat(Material::kHoleWidth, -0.2f); }, true,
         {UIHoleShape::kSquare, centre, {0.f, 100.f}}},
        {"checking the edge limits it to the edge",
         [](Material& m) {
             // The edge holds the smallest x and y, then the largest, as fractions: x from 100 to
             // 900 and y from 400 to 1200, hence a limit 800 wide and 800 high.
             m.SetFloat(Material::kHoleCheckEdge, 1.f);
             m.SetVector(Material::kHoleEdge, {0.1f, 0.2f, 0.9f, 0.6f});
         },
         true, {UIHoleShape::kSquare, centre, half, 0.f, true, {100.f, 400.f, 800.f, 800.f}}},
        {"an edge check of -1 is off",
         [](Material& m) {
             // The edge itself is the same as in the case above, so only the switch decides that
             // there is no limit.
             m.SetFloat(Material::kHoleCheckEdge, -1.f);
             m.SetVector(Material::kHoleEdge, {0.1f, 0.2f, 0.9f, 0.6f});
         },
         true, {UIHoleShape::kSquare, centre, half}},
        {"without its height it is no overlay", [](Material& m) { m = Material("Halvern/GuideMask"); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Material m("Halvern/GuideMask");
        m.SetFloat(Material::kHoleCenterX, 0.5f);
        m.SetFloat(Material::kHoleCenterY, 0.25f);
        m.SetFloat(Material::kHoleWidth, 0.1f);
        m.SetFloat(Material::kHoleHeight, 0.05f);
        // 0.5 is the width over the height of the 1000 x 2000 screen used below.
        m.SetFloat(Material::kHoleAspect, 0.5f);
        // Must come after the common values, since cases overwrite them. The last case assigns a
        // fresh material and so loses them all.
        c.set(m);
        UIOverlayHole hole;
        EXPECT_EQ(m.TryGetOverlayHole({1000.f, 2000.f}, hole), c.isOverlay);
        if (!c.isOverlay) continue;
        EXPECT_EQ(hole.shape, c.expected.shape);
        EXPECT_EQ(hole.centre, c.expected.centre);
        EXPECT_EQ(hole.halfSize, c.expected.halfSize);
        EXPECT_NEAR(hole.cornerRadius, c.expected.cornerRadius, 1e-3f);
        EXPECT_EQ(hole.isLimited, c.expected.isLimited);
        // Without a limit the limit rectangle carries no meaning and is not compared.
        if (c.expected.isLimited) {
            EXPECT_EQ(hole.limit, c.expected.limit);
        }
    }
}

using OverlayDrawListTest = UITestFixture;

// What the headless draw list says of the mask: the hole a node's rectangle made,
// in screen pixels (the default 1080 x 1920 screen).
TEST_F(OverlayDrawListTest, TheDrawListCarriesTheHoleOfAGraphicsMaterial) {
    Canvas* canvas = MakeCanvas("Mask", 10);
    RectTransform* rect = MakeRect("Overlay", canvas->GetTransform(), {}, {1080, 1920});
    auto* overlay = rect->GetGameObject()->AddComponent<RawImage>();
    overlay->SetColor({0.f, 0.f, 0.f, 0.7f});
    // Created after the overlay, so it is the second item of the list, and its material sets no
    // hole values.
    MakeImage("Plain", canvas->GetTransform(), {0, 600}, {100, 100})->SetMaterial(std::make_shared<Material>("UI/Default"));
    auto material = std::make_shared<Material>("Halvern/GuideMask");
    material->SetFloat(Material::kHoleCenterX, 0.5f);
    material->SetFloat(Material::kHoleCenterY, 0.5f);
    material->SetFloat(Material::kHoleWidth, 0.196f);   // a node 0.4 of the screen wide ...
    material->SetFloat(Material::kHoleHeight, 0.098f);  // ... and 0.2 high
    material->SetInt(Material::kHoleShape, 3);
    material->SetFloat(Material::kHoleCornerRadius, 0.098f);
    overlay->SetMaterial(material);

    std::vector<UIDrawItem> items = UIRenderQuery::Collect();
    ASSERT_EQ(items.size(), 2u);
    // Refers into items, so it must not be used after items is assigned again below; the later
    // checks go through items[0] anew.
    const UIOverlayHole& hole = items[0].hole;
    EXPECT_EQ(hole.shape, UIHoleShape::kRounded);
    EXPECT_EQ(hole.centre, (Vector2{540.f, 960.f}));
    EXPECT_NEAR(hole.halfSize.x, 0.196f * 1080.f, 1e-3f);
    EXPECT_NEAR(hole.halfSize.y, 0.098f * 1920.f, 1e-3f);
    // The radius, 188.16 pixels, equals the half height and is less than the half width of 211.68,
    // so it is not cut down.
    EXPECT_NEAR(hole.cornerRadius, 0.098f * 1920.f, 1e-3f) << "round ends on the shorter side";
    EXPECT_FALSE(items[1].hole.IsOpen()) << "a material that cuts nothing";

    // The mask moves with its target from frame to frame; the list follows the material.
    material->SetFloat(Material::kHoleCenterX, 0.25f);
    // The overlay shares this material, so no new SetMaterial is needed. The next Collect must
    // read the values afresh: 0.25 * 1080 = 270.
    material->SetInt(Material::kHoleShape, 2);
    items = UIRenderQuery::Collect();
    EXPECT_EQ(items[0].hole.shape, UIHoleShape::kCircle);
    EXPECT_EQ(items[0].hole.centre, (Vector2{270.f, 960.f}));
    overlay->SetMaterial(nullptr);
    EXPECT_FALSE(UIRenderQuery::Collect()[0].hole.IsOpen());
}

using MaterialAssetTest = AssetsFixture;

TEST_F(MaterialAssetTest, ALiveMaterialStartsFromItsFileAndChangesAlone) {
    // The asset is asked for without the ".material.json" ending, and the material takes its name,
    // wipe, from what is left.
    Write("Materials/wipe.material.json", R"({ "shader": "Halvern/CircleWipe", "renderQueue": 3000,
        "floats": [ { "name": "_Radium", "value": 0.5 } ], "colors": [ { "name": "_Color", "value": "#FF0000" } ] })");
    auto asset = Resources::Load<MaterialDescriptor>("Materials/wipe");
    ASSERT_TRUE(asset);
    std::shared_ptr<Material> a = Material::FromAsset(*asset);
    std::shared_ptr<Material> b = Material::FromAsset(*asset);
    EXPECT_EQ(a->GetShaderName(), "Halvern/CircleWipe");
    EXPECT_EQ(a->GetName(), "wipe");
    EXPECT_EQ(a->GetRenderQueue(), 3000);
    // The constant names the property that the JSON spells "_Radium".
    EXPECT_FLOAT_EQ(a->GetFloat(Material::kWipeRadius), 0.5f);
    // "#FF0000" gives no alpha, which then reads as 1.
    EXPECT_EQ(a->GetMainColor(), Color(1.f, 0.f, 0.f, 1.f));
    a->SetFloat(Material::kWipeRadius, 0.1f);
    // b came from the same descriptor before a was changed, so it shows that the two share no
    // values.
    EXPECT_FLOAT_EQ(b->GetFloat(Material::kWipeRadius), 0.5f);

    Write("Materials/bad.material.json", R"({ "floats": [ { "value": 1 } ] })");
    // One entry without a name refuses the whole asset, and the error gives the list and index of
    // the entry.
    EXPECT_FALSE(Resources::Load<MaterialDescriptor>("Materials/bad"));
    EXPECT_TRUE(Log().Contains(LogKind::kError, "floats[0]: a property needs a name"));
}

}  // namespace
}  // namespace Engine::Testing
