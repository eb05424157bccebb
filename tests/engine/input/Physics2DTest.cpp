/*
 * Checks which collider a point query returns when several overlap. Sorting layer, then order
 * within it, then nearness (a smaller z) and finally creation order settle the winner, and a layer
 * mask can leave objects out. Tiles share x and y so that only these ranks separate them.
 */
#include "engine/input/Physics2D.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using Physics2DTest = RenderFixture;

// Without a sorting layer name the tile gets no renderer, and the order argument is then unused.
BoxCollider2D* NewTile(const char* name, float z, const char* layer = nullptr, int order = 0, int objectLayer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(objectLayer);
    go->GetTransform()->SetPosition({0.f, 0.f, z});
    if (layer) {
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
    }
    return go->AddComponent<BoxCollider2D>();
}

TEST_F(Physics2DTest, TheTopMostColliderUnderThePointWins) {
    // The sorting rows rely on this layer ranking above Default.
    SortingLayer::Add("Board");
    struct Case {
        const char* name;
        const char* expected;
        void (*build)();
    };
    const Case cases[] = {
        {"nearer wins without renderers", "Near", [] {
             NewTile("Far", 1.f);
             NewTile("Near", -1.f);
         }},
        {"higher sorting layer beats nearness", "High", [] {
             NewTile("Near", -5.f, "Default");
             NewTile("High", 5.f, "Board");
         }},
        {"higher order in one layer", "Top", [] {
             NewTile("Low", 0.f, "Board", 1);
             NewTile("Top", 0.f, "Board", 2);
         }},
        {"the later one on a tie", "Second", [] {
             NewTile("First", 0.f);
             NewTile("Second", 0.f);
         }},
        {"disabled and dying colliders do not count", "Live", [] {
             NewTile("Live", 0.f);
             NewTile("Disabled", -1.f)->SetEnabled(false);
             // No frame runs before the query, so this object is still pending destruction. At z
             // -2 it is the nearest of the three and would win if it counted.
             Object::Destroy(NewTile("Dying", -2.f)->GetGameObject());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        c.build();
        BoxCollider2D* hit = Physics2D::OverlapPoint({0.2f, 0.2f});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->GetName(), c.expected);
        EXPECT_EQ(Physics2D::OverlapPoint({3.f, 3.f}), nullptr);
    }
}

TEST_F(Physics2DTest, TheLayerMaskLeavesOutOtherLayers) {
    NewTile("Ui", -1.f, nullptr, 0, 5);
    NewTile("Board", 0.f, nullptr, 0, 0);
    EXPECT_EQ(Physics2D::OverlapPoint({0.f, 0.f})->GetName(), "Ui");
    // The mask has one bit per object layer: 1 << 0 lets in layer 0 only, so the nearer tile on
    // layer 5 is passed over.
    EXPECT_EQ(Physics2D::OverlapPoint({0.f, 0.f}, 1 << 0)->GetName(), "Board");
    EXPECT_EQ(Physics2D::OverlapPointAll({0.f, 0.f}).size(), 2u);
    World::Get().Reset();
    EXPECT_EQ(Physics2D::GetColliderCount(), 0);
}

}  // namespace
}  // namespace Engine::Testing
