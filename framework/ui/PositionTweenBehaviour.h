#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "framework/ui/TweenBehaviour.h"

namespace Halvern {

// Moves its object from a start to an end position, local or world, with an ease. Main thread only.
class PositionTweenBehaviour : public TweenBehaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void StartAnim(float delayTime = 0) override;
    void StopAnim() override;

    [[nodiscard]] Engine::Vector3 startPos() const { return m_StartPos; }
    void startPos(Engine::Vector3 value) { m_StartPos = value; }
    [[nodiscard]] Engine::Vector3 endPos() const { return m_EndPosition; }
    void endPos(Engine::Vector3 value) { m_EndPosition = value; }
    [[nodiscard]] bool IsRunning() const { return m_Tweener.IsActive(); }

    void SetMotion(float duration, Engine::Ease easeMode, float delayTime = 0.f) {
        m_Duration = duration;
        m_EaseMode = easeMode;
        m_DelayTime = delayTime;
    }
    void SetSpace(bool isLocal, bool autoSyncStart, bool adjustStart) {
        m_IsLocalPosition = isLocal;
        m_AutoSyncStartPosition = autoSyncStart;
        m_AdjustStartPosition = adjustStart;
    }

protected:
    void Awake() override;

private:
    void InitOnce();

    float m_DelayTime = 0.f;
    bool m_IsLocalPosition = true;
    bool m_AutoSyncStartPosition = false;
    bool m_AdjustStartPosition = true;
    Engine::Vector3 m_StartPos;
    Engine::Vector3 m_EndPosition;
    float m_Duration = 0.6f;
    Engine::Ease m_EaseMode = Engine::Ease::kOutElastic;
    float m_V0 = 0.1f;  // the ease's amplitude
    float m_V1 = 0.3f;  // the ease's period
    Engine::Tween m_Tweener;  // the running move, inactive when none
    bool m_HasInit = false;
};

}  // namespace Halvern
