#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fenmark::Game {

class RoleBase;
class RoleRuntimeData;
struct RoleDmgPac;
class TDSkillConfig;

// One effect of a skill row's Handler list, built from its data entry, applied to each
// target the skill reaches (or once to the role itself for a passive skill). Owned by the
// skill that built it, or by the set-up call; main thread only.
class RoleDataHandler {
public:
    RoleDataHandler(RoleBase* caster, const TDSkillConfig* conf) : m_Src(caster), m_Conf(conf) {}
    RoleDataHandler(const RoleDataHandler&) = delete;
    RoleDataHandler& operator=(const RoleDataHandler&) = delete;
    virtual ~RoleDataHandler() = default;

    virtual void Tick(float deltaTime) { (void)deltaTime; }
    // Applies the effect to the target; rtData is the value set to change directly (the
    // target's buffed values on a hit, the role's unbuffed ones for a passive skill).
    virtual bool HandleData(RoleBase* target, RoleRuntimeData& rtData) {
        (void)target;
        (void)rtData;
        return true;
    }
    [[nodiscard]] virtual std::string GetDesc() const { return {}; }

    // The skill entity that owns the handler.
    void RegisterSkillOwner(int ownerId) { m_OwnerId = ownerId; }
    [[nodiscard]] int ownerId() const { return m_OwnerId; }

protected:
    // EventID::OnBuffAdd to the receiver: a buff of that kind, value and rounds, with the row's
    // buff effect and a damage interval of 1. Nothing without a receiver.
    void SendBuff(RoleBase* receiver, int dataType, int value, int round) const;
    // EventID::OnRoleNormalDmg to the receiver: a packet of the value from the caster (its
    // element, no hit effect), the caster as source role.
    void SendPac(RoleBase* receiver, float value, bool shakeCam) const;
    // The numbers of a data entry split at "#"; empty when it has none.
    [[nodiscard]] static std::vector<float> NumbersOf(std::string_view data);

    int m_OwnerId = -1;
    RoleBase* m_Src;              // the caster; borrowed for the handler's (short) life
    const TDSkillConfig* m_Conf;  // the skill row (rows stay valid for the run)
};

}  // namespace Fenmark::Game
