#pragma once

#include "engine/base/Math.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/scene/Ref.h"
#include "framework/core/Run.h"
#include "game/core/BattleEnums.h"
#include "game/roles/EntityData.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleDmgPac.h"
#include "game/roles/RoleRuntimeData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class RoleBase;
class TDAnimation;
class TDEffectConfig;
class TDModelConfig;

// The data half of every battle role: what it is (level, element, model, animation and
// effect sets, skill), its two sets of running values (the unbuffed origin and the buffed set
// in force, with the current hit points, mana and energy), its buffs, its attack countdown,
// the skill it chose to cast next and the points of its body that effects and hits use. The
// kinds (MonsterData, FriendData, PlayerData) fill it from their table rows. Owned by its
// role; main thread only.
class RoleData : public EntityData {
public:
    using TargetGroup = std::vector<std::shared_ptr<RoleBase>>;
    using TargetGroups = std::vector<std::shared_ptr<TargetGroup>>;
    using BuffTable = std::map<int, std::shared_ptr<RoleBuffInfo>>;

    explicit RoleData(RoleBase* role);
    ~RoleData() override;

    [[nodiscard]] RoleBase* owner() const;
    // Drops the owner, the skill cache and the model's completion listener.
    void CleanData() override;

    // --- hit points, mana, energy (of the buffed set)
    [[nodiscard]] int hp() const { return buffedRTData.hp; }
    // 0 or less sends EventID::OnHpZero (every time) and stores 0; more is capped at maxHp.
    virtual void SetHp(int value);
    [[nodiscard]] int mp() const { return buffedRTData.mp; }
    void SetMp(int value);
    [[nodiscard]] int energy() const { return buffedRTData.energy; }
    // Clamped to 0..maxEnergy, then EventID::OnRoleInfoUpdate.
    void SetEnergy(int value);
    // hp / maxHp and energy / maxEnergy of the buffed set; 0 while the maximum is 0 or less
    // (a monster without a skill has no energy to fill).
    [[nodiscard]] float HpRatio() const;
    [[nodiscard]] float EnergyRatio() const;

    // --- attack
    // normalDmgRate x (atk + tmpAddAtk) of the buffed set, truncated toward zero.
    [[nodiscard]] virtual int GetRealtimeAtk() const;
    // The packet of a normal hit: the current attack, critical by critRate.
    [[nodiscard]] std::shared_ptr<RoleDmgPac> CalcRoleNormalDmg() const;
    // What a hit of this role heals of a target with that maximum: at least 1 while atkRecover > 0.
    [[nodiscard]] int GetAtkRecorvery(int targetMaxHp) const;
    // -1: an attack of that element is strong against this role; 1: weak; 0: neither.
    [[nodiscard]] int GetRoleAttrIsPromotion(RoleAttrType attackerType) const;

    // --- running values
    // The buffed set becomes a copy of the origin set that keeps hp, mp and energy; the
    // shield displays hear it ("atk", then "skill").
    void ResetBuffData();
    virtual void InitFromConf();
    virtual void InitFromPassiveSkill() {}
    virtual void LoadBuffedData() {}
    // Spends one charge of the attack (or skill) shield: off the shield buff's record while it
    // has charges, else off the origin set; the buffed set loses it at once (and announces it).
    void SpendShieldAttack();
    void SpendShieldSkill();

    // --- turn
    [[nodiscard]] virtual bool IsReadyToAtk() const { return atkLeftRound <= 0; }
    virtual void ResetAtkLeftRound() { atkLeftRound = 0; }
    [[nodiscard]] virtual int GetAtkRoundConf() const { return 0; }
    [[nodiscard]] virtual bool IsSkillCastBaseSatisfy() const { return energy() >= buffedRTData.maxEnergy; }

    // --- the chosen skill and its targets (one group per skill handler)
    [[nodiscard]] int cachedSkillId() const { return m_CachedSkillId; }
    [[nodiscard]] const TargetGroups& roleTargets() const { return m_Targets; }
    void SetSkillCache(int skillId, TargetGroups targets);
    // -1 and no targets; groups a caller still holds read empty.
    void CleanSkillCache();

    // --- set-up rows
    [[nodiscard]] int roleLvl() const { return m_Level; }
    [[nodiscard]] int starLv() const { return m_StarLv; }
    [[nodiscard]] int animSetID() const { return m_AnimSetID; }
    // An id without a row falls back to row 1.
    void SetAnimSetID(int id);
    [[nodiscard]] int modelID() const { return m_ModelID; }
    void SetModelID(int id);
    [[nodiscard]] const TDAnimation* animSet() const { return m_AnimSet; }
    [[nodiscard]] const TDModelConfig* modelSet() const { return m_ModelSet; }
    [[nodiscard]] const TDEffectConfig* effectSet() const { return m_EffectSet; }
    // The model row's body size, 1 to 4; a size outside is clamped with one warning.
    [[nodiscard]] int GetBodySize() const;
    [[nodiscard]] virtual std::string GetBaseModelRes() const;
    [[nodiscard]] virtual std::string GetSkin() const { return {}; }
    [[nodiscard]] virtual float GetDefaultScale() const;

    // --- model
    [[nodiscard]] Engine::GameObject* objModel() const { return m_ObjModel.Get(); }
    void SetObjModel(Engine::GameObject* model);
    [[nodiscard]] Engine::Transform* trsModel() const;
    // Found among the model's children on first use; its track completions reach OnAnimComplete.
    [[nodiscard]] Engine::SkeletonAnimation* animBody();
    [[nodiscard]] Engine::Vector3 GetBoundsSize();
    [[nodiscard]] virtual int GetSortingOrder();
    [[nodiscard]] virtual const Engine::SkeletonAnimationClip* GetBodyAnimData(std::string_view animName);
    // Plays the effect at the model and hangs it there at the local position, endless.
    void AddEffect(std::string_view effname, Engine::Vector3 position);

    // --- anchors (world positions)
    [[nodiscard]] virtual Engine::Vector3 GetAttackEffPos(std::string_view boneName = {});
    // "attack", "head", "body", "feet", "hit", "global"; any other name (compared exactly) the feet.
    [[nodiscard]] virtual Engine::Vector3 GetRoleEffPos(std::string_view name);
    [[nodiscard]] virtual Engine::Vector3 GetHitPos();
    [[nodiscard]] virtual Engine::Vector3 GetTotalHitPos();
    [[nodiscard]] virtual Engine::Vector3 GetHeadPos();
    [[nodiscard]] virtual Engine::Vector3 GetFeetPos();
    [[nodiscard]] virtual Engine::Vector3 GetBodyCenter();

    // --- body animation callback
    void SetAnimCB(Halvern::Run<> callback) { m_AnimCB = std::move(callback); }
    [[nodiscard]] bool hasAnimCB() const { return !m_AnimCB.IsEmpty(); }
    // The skeleton finished a track (or a loop of it): runs the stored callback once, or keeps
    // it for the next completion when it was stored dirty.
    virtual void OnAnimComplete(Engine::SkeletonAnimation::Entry entry);

    BuffTable dictRoleBuffUntick;   // value buffs by their kind
    BuffTable dictRoleBuffTick;     // per-round buffs (kinds 21 to 25) by their kind
    RoleRuntimeData originRTData;   // without buffs
    RoleRuntimeData buffedRTData;   // in force, with the current hp, mp and energy
    bool isMelee = false;           // walks up to its target instead of firing
    int tmpAddAtk = 0;              // temporary attack bonus
    int atkLeftRound = 0;           // clears left until the role attacks
    RoleAttrType attrType = RoleAttrType::None;
    int defaultSkillId = -1;        // -1: no skill
    bool isAnimCBDirty = false;     // keep the callback over its first completion

protected:
    // The bone's world position (refreshed first), or nullptr's fallback: false without it.
    bool TryGetBonePos(std::string_view boneName, Engine::Vector3& pos);
    void SetEffectSet(int effectId);
    // Takes one charge off the record or the origin set (see SpendShieldAttack).
    void SpendShield(RuntimeDataTypeEnum kind, int RoleRuntimeData::*charges);
    // Runs the value changes of a passive skill row (Passive 1) on the origin set.
    void ApplyPassiveSkill(int skillId);
    // A row's element cell; a value that is no element is None, with a warning naming the row.
    [[nodiscard]] static RoleAttrType ElementOf(int type, std::string_view table, int rowId);

    int m_Level = 1;
    int m_StarLv = 1;
    int m_AnimSetID = 0;
    const TDAnimation* m_AnimSet = nullptr;
    int m_ModelID = 0;
    const TDModelConfig* m_ModelSet = nullptr;
    const TDEffectConfig* m_EffectSet = nullptr;
    Engine::Ref<Engine::GameObject> m_ObjModel;
    Engine::Ref<Engine::SkeletonAnimation> m_Anim;
    Halvern::Run<> m_AnimCB;
    int m_CachedSkillId = 0;        // 0 before any choice, -1 after a clear
    TargetGroups m_Targets;

private:
    void DisconnectAnim();
    mutable bool m_HasWarnedBodySize = false;
};

}  // namespace Fenmark::Game
