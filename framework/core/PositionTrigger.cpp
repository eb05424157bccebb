/*
 * Compares one coordinate of a polled position with a moving threshold. Init must supply the
 * getter before Update does anything; each pass then asks the callback for a step and adds it to
 * the threshold.
 */
#include "framework/core/PositionTrigger.h"

#include "framework/core/Log.h"

namespace Halvern {

float& PositionTrigger::Axis(Engine::Vector3& v, int index) { return index == 0 ? v.x : index == 1 ? v.y : v.z; }

void PositionTrigger::Init(Engine::Vector3 initTriggerPos, PositionGetter positionGetter, PassCallback callBack,
                           DirMode dirMode) {
    m_TriggerPosition = initTriggerPos;
    m_PositionGetter = std::move(positionGetter);
    m_CallBack = std::move(callBack);
    m_DirMode = dirMode;
    INDEX = static_cast<int>(dirMode);
}

void PositionTrigger::Update() {
    if (!m_PositionGetter) return;
    const Engine::Vector3 position = m_PositionGetter();
    // The position is read once, and one jump can cross several points: at x 25, with the trigger
    // at 10 and steps of 10, it passes 10 and 20 and stops at 30.
    for (int passes = 0; IsPassTrigger(position); ++passes) {
        const float step = m_CallBack ? m_CallBack() : 0.f;
        // A step that does not move the trigger forward would pass it again forever.
        if (step <= 0.f || passes + 1 >= kMaxPassesPerUpdate) {
            AddTriggerOffset(step);
            if (step <= 0.f) Log::e("PositionTrigger: the next trigger point must lie ahead, got a step of {0}", step);
            return;
        }
        AddTriggerOffset(step);
    }
}

void PositionTrigger::AddTriggerOffset(float value) { Axis(m_TriggerPosition, INDEX) += value; }

bool PositionTrigger::IsPassTrigger(Engine::Vector3 position) const {
    // Copied because Axis takes a mutable reference and this method is const.
    Engine::Vector3 trigger = m_TriggerPosition;
    return Axis(position, INDEX) >= Axis(trigger, INDEX);
}

}  // namespace Halvern
