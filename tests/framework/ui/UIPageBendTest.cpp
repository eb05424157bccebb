/*
 * Checks the geometry a page bend makes of a plain image: where the vertices land, how they are
 * coloured and when there is no mesh at all. The fixture loads a canvas with one page from a JSON
 * template and keeps the page's bend component. The tests change progress and radius on it, then
 * collect the draw items again. Vertices come back as a copy, so they must be fetched anew after a
 * change.
 */
#include "framework/ui/UIPageBend.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRenderQuery.h"
#include "framework/ui/UiWidgetComponents.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace UITest {
namespace {

// A red page of 100 x 50 (x from -50 to 50) in four strips, radius and progress per case.
class UIPageBendTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // The template names the UIPageBend type, so the widgets are registered before it is
        // loaded.
        Halvern::RegisterUiWidgetComponents(Engine::ComponentRegistry::Get());
        Write("UI/Book.json", R"({ "name": "Root", "layer": 5,
            "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
            "components": [ { "type": "Canvas" } ],
            "children": [ { "name": "Page", "layer": 5, "rect": { "size": [100, 50] },
              "components": [ { "type": "Image", "color": "#FF0000" },
                              { "type": "UIPageBend", "m_Segments": 4, "m_Radius": 0, "m_Progress": 0.5 } ] } ] })");
        auto tmpl = Engine::Resources::Load<Engine::Template>("UI/Book");
        ASSERT_TRUE(tmpl);
        Engine::GameObject* root = Engine::Instantiator::Instantiate(*tmpl);
        ASSERT_NE(root, nullptr);
        m_Page = root->GetTransform()->Find("Page")->GetGameObject();
        m_Bend = m_Page->GetComponent<Halvern::UIPageBend>();
    }
    // The page's vertices this frame.
    std::vector<Engine::UIVertex> Vertices() const {
        // An empty result means either that no item called Page was collected or that the page has
        // no mesh of its own.
        for (const Engine::UIDrawItem& item : Engine::UIRenderQuery::Collect()) {
            if (item.graphic->GetName() == "Page" && item.mesh) return item.mesh->GetVertices();
        }
        return {};
    }

    Engine::GameObject* m_Page = nullptr;
    Halvern::UIPageBend* m_Bend = nullptr;
};

TEST_F(UIPageBendTest, ThePartPastTheFoldLiesMirroredAndDarkerOnTheOtherSide) {
    std::vector<Engine::UIVertex> v = Vertices();
    ASSERT_EQ(v.size(), 10u) << "two vertices per strip edge";
    // Folded flat at x = 0: the right edge lands on the left edge, its back darker.
    EXPECT_FLOAT_EQ(v[0].position.x, -50.f);
    // Vertices come in pairs per strip edge: 0 and 1 are the left edge, 4 and 5 the middle, 8 and
    // 9 the right.
    EXPECT_FLOAT_EQ(v[4].position.x, 0.f);
    EXPECT_FLOAT_EQ(v[8].position.x, -50.f);
    EXPECT_FLOAT_EQ(v[9].position.y, 25.f);
    EXPECT_FLOAT_EQ(v[8].uv.x, 1.f) << "the picture's right edge goes with it";
    EXPECT_EQ(v[0].color, Engine::Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_LT(v[8].color.r, 1.f);

    struct Case {
        float progress;
        float radius;
        float rightEdgeX;
        float mostX;  // no vertex lies right of this
    };
    // The fold lies at 50 - 100 * progress. With radius 10 the half turn uses up about 31.4 of the
    // 50 units past the fold, and the other 18.6 lie flat to the left, so the right edge ends near
    // -18.6. At progress 1 the fold is at -50 and the edge, 100 away, mirrors to -150.
    const Case cases[] = {
        {0.f, 20.f, 50.f, 50.f},                                     // not turned: the flat page
        {0.5f, 10.f, -(50.f - Engine::kPi * 10.f), 10.f},            // round a curl of radius 10 at x = 0
        {1.f, 0.f, -150.f, -50.f},                                   // turned over the left edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        m_Bend->SetProgress(c.progress);
        m_Bend->SetRadius(c.radius);
        v = Vertices();
        ASSERT_EQ(v.size(), 10u);
        EXPECT_NEAR(v[8].position.x, c.rightEdgeX, 1e-3f);
        const auto most = std::max_element(v.begin(), v.end(), [](const auto& a, const auto& b) {
            return a.position.x < b.position.x;
        });
        EXPECT_LE(most->position.x, c.mostX + 1e-3f);
    }
}

TEST_F(UIPageBendTest, ProgressIsClampedAndADisabledBendLeavesTheQuad) {
    m_Bend->SetProgress(3.f);
    EXPECT_FLOAT_EQ(m_Bend->GetProgress(), 1.f);
    m_Bend->SetProgress(-1.f);
    EXPECT_FLOAT_EQ(m_Bend->GetProgress(), 0.f);
    // At progress 0 the page is flat but keeps its strip mesh; it takes disabling the bend to
    // remove it.
    EXPECT_EQ(Vertices().size(), 10u);
    m_Bend->SetEnabled(false);
    EXPECT_TRUE(Vertices().empty()) << "no reworked geometry: the graphic draws its own rectangle";
    m_Bend->SetEnabled(true);
    EXPECT_EQ(Vertices().size(), 10u);
}

}  // namespace
}  // namespace UITest
