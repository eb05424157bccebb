/*
 * Moves a number of seconds by one on a repeating timer and writes it to a text. Awake starts the
 * timer and OnDestroy cancels it. Every change goes through Tick, which Awake and SetTime also
 * call directly, so those calls move the time by one as well.
 */
#include "framework/ui/TimeLabel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/DateFormatHelper.h"
#include "framework/core/ERunner.h"
#include "framework/core/Timer.h"

namespace Halvern {

void TimeLabel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<TimeLabel>()
        .Field("m_TimeLabel", &TimeLabel::m_TimeLabel)
        .Field("m_ZeroPretect", &TimeLabel::m_ZeroPretect)
        .Field("m_TimeMode", &TimeLabel::m_TimeMode)
        .Field("m_Time", &TimeLabel::m_Time)
        .Field("m_IsRunning", &TimeLabel::m_IsRunning);
}

void TimeLabel::Awake() {
    if (!m_TimeLabel) m_TimeLabel = GetGameObject()->GetComponent<Engine::Text>();
    // The tick is keyed by this component, so a label that dies first is never called.
    Engine::Ref<TimeLabel> self(this);
    m_TimerId = Timer::S()->Post2Scale(
        [self](int tick) {
            if (TimeLabel* label = self.Get()) label->OnTimerTick(tick);
        },
        1.f, -1);
    Tick();
}

void TimeLabel::OnDestroy() {
    if (m_TimerId > 0 && Timer::S()) Timer::S()->Cancel(m_TimerId);
    m_TimerId = 0;
}

void TimeLabel::OnTimerTick(int tick) {
    (void)tick;
    Tick();
}

void TimeLabel::SetTime(int time) {
    // Setting the value it already has leaves the reach as it was.
    if (time != m_Time) m_HasTimeReach = false;
    m_Time = time;
    // In countdown mode SetTime(10) therefore shows 9 at once, and the running timer brings 8
    // within the next second.
    Tick();
}

void TimeLabel::Tick() {
    Engine::Text* label = m_TimeLabel.Get();
    // While stopped or without a text the time stands still, and the reach cannot fire.
    if (!m_IsRunning || !label) return;
    m_Time += m_TimeMode == TimeMode::Normal ? 1 : -1;
    std::int64_t shown = m_Time;
    // Only the shown number is held at 0; m_Time goes on below zero, which the reach test needs.
    if (m_Time < 0 && m_ZeroPretect) shown = 0;
    label->SetText(CustomFormater ? CustomFormater(shown) : DateFormatHelper::FormatMaxUnitTimeOutTwo(shown));
    // Fires below zero, not at it: after SetTime(1) the first tick shows 0 and the next one, at
    // -1, runs the callback.
    if (!m_HasTimeReach && OnTimeReach && m_Time < 0) {
        // Set before the callback runs, so a callback that calls SetTime with a new value can arm
        // the reach again.
        m_HasTimeReach = true;
        ERunner::Run(OnTimeReach);
    }
}

}  // namespace Halvern
