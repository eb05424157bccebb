#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class ComponentRegistry;
class Text;
}  // namespace Engine

namespace Halvern {

// A count label that pops when it is set again. Main thread only.
class TextCountChanger : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void SetCount(int count, bool anim = true);
    [[nodiscard]] int count() const { return m_Count; }
    void SetLabel(Engine::Text* label) { m_Label = label; }

protected:
    void Awake() override;  // subclasses may replace it

private:
    Engine::Ref<Engine::Text> m_Label;
    int m_Count = -1;
    Engine::Sequence m_Tweener;  // the running pop, empty when none
};

}  // namespace Halvern
