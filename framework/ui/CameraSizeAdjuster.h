#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
class ComponentRegistry;
}  // namespace Engine

namespace Halvern {

// Sizes an orthographic camera so a reference resolution fits the screen. Main thread only.
class CameraSizeAdjuster : public Engine::Behaviour {
public:
    enum class MatchMode { Width = 0, Height = 1 };
    ENGINE_ENUM_NAMES_IN_CLASS(MatchMode, Width, Height)

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // The orthographic size for a screen of that many pixels; 0 for an empty screen.
    [[nodiscard]] static float ComputeSize(Engine::Vector2 referenceResolution, float referencePixelsPerUnit,
                                           MatchMode mode, bool needFit, float screenWidth, float screenHeight);

    void Adjust();
    void SetReferenceResolution(Engine::Vector2 resolution) { m_ReferenceResolution = resolution; }
    void SetMatchMode(MatchMode mode) { m_MatchMode = mode; }
    void SetNeedFit(bool needFit) { m_NeedFit = needFit; }

protected:
    void Awake() override;

private:
    Engine::Vector2 m_ReferenceResolution{1080.f, 1920.f};  // pixels
    MatchMode m_MatchMode = MatchMode::Height;
    bool m_NeedFit = true;
    float m_ReferencePixelsPerUnit = 100.f;
    Engine::Ref<Engine::Camera> m_Camera;  // own camera when not set
};

}  // namespace Halvern
