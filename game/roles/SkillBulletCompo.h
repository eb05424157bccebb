#pragma once

#include "engine/base/Math.h"
#include "framework/core/OnEvent.h"
#include "game/roles/EntityRenderCompo.h"

#include <memory>

namespace Fenmark::Game {

class RoleBase;
class SkillBase;
class TDBullet;

// The bullets of a skill with a bullet list: on EventID::OnCastBullet it shoots one bullet per
// target entry (or one per target for a separate-hit skill) from the bullet table's row, a
// missile flying from the caster, any other shown at the aim point and landing after its
// trigger delay; each arrival sends the delivery (EventID::OnSkillDataHandled) with the
// bullet's own handler index. A missile that cannot fly lands at once. Owned by its skill.
class SkillBulletCompo : public EntityRenderCompo {
public:
    static constexpr float kParabolaHeight = 2.f;

    using EntityRenderCompo::EntityRenderCompo;

    void Start() override;
    void OnDestory() override;
    void ShowBulletEff(int key, const Halvern::EventParam& args);
    void HandleBullet(const TDBullet* row, int handleIndex);

private:
    [[nodiscard]] SkillBase* Skill() const;
    void Shoot(const TDBullet& row, int handleIndex, Engine::Vector3 aim, const std::shared_ptr<RoleBase>& target);
    void OnBulletHit(int handleIndex, const std::shared_ptr<RoleBase>& target);

    int m_HandleIndex = 0;  // the handler index of the latest bullet cast
};

}  // namespace Fenmark::Game
