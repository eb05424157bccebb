#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <string>
#include <unordered_map>

namespace Engine {
class Object;
class Transform;
}  // namespace Engine

namespace Halvern {

// Scale wobbles for buttons and icons, and one running tween per (object, name). Main thread only.
class BubbleAnim {
public:
    // One tweened number of a wobble.
    struct SCValue {
        float m_Value = 0.f;
    };

    // The jelly wobble of one transform: setting the schedule (0..1) writes the scale
    // (Sx + a, Sy - a, Sz), a = sin(m_T) x m_R x (1 - schedule), S the scale at construction.
    // A destroyed transform is left alone.
    class SCScaleWrap {
    public:
        explicit SCScaleWrap(Engine::Transform* transform);

        [[nodiscard]] float schedule() const { return m_Schedule; }
        void SetSchedule(float schedule);

        SCValue m_T;  // phase, radians
        SCValue m_R;  // amplitude

    private:
        Engine::Ref<Engine::Transform> m_Transfrom;
        Engine::Vector3 m_DefaultScale;
        float m_Schedule = 0.f;
    };

    // Scale to 1.2 x and back.
    static Engine::Sequence PlayPopAction(Engine::Transform* target, float duration);
    // Jelly wobble: x grows as y shrinks by sin(phase) x 0.1, dying out over each of `loop` cycles;
    // the phase runs from 0 to circle x pi.
    static Engine::Sequence PlayBubbleAction(Engine::Transform* target, float duration, float circle, int loop = -1);
    // Optional wait, 1.1 x and back with an elastic ease, `loop` times.
    static Engine::Sequence PlayBubbleAction2(Engine::Transform* target, float duration, float delay, int loop = -1);
    // Breathes between 0.9 x and 1.1 x.
    static Engine::Sequence PlayBreathEffect(Engine::Transform* target, float duration, int loop = -1);
    // Keeps `tween` under the key "<instance id>-<name>"; the earlier tween there, when
    // still running, is completed (complate) or killed first.
    static void playTweenToTarget(const Engine::Object* obj, const Engine::TweenHandleBase& tween, const std::string& name,
                                  bool complate);

private:
    static std::unordered_map<std::string, Engine::TweenHandleBase>& AllTweenMap();
};

}  // namespace Halvern
