#pragma once

#include "framework/core/OnEvent.h"
#include "game/roles/EntityRenderCompo.h"

namespace Fenmark::Game {

class SkillBase;

// A skill's look: it warms the pools of the row's hit effects and, on each hit of its skill
// (EventID::OnSkillHit), has the target play the handler's hit effect at its mount point.
// Owned by its skill.
class SkillRenderCompo : public EntityRenderCompo {
public:
    using EntityRenderCompo::EntityRenderCompo;

    void InitComponent(EntityBase* owner) override;
    void Start() override;
    void OnDestory() override;
    void ShowHitEff(int key, const Halvern::EventParam& args);

private:
    [[nodiscard]] SkillBase* Skill() const;
};

}  // namespace Fenmark::Game
