/*
 * Keeps a camera that draws into a texture and gives panels that picture as a texture or sprite.
 * Awake gives the camera a target if it has none, and the getters read the target from the camera
 * each time, so no second reference is stored here. Models are copied from templates fetched
 * through one resource loader, which goes back to its cache when the component is destroyed.
 * Ensure finds or builds the rig.
 */
#include "game/ui/RenderCamMgr.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Log.h"
#include "framework/res/ResLoader.h"

namespace Fenmark::Game {

void RenderCamMgr::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<RenderCamMgr>()
        .Field("renderCam", &RenderCamMgr::renderCam)
        .Field("transFreaksRoot", &RenderCamMgr::transFreaksRoot)
        .Field("m_TextureSize", &RenderCamMgr::m_TextureSize);
}

void RenderCamMgr::Awake() {
    // Templates cannot name a render texture: the camera gets its target here.
    Engine::Camera* camera = renderCam.Get();
    // A target that is already set is kept, and m_TextureSize is then ignored.
    if (!camera || camera->GetTargetTexture()) return;
    const int width = static_cast<int>(m_TextureSize.x);
    const int height = static_cast<int>(m_TextureSize.y);
    // The casts drop fractions, so a size of 0.5 becomes 0 and is refused. The camera then stays
    // without a target, and GetRenderSprite returns an empty sprite.
    if (width <= 0 || height <= 0) {
        Halvern::Log::e("RenderCamMgr: texture size {0} x {1} refused", width, height);
        return;
    }
    auto target = std::make_shared<Engine::RenderTexture>(width, height, 16);
    // Raw images find the target by its name.
    target->SetName("RenderCamMgr_" + std::to_string(GetInstanceId()));
    camera->SetTargetTexture(std::move(target));
}

RenderCamMgr* RenderCamMgr::Ensure() {
    if (RenderCamMgr* live = Live()) return live;
    // A rig is built only when no component of this type is found either, which avoids a second
    // camera rig beside one already in the scene.
    if (Engine::Object::FindObjectOfType<RenderCamMgr>() == nullptr) {
        const auto tmpl = Engine::Resources::Load<Engine::Template>(kRigTemplate);
        if (!tmpl) {
            Halvern::Log::e("RenderCamMgr: the built-in {0} did not load", kRigTemplate);
            return nullptr;
        }
        Engine::GameObject* rig = Engine::Instantiator::Instantiate(*tmpl);
        if (!rig) return nullptr;
        Engine::Object::DontDestroyOnLoad(rig);
    }
    return S();
}

// The constructor and destructor are defined here because the header only forward-declares
// ResLoader, and the unique_ptr member needs the full type to delete it.
RenderCamMgr::RenderCamMgr() = default;

RenderCamMgr::~RenderCamMgr() {
    if (m_ResLoader) Halvern::ResLoader::Recycle2Cache(std::move(m_ResLoader));
}

void RenderCamMgr::SetRenderCam(Engine::Camera* camera) { renderCam = camera; }

std::shared_ptr<Engine::RenderTexture> RenderCamMgr::GetTexture() const {
    const Engine::Camera* camera = renderCam.Get();
    return camera ? camera->GetTargetTexture() : nullptr;
}

Engine::Sprite RenderCamMgr::GetRenderSprite() const {
    std::shared_ptr<Engine::RenderTexture> target = GetTexture();
    if (!target) return {};
    // The size is read before the next line moves target away.
    const Engine::Rect whole{0, 0, static_cast<float>(target->GetWidth()), static_cast<float>(target->GetHeight())};
    return Engine::Texture2D::CreateSprite(Engine::Texture2D::CreateExternalTexture(std::move(target)), whole, {0.5f, 0.5f});
}

Engine::GameObject* RenderCamMgr::LoadRes(const std::string& resName, Engine::Transform* parent) {
    if (!m_ResLoader) m_ResLoader = Halvern::ResLoader::Allocate("RenderCamMgr");
    // The cast gives null both when nothing was loaded and when the resource is not a template, so
    // one check covers both.
    const auto tmpl = std::dynamic_pointer_cast<const Engine::Template>(m_ResLoader->LoadSync(resName));
    if (!tmpl) {
        Halvern::Log::e("RenderCamMgr: no template {0}", resName);
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiator::Instantiate(*tmpl, parent);
    if (copy) copy->SetName(resName);
    return copy;
}

Engine::GameObject* RenderCamMgr::LoadFreak(const std::string& resName) { return LoadRes(resName, transFreaksRoot.Get()); }

void RenderCamMgr::ReleaseRes(const std::string& resName) {
    // Before the first LoadRes there is no loader, and the call does nothing.
    if (m_ResLoader) m_ResLoader->ReleaseRes(resName);
}

}  // namespace Fenmark::Game
