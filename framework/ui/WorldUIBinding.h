#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Halvern {

// Keeps one UI element over a world point: projects a followed position or scene object
// through the main camera and back through the UI camera, and moves the element there
// when the point moved (or a re-placement was asked for). Holds handles only: when the
// element or the followed object is destroyed the binding drops itself without touching
// either. Owned by its WorldUI component; main thread only.
class WorldUIBinding {
public:
    enum class BindMode { None = 0, Position = 1, Transform = 2 };

    // --- binding (a missing element or object leaves the binding doing nothing)
    void Set(Engine::Transform* ui, Engine::Transform* world, Engine::Vector3 uiOffset, Engine::Vector3 worldOffset);
    void Set(Engine::Transform* ui, Engine::Vector3 position, Engine::Vector3 uiOffset, Engine::Vector3 worldOffset);

    // --- placement
    void Update();
    void SetDirty() { m_IsDirty = true; }
    [[nodiscard]] Engine::Vector3 worldOffset() const { return m_WorldOffset; }
    void SetWorldOffset(Engine::Vector3 offset) { m_WorldOffset = offset; m_IsDirty = true; }
    [[nodiscard]] Engine::Vector3 uiOffset() const { return m_UIOffset; }
    void SetUIOffset(Engine::Vector3 offset) { m_UIOffset = offset; m_IsDirty = true; }
    [[nodiscard]] BindMode bindMode() const { return m_BindMode; }

    // The UI manager's UI camera (of its UI root), or nullptr.
    [[nodiscard]] static Engine::Camera* FindUICamera();

private:
    void Place();

    Engine::Ref<Engine::Transform> m_TargetUI;      // the element that moves
    Engine::Ref<Engine::Transform> m_TargetObject;  // followed object (mode Transform)
    Engine::Vector3 m_TargetPosition;               // followed position (mode Position)
    Engine::Vector3 m_WorldOffset;
    Engine::Vector3 m_UIOffset;                     // in the element's parent space
    Engine::Vector3 m_OldPos;                       // UI-space point of the last placement
    bool m_IsDirty = false;
    BindMode m_BindMode = BindMode::None;
};

}  // namespace Halvern
