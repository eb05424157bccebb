#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/Run.h"

#include <memory>

namespace Engine {
class ComponentRegistry;
class Material;
class MaterialDescriptor;
class RawImage;
}  // namespace Engine

namespace Halvern {

// A circular wipe over a raw image for scene switches: the material's "_Radium" (the
// radius of the circle cut out of the picture, in fractions of its rectangle) follows
// m_Radium every frame; FadeIn closes the circle, FadeOut opens it. Main thread only.
class SwitchAnimShaderEffect : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    static constexpr float kOpenRadius = 0.46f;
    static constexpr float kClosedRadius = -0.1f;

    SwitchAnimShaderEffect();
    ~SwitchAnimShaderEffect() override;

    // Radius 0.46 to -0.1 over the fade-in time (default ease), then the callback.
    void FadeIn(Run<> callback = {});
    // Radius -0.1 to 0.46 over the fade-out time (quadratic ease-in), then the callback.
    void FadeOut(Run<> callback = {});

    [[nodiscard]] float GetRadium() const { return m_Radium; }
    // The material the raw image draws with (a copy of the template's), or null.
    [[nodiscard]] const std::shared_ptr<Engine::Material>& GetMaterial() const { return m_MaterialInstance; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Init();
    void Apply();
    void Fade(float from, float to, float duration, bool isEaseIn, Run<> callback);

    Engine::Ref<Engine::RawImage> m_Image;                      // own raw image when not set
    std::shared_ptr<const Engine::MaterialDescriptor> m_Material;  // with a "_Radium" float, set on the template
    std::shared_ptr<Engine::Material> m_MaterialInstance;       // made from m_Material when waking
    float m_FadeInDuration = 1.f;
    float m_FadeOutDuration = 1.f;
    float m_Radium = 0.5f;
    bool m_HasInit = false;
};

}  // namespace Halvern
