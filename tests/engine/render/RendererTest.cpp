/*
 * Checks what sprite renderers share through Renderer: which of two draws above the other, how
 * sorting layer names are accepted, how materials are shared or copied, and how large a sprite is
 * in the world. The tests create objects with NewSprite, change them through setters and read the
 * result back at once, with no world step between. The fixture leaves just the "Default" layer, so
 * a test adds the layers it needs first.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using RendererTest = RenderFixture;

SpriteRenderer* NewSprite(const char* name, Vector3 position = {}) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    return go->AddComponent<SpriteRenderer>();
}

TEST_F(RendererTest, DrawingOrderGoesByLayerThenOrderThenNearness) {
    SortingLayer::Add("Top");
    // Layer is compared first, then order, then z, where the smaller z is nearer. In the first
    // case "Top" with order 0 beats "Default" with order 100; z decides only when layer and order
    // are equal.
    struct Case {
        const char* name;
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        bool aAbove;
    };
    const Case cases[] = {
        {"higher layer wins over order", "Top", 0, 0.f, "Default", 100, 0.f, true},
        {"higher order in one layer", "Default", 2, 0.f, "Default", 1, 0.f, true},
        {"nearer the camera at equal order", "Default", 0, -1.f, "Default", 0, 0.f, true},
        {"farther at equal order", "Default", 0, 1.f, "Default", 0, 0.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* a = NewSprite("A", {0.f, 0.f, c.zA});
        SpriteRenderer* b = NewSprite("B", {0.f, 0.f, c.zB});
        a->SetSortingLayerName(c.layerA);
        a->SetSortingOrder(c.orderA);
        b->SetSortingLayerName(c.layerB);
        b->SetSortingOrder(c.orderB);
        // Both directions are asked, so exactly one of the pair may claim to be above. Sprites
        // from earlier cases do not matter, as the comparison takes just these two.
        EXPECT_EQ(a->DrawsAbove(*b), c.aAbove);
        EXPECT_EQ(b->DrawsAbove(*a), !c.aAbove);
    }
}

TEST_F(RendererTest, AnUnknownSortingLayerIsRefusedAndTheLayerStays) {
    SortingLayer::Add("Battle");
    SpriteRenderer* r = NewSprite("A");
    r->SetSortingLayerName("Battle");
    // The layer is set to "Battle" beforehand so that a refused name can be told apart from a fall
    // back to "Default".
    r->SetSortingLayerName("Nope");
    EXPECT_EQ(r->GetSortingLayerName(), "Battle");
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "no sorting layer named 'Nope'"));
}

TEST_F(RendererTest, ARendererChangesOnlyItsOwnCopyOfASharedMaterial) {
    auto shared = std::make_shared<Material>("Particles/Clip", "Clip");
    shared->SetFloat("_MinX", 1.f);
    SpriteRenderer* a = NewSprite("A");
    SpriteRenderer* b = NewSprite("B");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // GetMaterial gives the renderer a copy of its own, so the 5 lands there while the shared
    // material, and b with it, keeps 1. GetSharedMaterial is the way to look without making such a
    // copy.
    a->GetMaterial()->SetFloat("_MinX", 5.f);
    EXPECT_FLOAT_EQ(a->GetMaterial()->GetFloat("_MinX"), 5.f);
    EXPECT_FLOAT_EQ(b->GetSharedMaterial()->GetFloat("_MinX"), 1.f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_MinX"), 1.f);
    EXPECT_EQ(a->GetMaterial()->GetShaderName(), "Particles/Clip");
    EXPECT_TRUE(a->HasOwnMaterial());
    // Setting a shared material drops the renderer's own copy, and the 5 written to it is gone.
    a->SetSharedMaterial(shared);
    EXPECT_FALSE(a->HasOwnMaterial());
    EXPECT_FLOAT_EQ(a->GetSharedMaterial()->GetFloat("_MinX"), 1.f);
    // Without a shared material, its own copy starts empty.
    EXPECT_FALSE(NewSprite("C")->GetMaterial()->HasProperty("_MinX"));
}

TEST_F(RendererTest, ASpriteCoversItsPixelSizeOverPixelsPerUnitTimesTheScale) {
    SpriteRenderer* r = NewSprite("A", {1.f, 2.f, 0.f});
    EXPECT_EQ(r->GetBounds().size, Vector3::Zero());
    Sprite sprite;
    sprite.name = "box";
    sprite.size = {64.f, 32.f};
    sprite.pixelsPerUnit = 32.f;
    r->SetSprite(sprite);
    r->GetTransform()->SetLocalScale({-2.f, 1.f, 1.f});  // mirrored by scale: the box stays positive
    // 64 x 32 pixels at 32 per unit are 2 x 1 units, and the scale of -2 makes that 4 x 1. Around
    // (1, 2) the box spans x from -1 to 3, so 2.9 is inside and 3.1 outside.
    Bounds b = r->GetBounds();
    EXPECT_EQ(b.center, Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(b.size, Vector3(4.f, 1.f, 0.f));
    EXPECT_TRUE(b.Contains2D({2.9f, 2.4f}));
    EXPECT_FALSE(b.Contains2D({3.1f, 2.f}));

    // A pivot at the bottom-left corner puts the picture up and to the right of the
    // position (to the left where the scale mirrors it).
    sprite.pivot = {0.f, 0.f};
    r->SetSprite(sprite);
    EXPECT_EQ(r->GetLocalRect(), (Rect{0.f, 0.f, 2.f, 1.f}));
    // The local rectangle runs from 0 to 2 in x. Times -2 and moved by 1 it runs from 1 to -3,
    // with its centre at -1; in y it runs from 2 to 3, with its centre at 2.5.
    b = r->GetBounds();
    EXPECT_EQ(b.center, Vector3(-1.f, 2.5f, 0.f));
    EXPECT_EQ(b.size, Vector3(4.f, 1.f, 0.f));
}

}  // namespace
}  // namespace Engine::Testing
