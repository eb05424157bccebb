/*
 * Maps points between world, viewport and screen for an orthographic camera, lists what it should
 * draw, and keeps the list of enabled cameras. World points pass through viewport space in both
 * directions, and the pixel rectangle supplies both the screen scale and, unless one is set, the
 * aspect. The rectangle helpers for drawing build on the same conversions, so a change to the
 * pixel rectangle reaches them too. The camera list holds plain pointers that enabling adds and
 * disabling removes, so the disable hook must run before a camera is destroyed.
 */
#include "engine/render/Camera.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasCameraBridge.h"

#include <algorithm>

namespace Engine {
namespace {

// Enabled cameras in enabling order; cameras remove themselves when disabled, which
// every teardown (and world reset) runs.
std::vector<Camera*>& Enabled() {
    // Built on the first call, so it is ready whichever camera enables first.
    static std::vector<Camera*> cameras;
    return cameras;
}

// Camera canvases of the UI reach the camera through the bridge; the conversions
// stay installed for the whole run.
void InstallCanvasBridge() {
    // Each camera's Awake comes through here, and only the first finds the bridge empty. The
    // lambdas capture nothing, so they outlive the camera that installed them.
    if (CanvasCameraBridge::IsInstalled()) return;
    CanvasCameraBridge::Install(
        [](const Component& camera, Vector3 point) {
            // A component that is not a Camera gets its point back unchanged instead of failing.
            const auto* cam = dynamic_cast<const Camera*>(&camera);
            return cam ? cam->ScreenToWorldPoint(point) : point;
        },
        [](const Component& camera, Vector3 point) {
            const auto* cam = dynamic_cast<const Camera*>(&camera);
            return cam ? cam->WorldToScreenPoint(point) : point;
        });
}

}  // namespace

// Aspect, rect and target texture are not registered here, so a camera built from a template keeps
// their member defaults until code sets them.
void Camera::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<Camera>()
        .Property("orthographicSize", &Camera::GetOrthographicSize, &Camera::SetOrthographicSize)
        .Property("depth", &Camera::GetDepth, &Camera::SetDepth)
        .Property("cullingMask", &Camera::GetCullingMask, &Camera::SetCullingMask)
        .Property("backgroundColor", &Camera::GetBackgroundColor, &Camera::SetBackgroundColor)
        .Property("nearClipPlane", &Camera::GetNearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::GetFarClipPlane, &Camera::SetFarClipPlane);
}

// A set aspect wins only when positive; zero or less means it is derived. A pixel rectangle
// without height yields 1, which avoids a division by zero.
float Camera::GetAspect() const {
    if (m_Aspect > 0.f) return m_Aspect;
    Rect pixels = GetPixelRect();
    return pixels.height > 0.f ? pixels.width / pixels.height : 1.f;
}

// The target texture takes precedence over the screen as the source of size. With a rect of (0.5,
// 0, 0.5, 1) on a 1920 x 1080 target the result is (960, 0, 960, 1080).
Rect Camera::GetPixelRect() const {
    float width = m_TargetTexture ? static_cast<float>(m_TargetTexture->GetWidth()) : static_cast<float>(Screen::GetWidth());
    float height =
        m_TargetTexture ? static_cast<float>(m_TargetTexture->GetHeight()) : static_cast<float>(Screen::GetHeight());
    return Rect{m_Rect.x * width, m_Rect.y * height, m_Rect.width * width, m_Rect.height * height};
}

// Adding a half before the cast rounds to the nearest pixel, so 959.6 gives 960 where plain
// truncation would give 959.
int Camera::GetPixelWidth() const { return static_cast<int>(GetPixelRect().width + 0.5f); }
int Camera::GetPixelHeight() const { return static_cast<int>(GetPixelRect().height + 0.5f); }

// Undoes the camera's position, then its rotation; the object's scale plays no part. With size 5
// and aspect 2 the half width is 10, so a local x of 5 becomes 5 / 20 + 0.5 = 0.75.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = GetTransform();
    Vector3 local = t->GetRotation().Inverse() * (world - t->GetPosition());
    float halfHeight = m_OrthographicSize;
    float halfWidth = m_OrthographicSize * GetAspect();
    // A view without extent would divide by zero, so each point lands in the middle and keeps its
    // distance.
    if (halfHeight == 0.f || halfWidth == 0.f) return {0.5f, 0.5f, local.z};
    return {local.x / (2.f * halfWidth) + 0.5f, local.y / (2.f * halfHeight) + 0.5f, local.z};
}

// Mirrors WorldToViewportPoint step by step, so the two must change together: 0.75 across a half
// width of 10 returns to a local x of 5. Nothing is divided, so a zero size needs no guard; x and
// y then collapse onto the camera's axis.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform* t = GetTransform();
    float halfHeight = m_OrthographicSize;
    float halfWidth = m_OrthographicSize * GetAspect();
    Vector3 local{(viewport.x - 0.5f) * 2.f * halfWidth, (viewport.y - 0.5f) * 2.f * halfHeight, viewport.z};
    return t->GetPosition() + t->GetRotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect pixels = GetPixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

// An empty pixel rectangle gives 0 on that axis instead of dividing by zero. Points outside the
// rectangle are not clamped and come out below 0 or above 1.
Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect pixels = GetPixelRect();
    float x = pixels.width > 0.f ? (screen.x - pixels.x) / pixels.width : 0.f;
    float y = pixels.height > 0.f ? (screen.y - pixels.y) / pixels.height : 0.f;
    return {x, y, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// Centred on the position and aligned to the world axes; the camera's rotation is not taken into
// account.
Rect Camera::GetWorldRect() const {
    Vector3 centre = GetTransform()->GetPosition();
    float halfHeight = m_OrthographicSize;
    float halfWidth = m_OrthographicSize * GetAspect();
    return Rect{centre.x - halfWidth, centre.y - halfHeight, 2.f * halfWidth, 2.f * halfHeight};
}

// Only activity and layer are tested, not position, so renderers outside the view stay in the
// list.
std::vector<Renderer*> Camera::GetVisibleRenderers() const {
    std::vector<Renderer*> renderers = Object::FindObjectsOfType<Renderer>();
    std::erase_if(renderers, [this](const Renderer* r) {
        return !r->IsActiveAndEnabled() || !SeesLayer(r->GetGameObject()->GetLayer());
    });
    // The arguments are swapped on purpose: a goes first when b draws above it, which puts the
    // back first. The stable sort leaves renderers that tie in the order they were found, so their
    // order does not depend on the sort.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer* a, const Renderer* b) { return b->DrawsAbove(*a); });
    return renderers;
}

// Each corner is scaled, then rotated, then moved, as the transform would do it. The result is not
// clipped to the view, and the corners keep their order even when the rotation turns them
// elsewhere on screen.
std::array<Vector2, 4> Camera::LocalRectToScreen(const Transform& transform, const Rect& local) const {
    const Vector3 position = transform.GetPosition();
    const Quaternion rotation = transform.GetRotation();
    const Vector3 scale = transform.GetLossyScale();
    const Vector2 corners[4] = {{local.xMin(), local.yMin()}, {local.xMin(), local.yMax()}, {local.xMax(), local.yMax()},
                                {local.xMax(), local.yMin()}};
    std::array<Vector2, 4> screen;
    for (int i = 0; i < 4; ++i) {
        const Vector3 offset{corners[i].x * scale.x, corners[i].y * scale.y, 0.f};
        screen[static_cast<size_t>(i)] = WorldToScreenPoint(position + rotation * offset).XY();
    }
    return screen;
}

Rect Camera::WorldRectToPixels(const Rect& world, float z) const {
    const Vector2 corners[4] = {WorldToScreenPoint({world.xMin(), world.yMin(), z}).XY(),
                                WorldToScreenPoint({world.xMin(), world.yMax(), z}).XY(),
                                WorldToScreenPoint({world.xMax(), world.yMax(), z}).XY(),
                                WorldToScreenPoint({world.xMax(), world.yMin(), z}).XY()};
    // A turned camera can tilt the rectangle, so the box around all four corners is taken before
    // it is cut to the view.
    const Rect box = Rect::Around(corners);
    const Rect view = GetPixelRect();
    const float x0 = std::max(box.xMin(), view.xMin());
    const float y0 = std::max(box.yMin(), view.yMin());
    const float x1 = std::min(box.xMax(), view.xMax());
    const float y1 = std::min(box.yMax(), view.yMax());
    // Boxes that only touch along an edge count as not meeting. Returning here also keeps a
    // negative width or height from reaching the caller.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.f, 0.f};
    return {x0, y0, x1 - x0, y1 - y0};
}

Camera* Camera::GetMain() {
    Camera* best = nullptr;
    for (Camera* c : Enabled()) {
        if (!c->CompareTag(kMainCameraTag)) continue;
        // The strict comparison keeps the earlier enabled camera when depths are equal.
        if (!best || c->m_Depth < best->m_Depth) best = c;
    }
    return best;
}

std::vector<Camera*> Camera::GetAllCameras() {
    // Sorts a copy, since the shared list must stay in enabling order for ties here and in
    // GetMain.
    std::vector<Camera*> cameras = Enabled();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->m_Depth < b->m_Depth; });
    return cameras;
}

void Camera::Awake() { InstallCanvasBridge(); }

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

}  // namespace Engine
