/*
 * Takes over the camera of each show passed to it and gives it a place of its own along the x
 * axis.
 */
#include "framework/ui/ModelShow3DMgr.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/LayerDefine.h"
#include "framework/ui/ModelShow3D.h"
#include "framework/ui/UITools.h"

namespace Halvern {

void ModelShow3DMgr::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ModelShow3DMgr>().Field("m_OffsetX", &ModelShow3DMgr::m_OffsetX);
}

void ModelShow3DMgr::AddModelShow(ModelShow3D* target) {
    Engine::Transform* cameraRoot = target ? target->cameraRoot() : nullptr;
    if (!cameraRoot) return;
    // Must come before RequestNextPosition, which counts the new camera among the children.
    cameraRoot->SetParent(GetTransform(), true);
    cameraRoot->SetPosition(RequestNextPosition());
    cameraRoot->SetLocalScale({1.f, 1.f, 1.f});
    UITools::SetSceneObjectLayer(GetGameObject(), LayerDefine::LAYER_AVATAR_SHOW);
}

Engine::Vector3 ModelShow3DMgr::RequestNextPosition() {
    // With the default offset, three shows stand at x = 100, 200 and 300. If the second closes,
    // the next still gets 400, because places are not reused until a camera is alone.
    if (GetTransform()->GetChildCount() == 1) m_NextCount = 1;
    else ++m_NextCount;
    return {static_cast<float>(m_NextCount * m_OffsetX), 0.f, 0.f};
}

}  // namespace Halvern
