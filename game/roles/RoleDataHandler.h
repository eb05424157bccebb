#pragma once

#include <string>

namespace Fenmark::Game {

class RoleBase;
class RoleRuntimeData;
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
    int m_OwnerId = -1;
    RoleBase* m_Src;              // the caster; borrowed for the handler's (short) life
    const TDSkillConfig* m_Conf;  // the skill row (rows stay valid for the run)
};

}  // namespace Fenmark::Game
