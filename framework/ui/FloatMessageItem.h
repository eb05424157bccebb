#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

struct FloatMsg;

// The component on the float-message item template: its text widget. Owned by its scene
// object; main thread only.
class FloatMessageItem : public Engine::Behaviour {
public:
    [[nodiscard]] Engine::Text* text() const { return m_Text.Get(); }
    // Shows the record's text (nothing for a null record); the size is not used.
    void SetFloatMsg(const FloatMsg* msg, Engine::Vector2 size);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<Engine::Text> m_Text;
};

}  // namespace Halvern
