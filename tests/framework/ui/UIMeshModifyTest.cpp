/*
 * Checks how a modifier bends an image's quad, using what the render query collects for drawing.
 * SetUp writes a template with a red, half-transparent image and four bind positions, instantiates
 * it and keeps the image's object and its modifier. Two tests change or switch off the modifier
 * and collect again to see the effect on the mesh; the last one hands a vertex helper to the
 * modifier directly.
 */
#include "framework/ui/UIMeshModify.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRenderQuery.h"
#include "engine/ui/VertexHelper.h"
#include "framework/ui/UiWidgetComponents.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

namespace UITest {
namespace {

// An image of 100 x 50 on a plain root canvas with a bending modifier.
class UIMeshModifyTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Halvern::RegisterUiWidgetComponents(Engine::ComponentRegistry::Get());
        Write("UI/Bent.json", R"({ "name": "Root", "layer": 5,
            "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
            "components": [ { "type": "Canvas" } ],
            "children": [ { "name": "Page", "layer": 5, "rect": { "size": [100, 50] },
              "components": [ { "type": "Image", "color": "#FF000080" },
                              { "type": "UIMeshModify", "m_BindPos": [[-60, -20], [-40, 30], [70, 25], [50, -30]] } ] } ] })");
        auto tmpl = Engine::Resources::Load<Engine::Template>("UI/Bent");
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use m_Page
        // and m_Modify without checking them.
        ASSERT_TRUE(tmpl);
        Engine::GameObject* root = Engine::Instantiator::Instantiate(*tmpl);
        ASSERT_NE(root, nullptr);
        m_Page = root->GetTransform()->Find("Page")->GetGameObject();
        m_Modify = m_Page->GetComponent<Halvern::UIMeshModify>();
    }
    // The result points into the vector passed in, so the caller must keep that vector alive and
    // unchanged while using it.
    static const Engine::UIDrawItem* PageItem(const std::vector<Engine::UIDrawItem>& items) {
        for (const Engine::UIDrawItem& item : items) {
            if (item.graphic->GetName() == "Page") return &item;
        }
        return nullptr;
    }

    Engine::GameObject* m_Page = nullptr;
    Halvern::UIMeshModify* m_Modify = nullptr;
};

TEST_F(UIMeshModifyTest, TheQuadIsDrawnAtTheBindPositionsWithThePicturesCorners) {
    Step();
    const std::vector<Engine::UIDrawItem> items = Engine::UIRenderQuery::Collect();
    const Engine::UIDrawItem* item = PageItem(items);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->mesh, nullptr);
    const std::vector<Engine::UIVertex>& v = item->mesh->GetVertices();
    ASSERT_EQ(v.size(), 4u);
    const Engine::Vector2 positions[4] = {{-60, -20}, {-40, 30}, {70, 25}, {50, -30}};
    // The corners run bottom left, top left, top right, bottom right, and the bind positions
    // follow the same order.
    const Engine::Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v[i].position, positions[i]);
        EXPECT_EQ(v[i].uv, uvs[i]);
        // The template's colour is #FF000080, so white proves that the vertices were rewritten and
        // not just moved.
        EXPECT_EQ(v[i].color, Engine::Color::White()) << "the bent picture is drawn in white";
    }
    // Two triangles share the diagonal from corner 0 to corner 2.
    EXPECT_EQ(item->mesh->GetIndices(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // On screen the bind positions go through the graphic's placement like its rectangle does.
    EXPECT_EQ(item->matrix.Apply(v[0].position), item->matrix.Apply({-60.f, -20.f}));
}

TEST_F(UIMeshModifyTest, TooFewPositionsOrADisabledModifierLeaveTheRectangle) {
    // Three positions are one short of a quad, so the modifier leaves the vertices alone, yet the
    // item still carries a mesh.
    m_Modify->SetBindPos({{0, 0}, {0, 1}, {1, 1}});
    std::vector<Engine::UIDrawItem> items = Engine::UIRenderQuery::Collect();
    ASSERT_NE(PageItem(items), nullptr);
    ASSERT_NE(PageItem(items)->mesh, nullptr);
    const std::vector<Engine::UIVertex>& v = PageItem(items)->mesh->GetVertices();
    ASSERT_EQ(v.size(), 4u);
    // Half of 100 x 50 to each side of the centre puts the first corner at (-50, -25). The
    // vertices belong to this collection, so they are read before items is replaced below.
    EXPECT_EQ(v[0].position, (Engine::Vector2{-50.f, -25.f})) << "the quad stays as the graphic made it";
    EXPECT_EQ(v[0].color, (Engine::Color{1.f, 0.f, 0.f, 128.f / 255.f}));

    m_Modify->SetBindPos({{-10, -10}, {-10, 10}, {10, 10}, {10, -10}, {99, 99}});  // a fifth is not read
    items = Engine::UIRenderQuery::Collect();
    EXPECT_EQ(PageItem(items)->mesh->GetVertices()[2].position, (Engine::Vector2{10.f, 10.f}));

    // Unlike too few positions, a disabled modifier leaves the item with no mesh at all.
    m_Modify->SetEnabled(false);
    Step();
    items = Engine::UIRenderQuery::Collect();
    EXPECT_EQ(PageItem(items)->mesh, nullptr);
    m_Modify->SetEnabled(true);
    Step();
    items = Engine::UIRenderQuery::Collect();
    EXPECT_NE(PageItem(items)->mesh, nullptr);
}

TEST_F(UIMeshModifyTest, AStreamTooShortIsLeftAsItIs) {
    Engine::VertexHelper vh;
    vh.AddVert({0, 0}, Engine::Color::White(), {0, 0});
    vh.AddVert({0, 1}, Engine::Color::White(), {0, 1});
    vh.AddVert({1, 1}, Engine::Color::White(), {1, 1});
    vh.AddTriangle(0, 1, 2);  // three stream vertices: no quad to bend
    // The modifier still has its four positions from the template, so the short stream is the only
    // reason for it to do nothing.
    m_Modify->ModifyMesh(vh);
    EXPECT_EQ(vh.GetCurrentVertCount(), 3);
    EXPECT_EQ(vh.GetVertices()[1].position, (Engine::Vector2{0.f, 1.f}));
}

}  // namespace
}  // namespace UITest
