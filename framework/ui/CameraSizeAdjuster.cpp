/*
 * Works out an orthographic size, which is half the visible height in world units, from the screen
 * and a reference resolution. Awake finds the camera and calls Adjust once, which feeds the
 * current screen size to the pure function ComputeSize. The setters only store values, so Adjust
 * must be called again after them or after a screen change.
 */
#include "framework/ui/CameraSizeAdjuster.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Halvern {

void CameraSizeAdjuster::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<CameraSizeAdjuster>()
        .Field("m_ReferenceResolution", &CameraSizeAdjuster::m_ReferenceResolution)
        .Field("m_MatchMode", &CameraSizeAdjuster::m_MatchMode)
        .Field("m_NeedFit", &CameraSizeAdjuster::m_NeedFit)
        .Field("m_ReferencePixelsPerUnit", &CameraSizeAdjuster::m_ReferencePixelsPerUnit)
        .Field("m_Camera", &CameraSizeAdjuster::m_Camera);
}

float CameraSizeAdjuster::ComputeSize(Engine::Vector2 referenceResolution, float referencePixelsPerUnit,
                                      MatchMode mode, bool needFit, float screenWidth, float screenHeight) {
    // A zero-sized window (minimised) or a zero unit scale would divide by zero.
    if (screenWidth <= 0.f || screenHeight <= 0.f || referencePixelsPerUnit <= 0.f) return 0.f;
    const Engine::Vector2 ref{referenceResolution.x / referencePixelsPerUnit,
                              referenceResolution.y / referencePixelsPerUnit};
    const float aspect = screenWidth / screenHeight;
    float size = 0.f;
    if (mode == MatchMode::Height) {
        size = ref.y / 2.f;
        // The default reference is 10.8 by 19.2 units, so size starts at 9.6. A 1080 by 2340
        // screen would then show only about 8.9 units across, and the size grows to 11.7 to fit
        // all 10.8.
        if (needFit && ref.x > 2.f * size * aspect) size = ref.x / (2.f * aspect);
    } else {
        size = screenWidth / (aspect * 2.f * referencePixelsPerUnit);
        // Fitting can only enlarge the view: a 1280-pixel-high screen gives 6.4 at 100 pixels per
        // unit, raised here to 9.6.
        if (needFit && 2.f * size < ref.y) size = ref.y / 2.f;
    }
    return size;
}

void CameraSizeAdjuster::Awake() {
    if (!m_Camera) m_Camera = GetGameObject()->GetComponent<Engine::Camera>();
    Adjust();
}

void CameraSizeAdjuster::Adjust() {
    Engine::Camera* camera = m_Camera.Get();
    if (!camera) return;
    const float size = ComputeSize(m_ReferenceResolution, m_ReferencePixelsPerUnit, m_MatchMode, m_NeedFit,
                                   static_cast<float>(Engine::Screen::GetWidth()),
                                   static_cast<float>(Engine::Screen::GetHeight()));
    // 0 means no size could be computed, and the camera then keeps the one it has.
    if (size > 0.f) camera->SetOrthographicSize(size);
}

}  // namespace Halvern
