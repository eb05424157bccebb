#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// An idle motion from enable to disable: a gentle pulse (Scale) or a decaying swing
// (Rotate), looping for ever. Main thread only.
class SeqAnim : public Engine::Behaviour {
public:
    enum class AnimType { Rotate = 0, Scale = 1 };
    ENGINE_ENUM_NAMES_IN_CLASS(AnimType, Rotate, Scale)

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] const Engine::Sequence& sequence() const { return m_Seq; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimType m_Type = AnimType::Rotate;  // set in the template
    Engine::Sequence m_Seq;
};

}  // namespace Fenmark::Game

