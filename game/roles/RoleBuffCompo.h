#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "game/core/EventID.h"
#include "game/roles/BaseComponent.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Fenmark::Game {

class RoleBase;
class RoleBuffHandler;
class RoleBuffInfo;
class RoleData;

// Keeps a role's buffs in its data's two buff tables (one record per kind): a new kind is
// stored, announced (EventID::OnBuffAdd2Role) and gets its effect on the model; a repeat
// refreshes the stored record and restarts its rounds; a value buff recomputes the role's
// buffed values from all its value buffs. At each new battle round the damage-over-time buffs
// tick (EventID::OnBuffTickDmg), the heal per round is sent, and buffs whose rounds ran out
// leave (EventID::OnBuffRemove). Cleaning skills remove a role's debuffs or buffs; when the
// role goes, every buff leaves. Owned by its role; main thread only.
class RoleBuffCompo : public BaseComponent {
public:
    explicit RoleBuffCompo(RoleData* data);
    ~RoleBuffCompo() override;

    void InitComponent(EntityBase* owner) override;
    void OnDestory() override;

    // --- events
    // Arguments: target's entity id, the RoleBuffInfo. Ignored while the role has no hit points.
    void OnBuffAdd(int key, const Halvern::EventParam& args);
    // Arguments: the role's entity id. Ticks, heals, counts the round and expires buffs.
    void CheckBuffRound(int key, const Halvern::EventParam& args);
    // Arguments: target's entity id, bool (true cleans debuffs, false buffs).
    void CheckBuffClean(int key, const Halvern::EventParam& args);

    // Every buff leaves; value buffs recompute the role's values.
    void CleanAll();

    // Per-round kinds (21 to 25) go to the tick table, all others to the value table.
    [[nodiscard]] static bool IsTickKind(int dataType);
    // Whether a cleaning of debuffs removes the record (else a cleaning of buffs does).
    [[nodiscard]] static bool IsDebuff(const RoleBuffInfo& info);
    // Always true; nothing calls it.
    [[nodiscard]] static bool JudgeDebuffHit() { return true; }
    // Does nothing; nothing calls it (round effects are played by the records' own effects).
    static void PlayBuffRoundEffect() {}
    // Adds the record to the given list (kept apart from the role's tables), announces it
    // (EventID::OnBuffAdd2Role), attaches its effect and recomputes the role's values from
    // that list alone. Nothing in the battle calls it.
    void RecorcdBuffToLst(std::vector<std::shared_ptr<RoleBuffInfo>>& list, const std::shared_ptr<RoleBuffInfo>& info);

    // --- state (for the battle UI and tests)
    [[nodiscard]] const RoleBuffHandler* buffHandler() const { return m_BuffHandler.get(); }
    // The effect attached for the record, or nullptr.
    [[nodiscard]] Engine::GameObject* BuffEffectOf(const RoleBuffInfo* info) const;

private:
    // True when the record's kind was already on the role (the kept record took the values).
    bool RecorcdBuffToDict(std::shared_ptr<RoleBuffInfo>& info);
    void CheckStaticBuff();
    void CheckRoundBuff();
    void CleanBuff(const std::shared_ptr<RoleBuffInfo>& info, bool cleanDebuff);
    void RemoveBuffFromPawnTable(const std::shared_ptr<RoleBuffInfo>& info);
    void AddBuffEffect(RoleBuffInfo& info);
    void RemoveBuffEffect(const RoleBuffInfo* info);
    void RefreshValues();
    void SendRoundPac(EventID id, int value);

    std::unique_ptr<RoleBuffHandler> m_BuffHandler;
    RoleBase* m_RoleOwner = nullptr;
    RoleData* m_Data;  // the role's data (owned by the role)
    std::map<const RoleBuffInfo*, Engine::Ref<Engine::GameObject>> m_DictBuffEffects;  // by record identity
};

}  // namespace Fenmark::Game
