/*
 * Rolls a label from its present number to a target by adding a part of the distance each frame.
 * SetTargetValue starts the roll, Update advances it and ends it on the target, and InitLabel sets
 * a number without rolling.
 */
#include "framework/ui/NumberUpdateAnim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Halvern {

void NumberUpdateAnim::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<NumberUpdateAnim>()
        .Field("m_ShowNumberLabel", &NumberUpdateAnim::m_ShowNumberLabel)
        .Field("m_Unit", &NumberUpdateAnim::m_Unit);
}

void NumberUpdateAnim::Awake() {
    if (!m_ShowNumberLabel) m_ShowNumberLabel = GetGameObject()->GetComponent<Engine::Text>();
}

void NumberUpdateAnim::Show(const BigInteger& value) {
    if (Engine::Text* label = m_ShowNumberLabel.Get()) label->SetText(m_Unit + value.ToString());
}

void NumberUpdateAnim::InitLabel(const BigInteger& number, const std::string& unit) {
    m_Number = number;
    m_Unit = unit;
    Show(m_Number);
}

void NumberUpdateAnim::SetTargetValue(const BigInteger& num, float dur) {
    if (num == m_Number) return;
    if (m_IsChange) {
        m_TargetNumber = num;
        return;
    }
    m_Duration = dur;
    m_TargetNumber = num;
    // Negative when the target is lower, which makes the same steps count down.
    m_StepValue = num - m_Number;
    m_Passtime = 0.f;
    m_IsChange = true;
}

void NumberUpdateAnim::Update() {
    if (!m_IsChange) return;
    const float delta = Engine::Time::GetDeltaTime();
    m_Passtime += delta;
    // How many frames of this length fit into the roll; at least one, so a long frame never divides by zero.
    m_StepCount = delta > 0.f ? std::max(1, static_cast<int>(std::floor(m_Duration / delta))) : 1;
    // A 0.5 s roll at 0.125 s per frame has 4 steps. A distance of 10 then adds 10 / 4 = 2 a
    // frame, since whole-number division drops the rest.
    m_Number += m_StepValue / BigInteger(m_StepCount);
    Show(m_Number);
    // Setting the target outright makes up for dropped remainders and uneven frames: in the
    // example above the fourth step reaches 8, then becomes 10.
    if (m_Passtime >= m_Duration) {
        m_Number = m_TargetNumber;
        Show(m_Number);
        m_Passtime = 0.f;
        m_IsChange = false;
    }
}

}  // namespace Halvern
