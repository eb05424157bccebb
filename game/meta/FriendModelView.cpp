/*
 * Puts a hero's model under the render camera and points the page's raw image at the camera's
 * texture. Load first undoes an earlier load, then takes the prefab from the page's loader. The
 * stored name is what Release later hands back, so both must be given the same page.
 */
#include "game/meta/FriendModelView.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RawImage.h"
#include "framework/core/Log.h"
#include "framework/ui/AbstractPage.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/ui/RenderCamMgr.h"

namespace Fenmark::Game {

void FriendModelView::Load(Halvern::AbstractPage& page, const TDModelConfig* row, float scaleFactor,
                           Engine::RawImage* image) {
    Release(page);
    // Clear until the camera's texture is there: a raw image without one would draw a
    // plain white box over the page's model frame.
    if (image) image->SetColor(kNoModel);
    if (row == nullptr) {
        Halvern::Log::w("FriendModelView: no model row; nothing shown");
        return;
    }
    RenderCamMgr* cam = RenderCamMgr::Ensure();
    const std::string resName(row->modelRes());
    const auto tmpl = std::dynamic_pointer_cast<const Engine::Template>(page.LoadPageRes(resName));
    if (!tmpl) {
        Halvern::Log::e("FriendModelView: the model {0} did not load", resName);
        // The name is given back here because m_ResName is not set yet, and Release would skip it.
        page.ReleasePageRes(resName);
        return;
    }
    // Kept before instantiating, so that Release gives the resource back even when no instance
    // comes out.
    m_ResName = resName;
    Engine::GameObject* go = Engine::Instantiator::Instantiate(*tmpl, cam ? cam->freaksRoot() : nullptr);
    if (!go) return;
    m_GoFriend = go;
    go->SetName(resName);
    Engine::Transform* t = go->GetTransform();
    t->SetLocalPosition(Engine::Vector3::Zero());
    // A default scale of 0.5 with a factor of 2.2 gives 1.1 on all axes.
    t->SetLocalScale(Engine::Vector3::One() * (row->defaultScale() * scaleFactor));
    if (auto* skeleton = go->GetComponentInChildren<Engine::SkeletonAnimation>()) skeleton->SetAnimation(0, "idle", true);
    // Without a camera or its texture the image stays clear, though the model is already
    // instantiated.
    if (image && cam) {
        if (const auto target = cam->GetTexture()) {
            image->SetTexture(target->GetName(), {static_cast<float>(target->GetWidth()), static_cast<float>(target->GetHeight())});
            image->SetColor(Engine::Color::White());
        }
    }
}

// Clearing the name and the handle makes a second call do nothing.
void FriendModelView::Release(Halvern::AbstractPage& page) {
    if (!m_ResName.empty()) page.ReleasePageRes(m_ResName);
    m_ResName.clear();
    if (Engine::GameObject* go = m_GoFriend.Get()) Engine::Object::Destroy(go);
    m_GoFriend = nullptr;
}

}  // namespace Fenmark::Game
