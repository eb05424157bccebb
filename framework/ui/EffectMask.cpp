#include "framework/ui/EffectMask.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <array>

namespace Halvern {

namespace {

// The root canvas the object's panel sits in (the UI root's canvas for every panel).
Engine::Canvas* RootCanvasOf(const Engine::GameObject* go) {
    for (const Engine::GameObject* p = go; p; p = p->GetParent()) {
        if (const Engine::RectTransform* rect = Engine::RectTransform::From(p->GetTransform())) {
            if (Engine::Canvas* canvas = rect->GetCanvas()) return canvas->GetRootCanvas();
        }
    }
    return nullptr;
}

// The object's own position on the screen as the UI draws it this frame (its world
// position may still hold the placement of a screen that was just resized).
bool TryGetPivotScreenPoint(const Engine::RectTransform& own, const Engine::Rect& rect, Engine::Vector2& out) {
    std::array<Engine::Vector2, 4> corners;
    if (rect.width == 0.f || rect.height == 0.f || !Engine::RectTransformUtility::GetScreenCorners(&own, corners)) {
        return false;
    }
    const Engine::Vector2 axisX = (corners[3] - corners[0]) * (1.f / rect.width);
    const Engine::Vector2 axisY = (corners[1] - corners[0]) * (1.f / rect.height);
    out = corners[0] - axisX * rect.x - axisY * rect.y;
    return true;
}

}  // namespace

void EffectMask::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<EffectMask>()
        .Field("minX", &EffectMask::minX)
        .Field("maxX", &EffectMask::maxX)
        .Field("minY", &EffectMask::minY)
        .Field("maxY", &EffectMask::maxY);
}

void EffectMask::Update() {
    Engine::RectTransform* own = Engine::RectTransform::From(GetTransform());
    Engine::Canvas* root = RootCanvasOf(GetGameObject());
    Engine::RectTransform* rootRect = root ? root->GetRectTransform() : nullptr;
    if (!own || !rootRect) return;
    // An overlay canvas places its rectangles in screen pixels; a camera canvas through the UI camera.
    const Engine::Component* camera =
        root->GetRenderMode() == Engine::RenderMode::kScreenSpaceOverlay ? nullptr : root->GetWorldCamera();
    const Engine::Rect rect = own->GetRect();
    Engine::Vector2 screen;
    if (!TryGetPivotScreenPoint(*own, rect, screen)) {
        screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, own->GetPosition());
    }
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rootRect, screen, camera, local)) return;
    minX = rect.x + local.x;
    minY = rect.y + local.y;
    maxX = minX + rect.width;
    maxY = minY + rect.height;
    for (Engine::ParticleSystem* particles : GetGameObject()->GetComponentsInChildren<Engine::ParticleSystem>()) {
        auto* renderer = particles->GetGameObject()->GetComponent<Engine::ParticleSystemRenderer>();
        if (!renderer) continue;
        const std::shared_ptr<Engine::Material>& material = renderer->GetMaterial();
        material->SetFloat(Engine::Material::kClipMinX, minX / kUnitsPerWorldUnit);
        material->SetFloat(Engine::Material::kClipMinY, minY / kUnitsPerWorldUnit);
        material->SetFloat(Engine::Material::kClipMaxX, maxX / kUnitsPerWorldUnit);
        material->SetFloat(Engine::Material::kClipMaxY, maxY / kUnitsPerWorldUnit);
    }
}

}  // namespace Halvern
