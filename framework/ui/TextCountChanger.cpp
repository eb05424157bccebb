/*
 * Writes a count into a text and plays a short scale pop on its own transform when a positive
 * count is replaced.
 */
#include "framework/ui/TextCountChanger.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"

#include <string>

namespace Halvern {

void TextCountChanger::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<TextCountChanger>().Field("m_Label", &TextCountChanger::m_Label);
}

void TextCountChanger::Awake() {
    if (!m_Label) m_Label = GetGameObject()->GetComponent<Engine::Text>();
}

void TextCountChanger::SetCount(int count, bool anim) {
    // Tests the old count, not the new one: from -1 (never set) or 0 to 5 there is no pop, while 5
    // to 0 or 5 to 5 pops.
    if (m_Count > 0 && anim) {
        // A pop still running is stopped so that two sequences do not scale the same transform.
        m_Tweener.Kill();
        Engine::Transform* transform = GetTransform();
        m_Tweener = Engine::Sequence::Create()
                        .SetTarget(transform)
                        .Append(Engine::TransformTweens::Scale(transform, 1.2f, 0.3f))
                        .Append(Engine::TransformTweens::Scale(transform, 1.f, 0.2f));
    }
    m_Count = count;
    if (Engine::Text* label = m_Label.Get()) label->SetText(std::to_string(count));
}

}  // namespace Halvern
