/*
 * Places the skill description over a given point and shows or hides it by scaling between 1 and
 * 0, without switching the object off.
 */
#include "game/battle/GamingPanel_SkillInfo.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Fenmark::Game {

void GamingPanel_SkillInfo::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GamingPanel_SkillInfo>().Field("m_TxtDesc", &GamingPanel_SkillInfo::m_TxtDesc);
}

// Starts hidden, so the first ShowDesc grows it from nothing.
void GamingPanel_SkillInfo::Awake() { GetTransform()->SetLocalScale(Engine::Vector3(0.f, 0.f, 0.f)); }

void GamingPanel_SkillInfo::ShowDesc(Engine::Vector3 basePos, const std::string& desc) {
    Engine::Transform* self = GetTransform();
    self->SetPosition(basePos + Engine::Vector3(0.f, 1.f, 0.f));
    Engine::Vector3 local = self->GetLocalPosition();
    // Clamped in local space, after the world position is set: a local x of 260 becomes 210.
    local.x = std::clamp(local.x, -kLocalXLimit, kLocalXLimit);
    self->SetLocalPosition(local);
    if (Engine::Text* text = m_TxtDesc.Get()) text->SetText(desc);
    Engine::Tweens::Kill(self);
    Engine::TransformTweens::Scale(self, 1.f, kTweenDuration);
}

void GamingPanel_SkillInfo::HideDesc() {
    Engine::Transform* self = GetTransform();
    // Stops a growth still running, which would work against the shrinking.
    Engine::Tweens::Kill(self);
    Engine::TransformTweens::Scale(self, 0.f, kTweenDuration);
}

}  // namespace Fenmark::Game
