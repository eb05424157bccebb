#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Sprite.h"
#include "framework/core/TComponentSingleton.h"

namespace Engine {
class Camera;
class ComponentRegistry;
class GameObject;
class RenderTexture;
}  // namespace Engine

namespace Halvern {
class ResLoader;
}

namespace Fenmark::Game {

// The off-screen camera that draws hero models for the hero panels: models go under its
// model root, panels show its target texture in a raw image. Its object sits in the scene
// with the camera and root set. Main thread only.
class RenderCamMgr : public Halvern::TComponentSingleton<RenderCamMgr> {
public:
    static constexpr const char* kRigTemplate = "UI/RenderCam";

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    RenderCamMgr();
    ~RenderCamMgr() override;

    // The camera's target texture; null without a camera.
    [[nodiscard]] std::shared_ptr<Engine::RenderTexture> GetTexture() const;
    // A sprite (pivot centre) over what the target holds, sharing its picture, not copying it.
    [[nodiscard]] Engine::Sprite GetRenderSprite() const;
    // A copy of the named template under the parent, named after the resource.
    Engine::GameObject* LoadRes(const std::string& resName, Engine::Transform* parent);
    Engine::GameObject* LoadFreak(const std::string& resName);
    // Lets go of the loaded resource; objects made from it stay.
    void ReleaseRes(const std::string& resName);

    void SetRenderCam(Engine::Camera* camera);
    void SetFreaksRoot(Engine::Transform* root) { transFreaksRoot = root; }
    // Where hero panels place the models the camera draws.
    [[nodiscard]] Engine::Transform* freaksRoot() const { return transFreaksRoot.Get(); }
    // The live camera rig: the one in the scenes, else a copy of the built-in "UI/RenderCam"
    // kept across scene loads. Null (logged) when that template does not load.
    static RenderCamMgr* Ensure();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Camera> renderCam;
    Engine::Vector2 m_TextureSize{512, 512};          // the target made when the camera has none
    Engine::Ref<Engine::Transform> transFreaksRoot;
    std::unique_ptr<Halvern::ResLoader> m_ResLoader;  // made on the first load
};

}  // namespace Fenmark::Game
