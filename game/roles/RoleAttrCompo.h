#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/LifeToken.h"
#include "framework/core/OnEvent.h"
#include "game/roles/BaseComponent.h"

#include <string_view>

namespace Fenmark::Game {

class RoleBase;
class RoleData;
struct RoleDmgPac;

// The one place where hits, heals and energy changes sent as events reach a role's running
// values: normal hits pass the miss and dodge rolls, the god state and the attack shield, then
// the intake (instant kill, defence, reduction, the element rule where a kind applies it, at
// least one point); buff ticks skip the rolls. Then the feedback: kill event, camera shake,
// hit effect and sound, the floating number. Listens from the role's construction to its
// destruction. Owned by its role; main thread only.
class RoleAttrCompo : public BaseComponent {
public:
    static constexpr int kInstantKillValue = -999999;

    void InitComponent(EntityBase* owner) override;
    void OnDestory() override;

    [[nodiscard]] RoleBase* roleOwner() const { return m_RoleOwner; }

    // --- event listeners
    virtual void OnRoleNormalDmg(int key, const Halvern::EventParam& args);
    virtual void OnBuffTickDmg(int key, const Halvern::EventParam& args);
    // --- intake: rewrites the packet's value (and, on an instant kill, its element); the
    // hit-point change
    virtual int HandleRoleReceiveDmg(RoleDmgPac& dmgPac, RoleBase* caster);
    virtual void PlayHitEffect(const RoleDmgPac& pac);
    virtual void OnRoleEnergyDmg(int key, const Halvern::EventParam& args);
    virtual void PlayHitMove() {}
    virtual void HandleSplash(const RoleDmgPac& pac) { (void)pac; }

protected:
    // The checks after the rolls: the god state, then a shield charge; false when the hit stops.
    bool PassGodAndShield();
    // The intake itself; asMonster: the element rule applies and a hurt model blinks.
    int ReceiveDmg(RoleDmgPac& dmgPac, RoleBase* caster, bool asMonster);
    [[nodiscard]] RoleData* Data() const;
    // Pop-ups over the model, when it is loaded and the world panel is there.
    void ShowText(std::string_view text) const;
    void ShowNumber(int count, int attrIndex, bool isCrit) const;

    RoleBase* m_RoleOwner = nullptr;  // the owner as a role; forgotten on destroy
    Engine::Tween m_HitTwnner;        // the running hit move of a hero
    Halvern::LifeToken m_Life;        // watched by tween callbacks that outlive a destroyed role
};

}  // namespace Fenmark::Game
