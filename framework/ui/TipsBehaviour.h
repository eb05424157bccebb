#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"

#include <memory>
#include <vector>

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// Detects a tap on the empty area around a set of white-listed objects: a press and a
// release both outside every white object hit by the listed UI raycasters. Owned by its
// scene object; main thread only.
class TipsBehaviour : public Engine::Behaviour {
public:
    void AddGraphicRaycaster(Engine::GraphicRaycaster* raycaster);
    // Added from the last element to the first.
    void AddGraphicRaycaster(const std::vector<Engine::GraphicRaycaster*>& raycasters);
    // With findRaycaster, the UI raycaster on the object or its parents is added too.
    void AddWhiteObject(Engine::Transform* obj, bool findRaycaster);
    [[nodiscard]] int whiteObjectCount() const { return m_WhiteObjectList ? static_cast<int>(m_WhiteObjectList->size()) : 0; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    virtual void OnClickEmptyArea() {}

    void Awake() override;
    void Update() override;

private:
    [[nodiscard]] bool IsPointerOverEmptyArea();

    std::unique_ptr<std::vector<Engine::Ref<Engine::GraphicRaycaster>>> m_GraphicRayCasterList;  // made on first add
    std::unique_ptr<std::vector<Engine::Ref<Engine::Transform>>> m_WhiteObjectList;              // made on first add
    bool m_HasDown = false;  // a press began on empty area
    static std::vector<Engine::RaycastResult> s_Results;  // shared by every instance for its raycasts
};

}  // namespace Halvern
