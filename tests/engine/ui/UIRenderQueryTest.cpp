/*
 * Checks the draw list that UIRenderQuery::Collect builds from a small UI tree: its order,
 * colours, clip rectangles and modified meshes. Most tests build canvases and images with the
 * fixture's static helpers, collect, then compare the items by index, so creation order matters as
 * much as geometry. ShiftModifier makes mesh changes visible by moving vertices a known distance.
 * The list is a snapshot, so a test that changes the tree has to collect again to see the effect.
 */
#include "engine/ui/UIRenderQuery.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

using UIRenderQueryTest = UITestFixture;

// Pushes every vertex of the geometry by an offset, so each modifier's share shows.
class ShiftModifier : public Behaviour, public IMeshModifier {
public:
    // Records the incoming geometry as a flat triangle list, then rebuilds the mesh with moved
    // vertices. Vertices and indices are copied out before Clear because they are the source of
    // the rebuild. Going through them rather than the flat stream keeps shared corners shared: a
    // quad stays at 4 vertices and 6 indices instead of growing to 6 vertices.
    void ModifyMesh(VertexHelper& vh) override {
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        seenStream = stream;
        const std::vector<UIVertex> vertices = vh.GetVertices();
        const std::vector<int> indices = vh.GetIndices();
        vh.Clear();
        for (UIVertex v : vertices) {
            v.position = v.position + offset;
            vh.AddVert(v);
        }
        // Writing the bound as i + 2 < size avoids subtracting from an unsigned size, which would
        // wrap around for an empty index list. A trailing incomplete triangle would be dropped.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) vh.AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
    }
    Vector2 offset{10.f, 0.f};
    std::vector<UIVertex> seenStream;

protected:
    void OnEnable() override { Tell(); }
    void OnDisable() override { Tell(); }

private:
    // Runs on enabling and disabling, so the graphic can look up its modifiers again. The null
    // check matters when the modifier is added before any graphic: nobody is told then, and the
    // graphic has to find the modifier by itself later.
    void Tell() {
        if (auto* graphic = GetGameObject()->GetComponent<Graphic>()) graphic->RefreshMeshModifiers();
    }
};

// Collects afresh on each call, so the names reflect the tree as it is at that moment.
std::vector<std::string> DrawnNames() {
    std::vector<std::string> names;
    for (const UIDrawItem& item : UIRenderQuery::Collect()) names.push_back(item.graphic->GetName());
    return names;
}

TEST_F(UIRenderQueryTest, DrawsCanvasesBackToFrontAndGraphicsInTreeOrder) {
    Canvas* front = MakeCanvas("FrontCanvas", 10);
    MakeImage("Dialog", front->GetTransform(), {}, {400, 400});
    Canvas* back = MakeCanvas("BackCanvas", 0);
    Image* page = MakeImage("Page", back->GetTransform(), {}, {1080, 1920});
    MakeImage("Icon", page->GetTransform(), {}, {100, 100});
    // Sits between Icon and Footer in the tree, so its place in the list tells whether the nested
    // canvas sorts by itself. With the override on, its order 20 beats FrontCanvas's 10 and it is
    // drawn last; with it off, it returns to its tree position.
    Image* lifted = MakeImage("Lifted", page->GetTransform(), {}, {50, 50});
    auto* liftedCanvas = lifted->GetGameObject()->AddComponent<Canvas>();
    liftedCanvas->SetOverrideSorting(true);
    liftedCanvas->SetSortingOrder(20);
    MakeImage("Footer", page->GetTransform(), {0, -900}, {1080, 100});
    // The order of 50 is higher than on the other canvases, yet Backdrop is expected first: the
    // render mode outranks the sorting order, and camera canvases are drawn beneath overlay ones.
    Canvas* world = MakeCanvas("CameraCanvas", 50, RenderMode::kScreenSpaceCamera);
    MakeImage("Backdrop", world->GetTransform(), {}, {1080, 1920});

    EXPECT_THAT(DrawnNames(), ElementsAre("Backdrop", "Page", "Icon", "Footer", "Dialog", "Lifted"));
    EXPECT_EQ(liftedCanvas->GetRenderSortingOrder(), 20);
    liftedCanvas->SetOverrideSorting(false);
    EXPECT_EQ(liftedCanvas->GetRenderSortingOrder(), 0);  // draws with its parent canvas again
    EXPECT_THAT(DrawnNames(), ElementsAre("Backdrop", "Page", "Icon", "Lifted", "Footer", "Dialog"));
}

TEST_F(UIRenderQueryTest, MeshModifiersReworkTheQuadInOrderAndTheDrawListCarriesTheResult) {
    Canvas* canvas = MakeCanvas("Root");
    MakeImage("Plain", canvas->GetTransform(), {}, {100, 50});
    Image* bent = MakeImage("Bent", canvas->GetTransform(), {}, {100, 50});
    bent->SetColor({1.f, 0.f, 0.f, 1.f});
    // Kept apart from the colour on purpose. The colour is baked into the vertices that modifiers
    // see, while the tint travels beside the mesh as meshTint.
    bent->SetTintColor({1.f, 1.f, 1.f, 0.5f});
    auto* first = bent->GetGameObject()->AddComponent<ShiftModifier>();
    auto* second = bent->GetGameObject()->AddComponent<ShiftModifier>();
    // The first modifier keeps the default offset of (10, 0), so the horizontal shift is its share
    // and the vertical shift is this one's.
    second->offset = {0.f, 5.f};

    std::vector<UIDrawItem> items = UIRenderQuery::Collect();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].mesh, nullptr) << "a graphic without modifiers draws its rectangle";
    ASSERT_NE(items[1].mesh, nullptr);
    // The default quad as a stream: bottom-left, top-left, top-right, top-right, bottom-right, bottom-left.
    const Vector2 expectedStream[6] = {{-50, -25}, {-50, 25}, {50, 25}, {50, 25}, {50, -25}, {-50, -25}};
    ASSERT_EQ(first->seenStream.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(first->seenStream[i].position, expectedStream[i]) << i;
    // Entry 4 of the stream is the bottom-right corner, so uv (1, 0) fixes u growing to the right
    // and v being 0 at the bottom.
    EXPECT_EQ(first->seenStream[4].uv, (Vector2{1.f, 0.f}));
    EXPECT_EQ(first->seenStream[0].color, Color(1.f, 0.f, 0.f, 1.f)) << "vertices carry the graphic's colour";
    EXPECT_EQ(second->seenStream[0].position, (Vector2{-40.f, -25.f})) << "the second modifier sees the first's work";
    const std::vector<UIVertex>& vertices = items[1].mesh->GetVertices();
    ASSERT_EQ(vertices.size(), 4u);
    // Vertex 2 is the top-right corner: (50, 25) plus (10, 0) plus (0, 5) gives (60, 30), so both
    // modifiers contributed once.
    EXPECT_EQ(vertices[2].position, (Vector2{60.f, 30.f}));
    EXPECT_EQ(items[1].mesh->GetIndices().size(), 6u);
    EXPECT_EQ(items[1].meshTint, Color(1.f, 1.f, 1.f, 0.5f));

    first->SetEnabled(false);
    second->SetEnabled(false);
    items = UIRenderQuery::Collect();
    EXPECT_EQ(items[1].mesh, nullptr) << "disabled modifiers leave the rectangle";
}

TEST_F(UIRenderQueryTest, AGraphicAddedAfterItsModifierStillFindsIt) {
    Canvas* canvas = MakeCanvas("Root");
    RectTransform* rect = MakeRect("Late", canvas->GetTransform(), {}, {20, 20});
    // Enabling happens here with no graphic on the object yet, so the modifier's own notice
    // reaches nobody.
    rect->GetGameObject()->AddComponent<ShiftModifier>();
    rect->GetGameObject()->AddComponent<Image>();
    const std::vector<UIDrawItem> items = UIRenderQuery::Collect();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_NE(items[0].mesh, nullptr);
    // The bottom-left corner of a 20 x 20 quad is (-10, -10); the default shift of 10 to the right
    // brings it to (0, -10).
    EXPECT_EQ(items[0].mesh->GetVertices()[0].position, (Vector2{0.f, -10.f}));
}

TEST_F(UIRenderQueryTest, LeavesOutHiddenLayersAndTransparentGroupsAndMultipliesColours) {
    Canvas* canvas = MakeCanvas("Root");
    Image* shown = MakeImage("Shown", canvas->GetTransform(), {}, {100, 100});
    shown->SetColor({1, 0.5f, 1, 0.8f});
    shown->SetTintColor({0.5f, 1, 1, 1});
    shown->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* parked = MakeImage("Parked", canvas->GetTransform(), {}, {100, 100});
    // The builders put objects on layer 5; moving this one to layer 10 is enough to keep it out of
    // the list.
    parked->GetGameObject()->SetLayer(10);
    Image* faded = MakeImage("Faded", canvas->GetTransform(), {}, {100, 100});
    faded->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.f);

    const std::vector<UIDrawItem> items = UIRenderQuery::Collect();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].graphic, shown);
    // Colour, tint and group alpha multiply per channel: red 1 x 0.5 = 0.5, green 0.5 x 1 = 0.5,
    // alpha 0.8 x 1 x 0.5 = 0.4.
    EXPECT_FLOAT_EQ(items[0].color.r, 0.5f);
    EXPECT_FLOAT_EQ(items[0].color.g, 0.5f);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.4f);
}

TEST_F(UIRenderQueryTest, MasksClipTheirChildrenInScreenPixels) {
    Canvas* canvas = MakeCanvas("Root");
    canvas->SetScaleFactor(2.f);  // 540 x 960 canvas units
    Image* viewport = MakeImage("Viewport", canvas->GetTransform(), {}, {200, 100});
    Mask* mask = viewport->GetGameObject()->AddComponent<Mask>();
    Image* row = MakeImage("Row", viewport->GetTransform(), {0, 40}, {300, 50});
    Image* unmasked = MakeImage("Unmasked", viewport->GetTransform(), {}, {10, 10});
    unmasked->SetMaskable(false);

    std::vector<UIDrawItem> items = UIRenderQuery::Collect();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0].isClipped);
    EXPECT_EQ(items[1].graphic, row);
    EXPECT_TRUE(items[1].isClipped);
    // The viewport's 200 x 100 units become 400 x 200 pixels around the screen centre (540, 960),
    // so its lower left is (540 - 200, 960 - 100) = (340, 860).
    EXPECT_EQ(items[1].clipRect, (Rect{340, 860, 400, 200}));
    // Corners stay unclipped, which is why they reach past the clip rectangle. The row's centre is
    // 40 units, or 80 pixels, above 960, so its 600 x 100 pixels run from (240, 990) to (840,
    // 1090).
    EXPECT_EQ(items[1].corners[0], (Vector2{240, 990}));  // bottom-left of the row, 2 px per unit
    EXPECT_EQ(items[1].corners[2], (Vector2{840, 1090}));
    EXPECT_FALSE(items[2].isClipped);

    // Hiding the mask's graphic drops the viewport from the list, while its children are still
    // drawn and move up one index.
    mask->SetShowMaskGraphic(false);
    items = UIRenderQuery::Collect();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].graphic, row);
}

TEST_F(UIRenderQueryTest, TextsHandTheirLinesToTheRenderer) {
    Canvas* canvas = MakeCanvas("Root");
    Text* title = MakeRect("Title", canvas->GetTransform(), {}, {400, 80})->GetGameObject()->AddComponent<Text>();
    title->SetText("<color=#ff0000>Win</color>!");
    const std::vector<UIDrawItem> items = UIRenderQuery::Collect();
    ASSERT_EQ(items.size(), 1u);
    // A draw item refers to its graphic through the base class, so the cast is needed to reach the
    // text layout.
    const auto* text = dynamic_cast<const Text*>(items[0].graphic);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->GetLayout().GetLines().size(), 1u);
    const auto& segments = text->GetLayout().GetLines()[0].segments;
    ASSERT_EQ(segments.size(), 2u);
    // The markup splits the single line into two segments. runIndex leads from a segment to its
    // style run, and the run behind "Win" must carry the colour from the tag.
    EXPECT_TRUE(text->GetRuns()[static_cast<size_t>(segments[0].runIndex)].hasColor);
    EXPECT_EQ(segments[1].text, "!");
}

}  // namespace
}  // namespace Engine::Testing
