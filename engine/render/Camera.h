#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {

class ComponentRegistry;
class RenderTexture;
class Renderer;
class Transform;

// An orthographic camera: it looks along its object's forward axis (+z) and sees a
// box orthographicSize world units above and below its position, as wide as the
// aspect makes it. The aspect follows the screen (or the target texture) unless
// set. Converts between world, viewport (0..1 across what it draws, z the distance
// in front of it) and screen points (pixels, origin bottom-left). The main camera
// is the enabled camera tagged "MainCamera" with the lowest depth. Owned by its
// game object; main thread only.
class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // --- templates
    static void RegisterComponent(ComponentRegistry& registry);

    // --- projection
    [[nodiscard]] float GetOrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    [[nodiscard]] bool IsOrthographic() const { return true; }
    // Width over height of what it draws: the set aspect, else the pixel rectangle's.
    [[nodiscard]] float GetAspect() const;
    void SetAspect(float aspect) { m_Aspect = aspect; }
    // Follows the screen (or the target texture) again.
    void ResetAspect() { m_Aspect = 0.f; }
    [[nodiscard]] float GetNearClipPlane() const { return m_NearClip; }
    void SetNearClipPlane(float distance) { m_NearClip = distance; }
    [[nodiscard]] float GetFarClipPlane() const { return m_FarClip; }
    void SetFarClipPlane(float distance) { m_FarClip = distance; }

    // --- drawing
    [[nodiscard]] float GetDepth() const { return m_Depth; }  // lower draws first
    void SetDepth(float depth) { m_Depth = depth; }
    [[nodiscard]] int GetCullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }
    [[nodiscard]] bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (m_CullingMask >> layer) & 1; }
    [[nodiscard]] Color GetBackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color color) { m_BackgroundColor = color; }
    // Part of the target it draws into, in fractions (0, 0, 1, 1 = all of it).
    [[nodiscard]] Rect GetRect() const { return m_Rect; }
    void SetRect(Rect rect) { m_Rect = rect; }
    // The offscreen target, or null for the screen.
    [[nodiscard]] const std::shared_ptr<RenderTexture>& GetTargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_TargetTexture = std::move(texture); }
    // What it draws into, in pixels: its rect of the target texture or of the screen.
    [[nodiscard]] Rect GetPixelRect() const;
    [[nodiscard]] int GetPixelWidth() const;
    [[nodiscard]] int GetPixelHeight() const;

    // --- conversions
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The world rectangle it sees in the plane of its position.
    [[nodiscard]] Rect GetWorldRect() const;

    // --- what it draws (the backends' drawing walks)
    // Enabled renderers on active objects of the layers it sees, back to front: by
    // sorting layer and order, then nearer the camera in front.
    [[nodiscard]] std::vector<Renderer*> GetVisibleRenderers() const;
    // Where a rectangle in the transform's plane (its local units times its lossy
    // scale, turned by its rotation) lands on screen: bottom-left, top-left,
    // top-right and bottom-right corners.
    [[nodiscard]] std::array<Vector2, 4> LocalRectToScreen(const Transform& transform, const Rect& local) const;
    // The pixels a world rectangle at depth z covers, inside its own pixel rectangle;
    // empty (zero size) when they do not meet.
    [[nodiscard]] Rect WorldRectToPixels(const Rect& world, float z) const;

    // --- registry
    // The enabled camera tagged "MainCamera" with the lowest depth (the earliest enabled
    // among equals), or nullptr.
    [[nodiscard]] static Camera* GetMain();
    // Enabled cameras on active objects, by depth (then enabling order).
    [[nodiscard]] static std::vector<Camera*> GetAllCameras();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_OrthographicSize = 5.f;
    float m_Aspect = 0.f;  // 0: from the pixel rectangle
    float m_NearClip = 0.3f;
    float m_FarClip = 1000.f;
    float m_Depth = 0.f;
    int m_CullingMask = -1;  // every layer
    Color m_BackgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    Rect m_Rect{0.f, 0.f, 1.f, 1.f};
    std::shared_ptr<RenderTexture> m_TargetTexture;
};

}  // namespace Engine
