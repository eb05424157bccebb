/*
 * Keeps the drawing state of a UI element and tells the rest of the UI when it changes. Changes to
 * colour, tint, material or modifiers bump a version that renderers can compare, while layout
 * changes also ask for a rebuild. Fades are registered with UISystem and then moved on by
 * AdvanceFade. The rect transform holds a copy of the live and raycast flags, which has to be
 * refreshed whenever either one changes.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>

namespace Engine {

void Graphic::SetColor(Color color) {
    if (m_Color == color) return;
    m_Color = color;
    SetVerticesDirty();
}

void Graphic::SetRaycastTarget(bool isTarget) {
    m_RaycastTarget = isTarget;
    MirrorState(m_IsLive);
}

void Graphic::MirrorState(bool isLive) {
    m_IsLive = isLive;
    // Only the graphic bound to the rect transform may write the flags, so another graphic on the
    // same object cannot overwrite them.
    if (RectTransform* rect = GetRectTransform(); rect && rect->GetGraphic() == this) {
        rect->SetGraphicState(isLive, m_RaycastTarget);
    }
}

void Graphic::SetTintColor(Color tint) {
    // Stopped before the equality test, so a running fade ends even when the tint already has the
    // requested value.
    m_Fade.isRunning = false;
    if (m_Tint == tint) return;
    m_Tint = tint;
    SetVerticesDirty();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRgb) {
    if (!useRgb && !useAlpha) return;
    // Starting from the current tint leaves the channels that were not chosen unchanged: an
    // alpha-only fade keeps r, g and b.
    Color to = m_Tint;
    if (useRgb) {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (useAlpha) to.a = target.a;
    // A running fade must not take this exit. It would carry on to its old target although the
    // caller asked for the present tint.
    if (to == m_Tint && !m_Fade.isRunning) return;
    // The negated test also sends a NaN duration down the immediate path, so a stored fade has a
    // duration above zero and AdvanceFade can divide by it.
    if (!(duration > 0.f) || !IsActiveAndEnabled()) {
        SetTintColor(to);
        return;
    }
    // A new fade replaces a running one and starts at the tint reached so far, so the colour does
    // not jump.
    m_Fade = Fade{m_Tint, to, 0.f, duration, ignoreTimeScale, true};
    UISystem::Get().AddFade(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color(1.f, 1.f, 1.f, alpha), duration, ignoreTimeScale, true, false);
}

bool Graphic::AdvanceFade(float realDeltaSeconds, float gameDeltaSeconds) {
    if (!m_Fade.isRunning) return false;
    m_Fade.elapsed += m_Fade.ignoreTimeScale ? realDeltaSeconds : gameDeltaSeconds;
    // With a duration of 0.4 s and 0.1 s elapsed, t is 0.25. A long frame that overshoots is
    // clamped to 1 and lands on the target.
    const float t = std::clamp(m_Fade.elapsed / m_Fade.duration, 0.f, 1.f);
    m_Tint = Color::Lerp(m_Fade.from, m_Fade.to, t);
    SetVerticesDirty();
    if (t >= 1.f) m_Fade.isRunning = false;
    return m_Fade.isRunning;
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (m_Material == material) return;
    m_Material = std::move(material);
    SetVerticesDirty();
}

void Graphic::RefreshMeshModifiers() {
    m_MeshModifiers.clear();
    for (Component* component : GetGameObject()->GetComponents<Component>()) {
        // A modifier that is being destroyed may still be listed on the object, so it is skipped
        // here along with disabled ones.
        if (!dynamic_cast<IMeshModifier*>(component) || component->IsDestroyRequested()) continue;
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component); behaviour && !behaviour->IsEnabled()) {
            continue;
        }
        m_MeshModifiers.emplace_back(component);
    }
    if (m_MeshModifiers.empty()) m_ModifiedMesh.reset();
    SetVerticesDirty();
}

const VertexHelper* Graphic::BuildModifiedMesh(const Rect& rect) {
    if (m_MeshModifiers.empty()) return nullptr;
    if (!m_ModifiedMesh) m_ModifiedMesh = std::make_unique<VertexHelper>();
    m_ModifiedMesh->Clear();
    // The mesh is rebuilt from a fresh quad on each call, so modifier effects do not pile up. It
    // carries the plain colour without the tint.
    m_ModifiedMesh->AddQuad(rect, m_Color);
    for (const Ref<Component>& modifier : m_MeshModifiers) {
        if (auto* live = dynamic_cast<IMeshModifier*>(modifier.Get())) live->ModifyMesh(*m_ModifiedMesh);
    }
    return m_ModifiedMesh.get();
}

RectTransform* Graphic::GetRectTransform() const { return RectTransform::From(GetTransform()); }

Canvas* Graphic::GetCanvas() const {
    for (const GameObject* p = GetGameObject(); p; p = p->GetParent()) {
        if (const RectTransform* rect = RectTransform::From(p->GetTransform())) {
            if (Canvas* canvas = rect->GetCanvas()) return canvas;
        }
    }
    return nullptr;
}

void Graphic::SetLayoutDirty() {
    SetVerticesDirty();
    // On an inactive object only the version changes and no layout rebuild is requested.
    if (RectTransform* rect = GetRectTransform(); rect && GetGameObject()->IsActiveInHierarchy()) {
        LayoutRebuilder::MarkLayoutForRebuild(rect);
    }
}

void Graphic::Awake() {
    UISystem::Get().EnsureInstalled();
    RectTransform* rect = RectTransform::Require(GetGameObject());
    if (!rect) return;
    rect->BindGraphic(this, true);
    // Images and texts report their natural size to layout groups.
    if (auto* element = dynamic_cast<ILayoutElement*>(this)) {
        rect->BindLayout(LayoutBinding{this, element, nullptr, LayoutControllerKind::kNone, nullptr}, true);
    }
}

void Graphic::OnEnable() {
    MirrorState(true);
    RefreshMeshModifiers();  // modifiers that woke before this graphic
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    MirrorState(false);
    // The tint stays where the fade had brought it; enabling the graphic again does not resume the
    // fade.
    m_Fade.isRunning = false;
    SetLayoutDirty();
}

void Graphic::OnDestroy() {
    if (RectTransform* rect = GetRectTransform()) {
        rect->BindGraphic(this, false);
        rect->BindLayout(LayoutBinding{this}, false);
    }
}

}  // namespace Engine
