/*
 * Keeps one list of colliders and answers point queries by scanning it from start to end. A query
 * filters by layer mask, tests the point, gives each hit a sort key and sorts the hits from
 * highest to lowest; the single-hit query takes the front of that result. The list holds bare
 * pointers, so a collider has to be unregistered before it is freed.
 */
#include "engine/input/Physics2D.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

// Enabled colliders in enabling order; disabling (every teardown too) takes them out.
std::vector<BoxCollider2D*>& Colliders() {
    static std::vector<BoxCollider2D*> colliders;
    return colliders;
}

// What decides which of two overlapping colliders is on top; larger is higher.
struct Height {
    // Compared field by field in this order: layer value 1 with order 0 beats layer value 0 with
    // order 9.
    int layerValue;
    int order;
    float nearness;  // minus the world z
    size_t enabledIndex;
    bool operator>(const Height& o) const {
        return std::tie(layerValue, order, nearness, enabledIndex) >
               std::tie(o.layerValue, o.order, o.nearness, o.enabledIndex);
    }
};

Height HeightOf(const BoxCollider2D* c, size_t index) {
    Height h{0, 0, -c->GetTransform()->GetPosition().z, index};
    // Without a renderer the collider stays at layer value 0 and order 0 and still competes by z.
    if (const Renderer* r = c->GetComponent<Renderer>()) {
        h.layerValue = SortingLayer::GetLayerValueFromId(r->GetSortingLayerId());
        h.order = r->GetSortingOrder();
    }
    return h;
}

// The range is checked first because shifting by a negative count or by 32 is undefined. Mask 5
// lets layers 0 and 2 through.
bool InMask(int layer, int mask) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1) != 0; }

}  // namespace

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint, int layerMask) {
    std::vector<std::pair<Height, BoxCollider2D*>> hits;
    const auto& all = Colliders();
    for (size_t i = 0; i < all.size(); ++i) {
        BoxCollider2D* c = all[i];
        if (c->IsDestroyRequested() || !InMask(c->GetGameObject()->GetLayer(), layerMask)) continue;
        if (c->OverlapPoint(worldPoint)) hits.emplace_back(HeightOf(c, i), c);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<BoxCollider2D*> out;
    out.reserve(hits.size());
    for (const auto& [height, collider] : hits) out.push_back(collider);
    return out;
}

BoxCollider2D* Physics2D::OverlapPoint(Vector2 worldPoint, int layerMask) {
    std::vector<BoxCollider2D*> hits = OverlapPointAll(worldPoint, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

void Physics2D::Register(BoxCollider2D* collider) {
    auto& all = Colliders();
    // Registering a listed collider again leaves it in its old place, so it does not rise above
    // later ones.
    if (std::find(all.begin(), all.end(), collider) == all.end()) all.push_back(collider);
}

void Physics2D::Unregister(BoxCollider2D* collider) { std::erase(Colliders(), collider); }

int Physics2D::GetColliderCount() { return static_cast<int>(Colliders().size()); }

}  // namespace Engine
