/*
 * Watches the left mouse button each frame and reports a tap that starts and ends on empty area.
 * On press and on release the pointer is cast through the listed raycasters, and each object hit
 * is checked against the white-listed transforms. Awake fills both lists from the component's own
 * object, others can be added later, and a subclass acts on the result by overriding
 * OnClickEmptyArea.
 */
#include "framework/ui/TipsBehaviour.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Halvern {

std::vector<Engine::RaycastResult> TipsBehaviour::s_Results;

void TipsBehaviour::Awake() {
    for (Engine::GraphicRaycaster* raycaster : GetGameObject()->GetComponentsInChildren<Engine::GraphicRaycaster>()) {
        AddGraphicRaycaster(raycaster);
    }
    // With its own transform listed, a hit on this object's children counts as inside. No
    // raycaster search is asked for, as the loop above has collected them.
    AddWhiteObject(GetTransform(), false);
}

void TipsBehaviour::AddGraphicRaycaster(Engine::GraphicRaycaster* raycaster) {
    if (!raycaster) return;
    if (!m_GraphicRayCasterList) m_GraphicRayCasterList = std::make_unique<std::vector<Engine::Ref<Engine::GraphicRaycaster>>>();
    for (const auto& known : *m_GraphicRayCasterList) {
        if (known.Get() == raycaster) return;
    }
    m_GraphicRayCasterList->emplace_back(raycaster);
}

void TipsBehaviour::AddGraphicRaycaster(const std::vector<Engine::GraphicRaycaster*>& raycasters) {
    for (auto it = raycasters.rbegin(); it != raycasters.rend(); ++it) AddGraphicRaycaster(*it);
}

void TipsBehaviour::AddWhiteObject(Engine::Transform* obj, bool findRaycaster) {
    if (!obj) return;
    if (!m_WhiteObjectList) m_WhiteObjectList = std::make_unique<std::vector<Engine::Ref<Engine::Transform>>>();
    for (const auto& known : *m_WhiteObjectList) {
        if (known.Get() == obj) return;
    }
    m_WhiteObjectList->emplace_back(obj);
    // Reached only for an object that was not listed yet. If no raycaster is found, the null is
    // dropped by AddGraphicRaycaster.
    if (findRaycaster) AddGraphicRaycaster(obj->GetGameObject()->GetComponentInParent<Engine::GraphicRaycaster>());
}

// Area is empty when nothing hit lies under a white object; hits on other objects do not matter.
// The raycaster list must exist, which Update checks before calling.
bool TipsBehaviour::IsPointerOverEmptyArea() {
    const Engine::Vector2 position = Engine::Input::GetMousePosition();
    for (auto it = m_GraphicRayCasterList->rbegin(); it != m_GraphicRayCasterList->rend(); ++it) {
        const Engine::GraphicRaycaster* raycaster = it->Get();
        if (!raycaster) continue;
        // The buffer is shared, so hits from the raycaster before, or from another instance, must
        // go first.
        s_Results.clear();
        raycaster->Raycast(position, s_Results);
        for (const Engine::RaycastResult& hit : s_Results) {
            const Engine::GameObject* go = hit.gameObject.Get();
            if (!go || !m_WhiteObjectList) continue;
            // Destroyed white objects drop out here.
            std::erase_if(*m_WhiteObjectList, [](const Engine::Ref<Engine::Transform>& white) { return !white; });
            for (const auto& white : *m_WhiteObjectList) {
                if (go->GetTransform()->IsChildOf(white.Get())) return false;
            }
        }
    }
    return true;
}

void TipsBehaviour::Update() {
    // Until a raycaster has been added, no tap is reported.
    if (!m_GraphicRayCasterList) return;
    if (Engine::Input::GetMouseButtonDown(0) && IsPointerOverEmptyArea()) m_HasDown = true;
    // Tested after the press, so a press and release within one frame still count as a tap. A
    // press on a white object leaves the flag false, and dragging off it before the release does
    // nothing.
    if (m_HasDown && Engine::Input::GetMouseButtonUp(0)) {
        // The flag is cleared whatever the release hits, so each tap needs a new press.
        m_HasDown = false;
        if (IsPointerOverEmptyArea()) OnClickEmptyArea();
    }
}

void TipsBehaviour::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<TipsBehaviour>(); }

}  // namespace Halvern
