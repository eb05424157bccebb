#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/res/RenderTextureConfig.h"

#include <memory>

namespace Engine {
class Camera;
class ComponentRegistry;
class RawImage;
class RenderTexture;
class Transform;
}  // namespace Engine

namespace Halvern {

// Shows what its camera sees (a model standing in front of it) in a raw image: on waking
// it takes a temporary render texture of m_Config, makes it the camera's target and the
// image's texture, and hands the camera to ModelShow3DMgr, which parks it apart from the
// other shows. The desktop backend draws the renderers the camera sees into the texture;
// headless the texture is only its description. When destroyed it gives the texture back
// and destroys the camera's object. Main thread only.
class ModelShow3D : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // The camera's transform, or nullptr without a camera.
    [[nodiscard]] Engine::Transform* cameraRoot() const;
    [[nodiscard]] Engine::Camera* camera() const { return m_Camera.Get(); }
    [[nodiscard]] const std::shared_ptr<Engine::RenderTexture>& renderTexture() const { return m_RenderTexture; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::RawImage> m_Image;
    Engine::Ref<Engine::Camera> m_Camera;
    RenderTextureConfig m_Config;
    std::shared_ptr<Engine::RenderTexture> m_RenderTexture;  // temporary, held from waking to destruction
};

}  // namespace Halvern
