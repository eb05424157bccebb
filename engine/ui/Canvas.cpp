/*
 * Keeps the root canvas rectangle fitted to the screen and answers questions of sorting and scale
 * for nested canvases by walking up the object tree. Placement changes go through PlaceRoot, which
 * takes the scale factor from an enabled CanvasScaler, sizes the rectangle and positions it in
 * screen pixels or in front of the camera. It also records the screen size and factor used, from
 * which GetRootScreenMatrix is built. Awake binds the canvas to its RectTransform and registers it
 * with UISystem, and OnDestroy undoes both.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasCameraBridge.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RaycastCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace Engine {

void Canvas::SetRenderMode(RenderMode mode) {
    m_RenderMode = mode;
    RaycastCache::MarkStale();  // camera canvases sort below overlays
    PlaceRoot();
}

void Canvas::SetSortingOrder(int order) {
    if (m_SortingOrder == order) return;
    m_SortingOrder = order;
    RaycastCache::MarkStale();
}

void Canvas::SetOverrideSorting(bool isOverriding) {
    if (m_OverrideSorting == isOverriding) return;
    m_OverrideSorting = isOverriding;
    RaycastCache::MarkStale();
}

void Canvas::SetWorldCamera(Component* camera) {
    m_WorldCamera = camera;
    PlaceRoot();
}

void Canvas::SetPlaneDistance(float distance) {
    m_PlaneDistance = distance;
    PlaceRoot();
}

int Canvas::GetRenderSortingOrder() const {
    if (m_OverrideSorting) return m_SortingOrder;
    const Canvas* parent = GetParentCanvas();
    // Recursion climbs until it meets an overriding canvas or the root: a plain canvas inside one
    // that overrides with order 5 also answers 5.
    return parent ? parent->GetRenderSortingOrder() : m_SortingOrder;
}

Canvas* Canvas::GetParentCanvas() const {
    const GameObject* go = GetGameObject();
    // The walk starts at the parent object, so a canvas never finds itself, and objects without a
    // RectTransform or a bound canvas are passed over.
    for (const GameObject* p = go ? go->GetParent() : nullptr; p; p = p->GetParent()) {
        if (const RectTransform* rect = RectTransform::From(p->GetTransform())) {
            if (Canvas* canvas = rect->GetCanvas()) return canvas;
        }
    }
    return nullptr;
}

Canvas* Canvas::GetRootCanvas() const {
    const Canvas* canvas = this;
    while (const Canvas* parent = canvas->GetParentCanvas()) canvas = parent;
    return const_cast<Canvas*>(canvas);
}

RectTransform* Canvas::GetRectTransform() const { return RectTransform::From(GetTransform()); }

float Canvas::GetScaleFactor() const {
    const Canvas* root = GetRootCanvas();
    // A nested canvas ignores its own field. The root is its own root canvas, so this call goes
    // one level deep at most.
    return root == this ? m_ScaleFactor : root->GetScaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0.f)) return;  // zero, negative or NaN would collapse the canvas
    m_ScaleFactor = factor;
    PlaceRoot();
}

float Canvas::GetReferencePixelsPerUnit() const {
    const Canvas* root = GetRootCanvas();
    return root == this ? m_ReferencePixelsPerUnit : root->GetReferencePixelsPerUnit();
}

UIScreenMatrix Canvas::GetRootScreenMatrix() const {
    // The rectangle's pivot is its centre, so local (0, 0) maps to mid-screen. On a 1920x1080
    // screen with factor 2, local (100, 50) lands on pixel (1160, 640).
    return UIScreenMatrix{m_PlacedScreenSize * 0.5f, {m_PlacedScale, 0.f}, {0.f, m_PlacedScale}};
}

void Canvas::ForceUpdateCanvases() { UISystem::Get().PrepareForQuery(); }

void Canvas::PlaceRoot() {
    // Before Awake the setters only store their values, and OnEnable does the first placement.
    // World-space canvases keep the transform the scene gave them.
    if (!IsAwake() || !IsRootCanvas() || m_RenderMode == RenderMode::kWorldSpace) return;
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    // At least one pixel per side keeps the sizes and the scaler's ratios above zero.
    const float width = static_cast<float>(std::max(Screen::GetWidth(), 1));
    const float height = static_cast<float>(std::max(Screen::GetHeight(), 1));
    if (CanvasScaler* scaler = FindScaler(); scaler && scaler->IsActiveAndEnabled()) {
        const float factor = scaler->ComputeScaleFactor(width, height);
        // Written straight to the field because SetScaleFactor would call PlaceRoot again and
        // recurse without end. A factor that is not positive keeps the previous one.
        if (factor > 0.f) m_ScaleFactor = factor;
        m_ReferencePixelsPerUnit = scaler->GetReferencePixelsPerUnit();
    }
    const float factor = m_ScaleFactor;
    rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect->SetPivot({0.5f, 0.5f});
    // Size in canvas units: 1920x1080 at factor 2 gives 960x540, which the scale applied below
    // brings back to the full screen.
    rect->SetSizeDelta({width / factor, height / factor});

    Vector3 position{width * 0.5f, height * 0.5f, 0.f};
    float worldScale = factor;
    if (m_RenderMode == RenderMode::kScreenSpaceCamera) {
        Vector3 centre;
        Vector3 nextPixel;
        Component* camera = m_WorldCamera.Get();
        // Projecting two points one pixel apart at the plane distance measures a pixel in world
        // units. If that is 0.01 and the factor is 2, a canvas unit is 0.02 world units. When
        // either conversion fails, the overlay position and scale above stay in force.
        if (CanvasCameraBridge::TryScreenToWorld(camera, {position.x, position.y, m_PlaneDistance}, centre) &&
            CanvasCameraBridge::TryScreenToWorld(camera, {position.x + 1.f, position.y, m_PlaneDistance}, nextPixel)) {
            position = centre;
            worldScale = (nextPixel - centre).Magnitude() * factor;
        }
    }
    rect->SetPosition(position);
    rect->SetRotation(Quaternion::Identity());
    const Transform* parent = rect->GetParent();
    const Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3::One();
    // Dividing by the parent's world scale cancels it, so the canvas ends up at worldScale
    // whatever it hangs under. A zero parent axis is left undivided to avoid infinities.
    auto divide = [](float a, float b) { return b == 0.f ? a : a / b; };
    rect->SetLocalScale({divide(worldScale, parentScale.x), divide(worldScale, parentScale.y),
                         divide(worldScale, parentScale.z)});
    m_PlacedScreenSize = {width, height};
    m_PlacedScale = factor;
}

void Canvas::Awake() {
    RectTransform* rect = RectTransform::Require(GetGameObject());
    if (rect) rect->BindCanvas(this, true);
    UISystem& system = UISystem::Get();
    system.EnsureInstalled();
    // The index is taken before registering, so the canvas already has its tie-breaking order when
    // UISystem receives it.
    m_CreationIndex = system.NextCanvasIndex();
    system.AddCanvas(this);
}

void Canvas::OnEnable() { PlaceRoot(); }

void Canvas::OnDestroy() {
    if (RectTransform* rect = GetRectTransform()) rect->BindCanvas(this, false);
    UISystem::Get().RemoveCanvas(this);
}

CanvasScaler* Canvas::FindScaler() const { return GetComponent<CanvasScaler>(); }

}  // namespace Engine
