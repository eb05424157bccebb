#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Halvern {

class WorldUIBinding;

// Keeps a UI element (a health bar, a marker) over a point of the scene; its two forms
// follow a fixed world position or a scene object. Re-places the element once per frame
// after the late updates: every frame while the followed point is in view (the screen
// widened by a fifth on every side), once after each change otherwise. Owned by its
// game object; main thread only.
class WorldUI : public Engine::Behaviour {
public:
    static constexpr float kViewMargin = 0.2f;
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    WorldUI();
    ~WorldUI() override;

    // --- binding (each setter re-binds)
    [[nodiscard]] Engine::Transform* targetUI() const { return m_TargetUI.Get(); }
    void SetTargetUI(Engine::Transform* targetUI);
    [[nodiscard]] Engine::Vector3 worldOffset() const { return m_WorldOffset; }
    void SetWorldOffset(Engine::Vector3 offset);
    [[nodiscard]] Engine::Vector3 uiOffset() const { return m_UIOffset; }
    void SetUIOffset(Engine::Vector3 offset);
    void SetDirty();

    // --- view
    [[nodiscard]] bool IsWorldPositionInView(Engine::Vector3 pos);
    [[nodiscard]] float zPos() const { return m_ViewPos.z; }
    [[nodiscard]] WorldUIBinding* binding() const { return m_Binding.get(); }

    // One placement pass (the frame hook calls it after the late updates).
    void RunPass();

protected:
    virtual void OnWorldUIBinding() {}
    [[nodiscard]] virtual bool IsNeedUpdate() { return false; }
    void UpdateBinding();
    WorldUIBinding& EnsureBinding();

    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Transform> m_TargetUI;  // the element that moves
    Engine::Vector3 m_WorldOffset;              // added to the followed world point
    Engine::Vector3 m_UIOffset;                 // added to the placed element's local position

private:
    Engine::Vector3 m_ViewPos;                  // viewport point of the last in-view test
    bool m_IsDirty = false;
    std::unique_ptr<WorldUIBinding> m_Binding;  // null until the first binding
    int m_FrameHookToken = 0;
};

}  // namespace Halvern
