#pragma once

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
