#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/BigInteger.h"

#include <string>

namespace Engine {
class ComponentRegistry;
class Text;
}  // namespace Engine

namespace Halvern {

// A big number label that rolls to a new value over a duration, with a unit in front. Main thread only.
class NumberUpdateAnim : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void InitLabel(const BigInteger& number, const std::string& unit = "");
    // While a roll runs only the target moves; a roll always ends on the target exactly.
    void SetTargetValue(const BigInteger& num, float dur = 0.5f);
    [[nodiscard]] const BigInteger& number() const { return m_Number; }
    [[nodiscard]] bool isChange() const { return m_IsChange; }
    void SetShowNumberLabel(Engine::Text* label) { m_ShowNumberLabel = label; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(const BigInteger& value);

    Engine::Ref<Engine::Text> m_ShowNumberLabel;  // the text on the same object when not set
    BigInteger m_Number;
    BigInteger m_TargetNumber;
    BigInteger m_StepValue;  // the whole distance of the roll
    bool m_IsChange = false;
    float m_Duration = 0.f;
    float m_Passtime = 0.f;
    int m_StepCount = 0;
    std::string m_Unit;
};

}  // namespace Halvern
