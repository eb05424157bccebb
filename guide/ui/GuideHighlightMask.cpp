/*
 * Turns the rectangle of a target node into material properties, so that a black image can show a
 * hole over that node. Awake makes the material instance and hands it to the raw image; after that
 * each Update runs Apply, which measures the target again and writes the properties. SetTarget
 * only stores the node and raises a dirty flag, which tells the next Apply to look for a scroll
 * view around the new target. Without a target or a material instance Apply changes nothing.
 */
#include "guide/ui/GuideHighlightMask.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/MaterialDescriptor.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/Log.h"
#include "framework/ui/RectLayoutHelper.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIRoot.h"

#include <algorithm>

namespace Halvern {
namespace {

// Width over height of what the UI camera draws (the screen's without one).
float UIAspect() {
    const UIMgr* mgr = UIMgr::Find();
    const UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    if (const Engine::Camera* camera = root ? root->uiCamera() : nullptr) return camera->GetAspect();
    const float height = static_cast<float>(Engine::Screen::GetHeight());
    // A height of zero would divide by zero, so it counts as a square view.
    return height > 0.f ? static_cast<float>(Engine::Screen::GetWidth()) / height : 1.f;
}

}  // namespace

void GuideHighlightMask::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GuideHighlightMask>()
        .Field("m_Shape", &GuideHighlightMask::m_Shape)
        .Field("m_Target", &GuideHighlightMask::m_Target)
        .Field("m_Material", &GuideHighlightMask::m_Material)
        .Field("m_RawImage", &GuideHighlightMask::m_RawImage)
        .Field("m_RadiumRadio", &GuideHighlightMask::m_RadiumRadio);
}

void GuideHighlightMask::SetTarget(Engine::RectTransform* target) {
    m_Target = target;
    m_IsDirty = true;
}

void GuideHighlightMask::Awake() {
    const float aspect = UIAspect();
    // The aspect turned over: a view of 1920 by 1080 has aspect 1.78 and stores 0.5625.
    m_Radio = aspect > 0.f ? 1.f / aspect : 1.f;
    if (!m_RawImage) m_RawImage = GetGameObject()->GetComponent<Engine::RawImage>();
    if (m_Material) {
        m_MaterialInstance = Engine::Material::FromAsset(*m_Material);
    } else {
        Log::w("GuideHighlightMask: no material on {0}; the mask is drawn without a hole", GetGameObject()->GetName());
    }
    if (Engine::RawImage* image = m_RawImage.Get()) {
        if (m_MaterialInstance) image->SetMaterial(m_MaterialInstance);
        image->SetColor(Engine::Color::Black());
    }
}

void GuideHighlightMask::Update() { Apply(); }

void GuideHighlightMask::Apply() {
    Engine::RectTransform* target = m_Target.Get();
    Engine::Material* material = m_MaterialInstance.get();
    if (!target || !material) return;
    if (m_IsDirty) {
        const Engine::ScrollRect* scroll = target->GetGameObject()->GetComponentInParent<Engine::ScrollRect>(true);
        m_NeedCheckEdge = scroll != nullptr;
        if (scroll) {
            const auto edge = RectLayoutHelper::GetRectLayoutViewPort(scroll->GetViewRect());
            // Measured once for each target set, unlike the target's own rectangle below, which is
            // measured on every call.
            m_Edge = {edge[0].x, edge[0].y, edge[1].x, edge[1].y};
        }
        m_IsDirty = false;
    }
    const auto view = RectLayoutHelper::GetRectLayoutViewPort(target);
    // A target from x 0.2 to 0.6 gives a half width of 0.4 * 0.49 = 0.196 around the centre 0.4.
    const float width = (view[1].x - view[0].x) * kHalfExtent;
    const float height = (view[1].y - view[0].y) * kHalfExtent;
    material->SetFloat("_CenterX", (view[0].x + view[1].x) / 2.f);
    material->SetFloat("_CenterY", (view[0].y + view[1].y) / 2.f);
    material->SetFloat("_Width", width);
    material->SetFloat("_Height", height);
    material->SetFloat("_Radio", m_Radio);
    material->SetInt("_Shape", static_cast<int>(m_Shape));
    // Half extents of 0.196 and 0.098 with a ratio of 0.5 give a radius of 0.049; taking the
    // smaller one keeps the corners within the short side for ratios up to 1.
    if (m_Shape == Shape::CircleSquare) material->SetFloat("_Radium", std::min(width, height) * m_RadiumRadio);
    if (m_NeedCheckEdge) {
        material->SetFloat("_CheckEdge", 1.f);
        material->SetVector("_Edge", m_Edge);
    } else {
        // Written each time rather than left out, since the same material may still hold the 1 of
        // an earlier target inside a scroll view.
        material->SetFloat("_CheckEdge", -1.f);
    }
}

}  // namespace Halvern
