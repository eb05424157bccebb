#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <functional>

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Halvern {

// A swing about the target's forward axis that dies down, started by StartAction or a press on the
// component. Main thread only.
class CircleRotateAnim : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void StartAction();
    void OnPointerDown(Engine::PointerEventData& eventData) override;

    void SetTarget(Engine::Transform* target) { m_Target = target; }
    void SetSwing(float maxOffsetAngle, float decalFactor, float rotateSpeed, bool randomDecalFactor) {
        m_MaxOffsetAngle = maxOffsetAngle;
        m_DecalFactor = decalFactor;
        m_RotateSpeed = rotateSpeed;
        m_RandomDecalFactor = randomDecalFactor;
    }
    [[nodiscard]] float GetCurrentMaxOffsetAngle() const { return m_CurrentMaxOffsetAngle; }
    [[nodiscard]] float GetCurrentDecalFactor() const { return m_CurrentDecalFactor; }

    std::function<void()> OnFinish;  // called once when a swing has died down

protected:
    void OnEnable() override;

private:
    Engine::Coroutine Swing();

    float m_MaxOffsetAngle = 45.f;  // degrees
    float m_DecalFactor = 10.f;     // degrees of amplitude lost per second
    float m_RotateSpeed = 10.f;     // degrees of phase per second
    bool m_RandomDecalFactor = false;
    Engine::Ref<Engine::Transform> m_Target;
    float m_CurrentAngle = 0.f;  // phase, degrees
    float m_AnimDuration = 0.f;  // seconds swung
    float m_PreRotateAngle = 0.f;
    float m_CurrentMaxOffsetAngle = 0.f;
    float m_CurrentDecalFactor = 0.f;
};

}  // namespace Halvern
