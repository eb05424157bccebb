#include "engine/render/Camera.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasCameraBridge.h"

#include <algorithm>

namespace Engine {
namespace {

// Enabled cameras in enabling order; cameras remove themselves when disabled, which
// every teardown (and world reset) runs.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Camera canvases of the UI reach the camera through the bridge; the conversions
// stay installed for the whole run.
void InstallCanvasBridge() {
    if (CanvasCameraBridge::IsInstalled()) return;
    CanvasCameraBridge::Install(
        [](const Component& camera, Vector3 point) {
            const auto* cam = dynamic_cast<const Camera*>(&camera);
            return cam ? cam->ScreenToWorldPoint(point) : point;
        },
        [](const Component& camera, Vector3 point) {
            const auto* cam = dynamic_cast<const Camera*>(&camera);
            return cam ? cam->WorldToScreenPoint(point) : point;
        });
}

}  // namespace

void Camera::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<Camera>()
        .Property("orthographicSize", &Camera::GetOrthographicSize, &Camera::SetOrthographicSize)
        .Property("depth", &Camera::GetDepth, &Camera::SetDepth)
        .Property("cullingMask", &Camera::GetCullingMask, &Camera::SetCullingMask)
        .Property("backgroundColor", &Camera::GetBackgroundColor, &Camera::SetBackgroundColor)
        .Property("nearClipPlane", &Camera::GetNearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::GetFarClipPlane, &Camera::SetFarClipPlane);
}

float Camera::GetAspect() const {
    if (m_Aspect > 0.f) return m_Aspect;
    Rect pixels = GetPixelRect();
    return pixels.height > 0.f ? pixels.width / pixels.height : 1.f;
}

Rect Camera::GetPixelRect() const {
    float width = m_TargetTexture ? static_cast<float>(m_TargetTexture->GetWidth()) : static_cast<float>(Screen::GetWidth());
    float height =
        m_TargetTexture ? static_cast<float>(m_TargetTexture->GetHeight()) : static_cast<float>(Screen::GetHeight());
    return Rect{m_Rect.x * width, m_Rect.y * height, m_Rect.width * width, m_Rect.height * height};
}

int Camera::GetPixelWidth() const { return static_cast<int>(GetPixelRect().width + 0.5f); }
int Camera::GetPixelHeight() const { return static_cast<int>(GetPixelRect().height + 0.5f); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = GetTransform();
    Vector3 local = t->GetRotation().Inverse() * (world - t->GetPosition());
    float halfHeight = m_OrthographicSize;
    float halfWidth = m_OrthographicSize * GetAspect();
    if (halfHeight == 0.f || halfWidth == 0.f) return {0.5f, 0.5f, local.z};
    return {local.x / (2.f * halfWidth) + 0.5f, local.y / (2.f * halfHeight) + 0.5f, local.z};
}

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

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect pixels = GetPixelRect();
    float x = pixels.width > 0.f ? (screen.x - pixels.x) / pixels.width : 0.f;
    float y = pixels.height > 0.f ? (screen.y - pixels.y) / pixels.height : 0.f;
    return {x, y, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Rect Camera::GetWorldRect() const {
    Vector3 centre = GetTransform()->GetPosition();
    float halfHeight = m_OrthographicSize;
    float halfWidth = m_OrthographicSize * GetAspect();
    return Rect{centre.x - halfWidth, centre.y - halfHeight, 2.f * halfWidth, 2.f * halfHeight};
}

Camera* Camera::GetMain() {
    Camera* best = nullptr;
    for (Camera* c : Enabled()) {
        if (!c->CompareTag(kMainCameraTag)) continue;
        if (!best || c->m_Depth < best->m_Depth) best = c;
    }
    return best;
}

std::vector<Camera*> Camera::GetAllCameras() {
    std::vector<Camera*> cameras = Enabled();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->m_Depth < b->m_Depth; });
    return cameras;
}

void Camera::Awake() { InstallCanvasBridge(); }

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

}  // namespace Engine
