#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string_view>

namespace Engine {
class ComponentRegistry;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// A number or a word popping up over a hit role ("MISS", a red -108, a green +7): placed once,
// it jumps or rises, fades and goes back to the world panel's pool by itself. Main thread only.
class WorldUI_VaryInfo : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // A hit (below 0: jumps, coloured by the element relation; a critical one ends with "!")
    // or a heal (0 or more: "+n" in green, rises).
    void Show(int count, int attrIndex, bool isCrit);
    void Show(std::string_view str);
    // Back to the pool, when it still exists.
    void Hide();

    [[nodiscard]] Engine::Text* txtValue() const { return m_TxtValue.Get(); }

protected:
    void OnEnable() override;

private:
    void ResetLook();
    void PlayJump(bool isCrit);
    void PlayRise();

    Engine::Ref<Engine::Text> m_TxtValue;
};

}  // namespace Fenmark::Game
