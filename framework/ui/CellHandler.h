#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Halvern {

// One cell object of a list view and the data index bound to it (-1: free). Owned by its
// list view; the scene object belongs to the engine.
class CellHandler {
public:
    CellHandler(Engine::GameObject* handlerObject, Engine::RectTransform* root)
        : m_HandlerObject(handlerObject), m_Root(root) {}

    // The object is active exactly while an index is bound; touched only when that changes.
    void UpdateActivityState() { ChangeObjectState(m_DataIndex >= 0); }

    Engine::Ref<Engine::GameObject> m_HandlerObject;
    Engine::Ref<Engine::RectTransform> m_Root;
    int m_DataIndex = -1;

private:
    void ChangeObjectState(bool isActive) {
        Engine::GameObject* go = m_HandlerObject.Get();
        if (go && go->IsActiveSelf() != isActive) go->SetActive(isActive);
    }
};

}  // namespace Halvern
