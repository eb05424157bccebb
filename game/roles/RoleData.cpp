/*
 * Holds a role's running values, set-up rows and model access. originRTData is the base set, which
 * passive skills write to; buffedRTData is the live set that damage and ratios read, and
 * ResetBuffData rebuilds it from the base. The model arrives through SetObjModel, and its skeleton
 * is looked up and hooked at the first animBody call. Bounds, bone and effect positions go through
 * that lookup, and the end of a body animation runs the stored callback. A missing owner is
 * reported as entity id -1.
 */
#include "game/roles/RoleData.h"

#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/RandomHelper.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleDataHandleAnalyzer.h"
#include "game/roles/RoleDataHandler.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleEvents.h"
#include "game/tables/TDAnimationTable.h"
#include "game/tables/TDEffectConfigTable.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDSkillConfigTable.h"

#include <algorithm>
#include <cmath>

namespace Fenmark::Game {

using Engine::Vector3;

namespace {
constexpr int kFallbackRowId = 1;   // the animation or model row used for an id without one
constexpr int kMinBodySize = 1;
constexpr int kMaxBodySize = 4;
}  // namespace

RoleData::RoleData(RoleBase* role) : EntityData(role) {}

RoleData::~RoleData() { DisconnectAnim(); }

// The cast holds because the constructor accepts only a RoleBase.
RoleBase* RoleData::owner() const { return static_cast<RoleBase*>(m_Owner); }

void RoleData::CleanData() {
    CleanSkillCache();
    DisconnectAnim();
    m_AnimCB = nullptr;
    EntityData::CleanData();
}

// --- hit points, mana, energy

void RoleData::SetHp(int value) {
    buffedRTData.hp = value;
    // Any call with 0 or less sends OnHpZero, even when the role already had no hit points.
    if (value <= 0) {
        RoleEvents::SendForEntity(EventID::OnHpZero, owner() ? owner()->entityID() : -1);
        buffedRTData.hp = 0;
    } else {
        buffedRTData.hp = std::min(value, buffedRTData.maxHp);
    }
}

// The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when its
// bounds are reversed. No event is sent here, unlike in SetEnergy.
void RoleData::SetMp(int value) { buffedRTData.mp = std::clamp(value, 0, std::max(0, buffedRTData.maxMp)); }

void RoleData::SetEnergy(int value) {
    buffedRTData.energy = std::clamp(value, 0, std::max(0, buffedRTData.maxEnergy));
    RoleEvents::SendForEntity(EventID::OnRoleInfoUpdate, owner() ? owner()->entityID() : -1);
}

float RoleData::HpRatio() const {
    // Avoids a division by zero while no maximum is set.
    if (buffedRTData.maxHp <= 0) return 0.f;
    return static_cast<float>(buffedRTData.hp) / static_cast<float>(buffedRTData.maxHp);
}

float RoleData::EnergyRatio() const {
    if (buffedRTData.maxEnergy <= 0) return 0.f;
    return static_cast<float>(buffedRTData.energy) / static_cast<float>(buffedRTData.maxEnergy);
}

// --- attack

int RoleData::GetRealtimeAtk() const {
    // The rate covers the temporary attack too, and the fraction is cut off: rate 1.5 with 100 +
    // 10 gives 165.
    return static_cast<int>(buffedRTData.normalDmgRate * static_cast<float>(buffedRTData.atk + tmpAddAtk));
}

std::shared_ptr<RoleDmgPac> RoleData::CalcRoleNormalDmg() const {
    const int atk = GetRealtimeAtk();
    const int roll = Halvern::RandomHelper::Range(0, 100);
    auto pac = std::make_shared<RoleDmgPac>();
    // Damage is carried as a negative number. Attack 200 gives -200, and a critical hit with
    // critDmgRate 150 makes it -300, so the sign survives the multiplication.
    pac->dmgVal = -static_cast<float>(atk);
    if (roll < buffedRTData.critRate) {
        pac->dmgVal = static_cast<float>(buffedRTData.critDmgRate) / 100.f * pac->dmgVal;
        pac->isCrit = true;
    }
    pac->srcRoleId = owner() ? owner()->entityID() : -1;
    pac->dmgType = attrType;
    if (m_EffectSet) pac->hitEff = std::string(m_EffectSet->atkHitEffect());
    pac->shakeCam = false;
    return pac;
}

int RoleData::GetAtkRecorvery(int targetMaxHp) const {
    if (buffedRTData.atkRecover <= 0.f) return 0;
    // A positive rate gives back at least 1: 0.05 of 10 hit points would be cut to 0. A rate of 0
    // or less has already returned 0.
    return std::max(1, static_cast<int>(buffedRTData.atkRecover * static_cast<float>(targetMaxHp)));
}

int RoleData::GetRoleAttrIsPromotion(RoleAttrType attackerType) const {
    // The sign is seen from this role: Water gives -1 against Wood and 1 against Fire. Water, Wood
    // and Fire form a circle, so swapping the two sides flips the sign. Holy and Dark give -1 both
    // ways, and every other pair gives 0.
    switch (attrType) {
        case RoleAttrType::Water:
            if (attackerType == RoleAttrType::Wood) return -1;
            if (attackerType == RoleAttrType::Fire) return 1;
            return 0;
        case RoleAttrType::Wood:
            if (attackerType == RoleAttrType::Fire) return -1;
            if (attackerType == RoleAttrType::Water) return 1;
            return 0;
        case RoleAttrType::Holy: return attackerType == RoleAttrType::Dark ? -1 : 0;
        case RoleAttrType::Dark: return attackerType == RoleAttrType::Holy ? -1 : 0;
        case RoleAttrType::Fire:
            if (attackerType == RoleAttrType::Water) return -1;
            if (attackerType == RoleAttrType::Wood) return 1;
            return 0;
        case RoleAttrType::None: return 0;
    }
    return 0;
}

// --- running values

void RoleData::ResetBuffData() {
    // The current hit points, mana and energy are kept aside because the clone would overwrite
    // them with those of the base set. Everything else the buffs changed is dropped and has to be
    // applied again.
    const int hp = buffedRTData.hp;
    const int mp = buffedRTData.mp;
    const int energy = buffedRTData.energy;
    buffedRTData = originRTData.CloneValue();
    buffedRTData.hp = hp;
    buffedRTData.mp = mp;
    buffedRTData.energy = energy;
    // Sent after the values are in place, because the clone also replaces the shield charges.
    RoleEvents::SendShieldAdd("atk", owner());
    RoleEvents::SendShieldAdd("skill", owner());
}

void RoleData::InitFromConf() { tmpAddAtk = 0; }

void RoleData::SpendShieldAttack() {
    SpendShield(RuntimeDataTypeEnum::ShieldAttack, &RoleRuntimeData::shieldAttack);
    buffedRTData.AddShieldAttack(owner(), -1);
}

void RoleData::SpendShieldSkill() {
    SpendShield(RuntimeDataTypeEnum::ShieldSkill, &RoleRuntimeData::shieldSkill);
    buffedRTData.AddShieldSkill(owner(), -1);
}

void RoleData::SpendShield(RuntimeDataTypeEnum kind, int RoleRuntimeData::*charges) {
    // The charge goes from where it came: the shield buff's record while it has any (a
    // recomputation reapplies the record), else the passive skill's origin set.
    const auto it = dictRoleBuffUntick.find(static_cast<int>(kind));
    // With 2 charges on the record and 1 in the base set, the first two spendings empty the record
    // and the third takes the base charge. A record at 0 may stay in the table without blocking
    // that.
    if (it != dictRoleBuffUntick.end() && it->second && it->second->dataVal > 0) {
        --it->second->dataVal;
    } else if (originRTData.*charges > 0) {
        --(originRTData.*charges);
    }
}

// --- skill cache

void RoleData::SetSkillCache(int skillId, TargetGroups targets) {
    // Runs before the new targets are stored. A group that the old cache still shares with the new
    // targets would be emptied as well, so pass fresh groups.
    CleanSkillCache();
    m_CachedSkillId = skillId;
    m_Targets = std::move(targets);
}

void RoleData::CleanSkillCache() {
    m_CachedSkillId = -1;
    for (const auto& group : m_Targets) {
        // Groups are emptied through their pointers, so another holder of the same group sees it
        // empty too.
        if (group) group->clear();
    }
    m_Targets.clear();
}

// --- set-up rows

void RoleData::SetAnimSetID(int id) {
    m_AnimSetID = id;
    m_AnimSet = TDAnimationTable::GetData(id);
    // Row 1 is not looked up a second time when it is the one that was just missing.
    if (!m_AnimSet && id != kFallbackRowId) m_AnimSet = TDAnimationTable::GetData(kFallbackRowId);
}

void RoleData::SetModelID(int id) {
    m_ModelID = id;
    m_ModelSet = TDModelConfigTable::GetData(id);
    if (!m_ModelSet && id != kFallbackRowId) m_ModelSet = TDModelConfigTable::GetData(kFallbackRowId);
    // The new row may warn once about its own body size.
    m_HasWarnedBodySize = false;
}

// There is no fallback row here; without an effect set, CalcRoleNormalDmg leaves the hit effect
// unset.
void RoleData::SetEffectSet(int effectId) { m_EffectSet = TDEffectConfigTable::Find(effectId); }

void RoleData::ApplyPassiveSkill(int skillId) {
    if (skillId <= 0) return;
    const TDSkillConfig* skill = TDSkillConfigTable::GetData(skillId);
    if (!skill || skill->passive() != 1) return;
    for (std::size_t i = 0; i < skill->lstHandlers().size(); ++i) {
        std::unique_ptr<RoleDataHandler> handler =
            RoleDataHandleAnalyzer::AnalysisData(static_cast<int>(i), owner(), *skill);
        // Written to the base set so that the result survives ResetBuffData; the live set takes it
        // over at the next reset.
        if (handler) handler->HandleData(owner(), originRTData);
    }
}

RoleAttrType RoleData::ElementOf(int type, std::string_view table, int rowId) {
    // The range test relies on Water being the lowest element and None the highest, with no gaps
    // between. A type of 7 is logged and becomes None.
    if (type >= static_cast<int>(RoleAttrType::Water) && type <= static_cast<int>(RoleAttrType::None)) {
        return static_cast<RoleAttrType>(type);
    }
    LOG_W("{0} {1}: element {2} is none of 0..5, None is used", table, rowId, type);
    return RoleAttrType::None;
}

int RoleData::GetBodySize() const {
    const int size = m_ModelSet ? m_ModelSet->bodySize() : kMinBodySize;
    const int clamped = std::clamp(size, kMinBodySize, kMaxBodySize);
    // Warns once per SetModelID, as this getter may be called often: a size of 6 is logged the
    // first time and gives 4 each time.
    if (clamped != size && !m_HasWarnedBodySize) {
        m_HasWarnedBodySize = true;
        LOG_W("ModelConfig {0}: BodySize {1} is outside 1..4, {2} is used", m_ModelSet ? m_ModelSet->iD() : 0, size,
              clamped);
    }
    return clamped;
}

std::string RoleData::GetBaseModelRes() const { return m_ModelSet ? std::string(m_ModelSet->modelRes()) : std::string(); }

float RoleData::GetDefaultScale() const { return m_ModelSet ? m_ModelSet->defaultScale() : 1.f; }

// --- model

void RoleData::SetObjModel(Engine::GameObject* model) {
    // Must come before the switch, else animBody would go on returning the old model's skeleton
    // and its completions would still arrive here.
    DisconnectAnim();
    m_ObjModel = model;
}

Engine::Transform* RoleData::trsModel() const {
    Engine::GameObject* model = m_ObjModel.Get();
    return model ? model->GetTransform() : nullptr;
}

Engine::SkeletonAnimation* RoleData::animBody() {
    // The handler is added only when a skeleton is newly found, so repeated calls don't hook it
    // twice. Until the first successful call, no completion reaches OnAnimComplete.
    if (Engine::SkeletonAnimation* known = m_Anim.Get()) return known;
    Engine::GameObject* model = m_ObjModel.Get();
    if (!model) return nullptr;
    // Hidden models (a wave not yet dropped in) still have their skeleton.
    Engine::SkeletonAnimation* found = model->GetComponentInChildren<Engine::SkeletonAnimation>(true);
    if (found) {
        m_Anim = found;
        found->OnComplete.Add(this, &RoleData::OnAnimComplete);
    }
    return found;
}

void RoleData::DisconnectAnim() {
    // Also called by the destructor, since the skeleton can outlive this object and would then
    // call into freed memory.
    if (Engine::SkeletonAnimation* anim = m_Anim.Get()) anim->OnComplete.Remove(this, &RoleData::OnAnimComplete);
    m_Anim.Reset();
}

Vector3 RoleData::GetBoundsSize() {
    Engine::SkeletonAnimation* anim = animBody();
    return anim ? anim->GetBounds().size : Vector3::Zero();
}

int RoleData::GetSortingOrder() {
    Engine::SkeletonAnimation* anim = animBody();
    Engine::MeshRenderer* renderer = anim ? anim->GetMeshRenderer() : nullptr;
    return renderer ? renderer->GetSortingOrder() : 0;
}

const Engine::SkeletonAnimationClip* RoleData::GetBodyAnimData(std::string_view animName) {
    Engine::SkeletonAnimation* anim = animBody();
    return anim ? anim->FindAnimation(animName) : nullptr;
}

void RoleData::AddEffect(std::string_view effname, Vector3 position) {
    IRoleBattle* battle = RoleBattle::Get();
    Engine::Transform* model = trsModel();
    if (!battle || !model) return;
    Engine::GameObject* effect = battle->PlayPosEffect(effname, model->GetPosition());
    if (!effect) return;
    effect->GetTransform()->SetParent(model, true);
    // Set after the parenting, because the given position is an offset in the model's space.
    effect->GetTransform()->SetLocalPosition(position);
    battle->SetEffectEndless(effect);
}

// --- anchors

bool RoleData::TryGetBonePos(std::string_view boneName, Vector3& pos) {
    if (boneName.empty()) return false;
    Engine::SkeletonAnimation* anim = animBody();
    if (!anim) return false;
    // On failure pos is left untouched; callers fill it with the model's position beforehand and
    // use that as the fallback.
    Engine::Transform* bone = anim->FindBone(boneName);
    if (!bone) return false;
    // Brings the bones up to the current pose before one is read.
    anim->UpdateWorldTransform();
    pos = bone->GetPosition();
    return true;
}

Vector3 RoleData::GetAttackEffPos(std::string_view boneName) {
    Engine::Transform* model = trsModel();
    if (!model) return Vector3::Zero();
    Vector3 pos = model->GetPosition();
    if (!boneName.empty()) {
        // A named bone that isn't found gives the model's position, not the attack bone of the
        // model row; that one serves only an empty name.
        if (animBody()) TryGetBonePos(boneName, pos);
        return pos;
    }
    if (m_ModelSet) TryGetBonePos(m_ModelSet->attackPos(), pos);
    return pos;
}

Vector3 RoleData::GetRoleEffPos(std::string_view name) {
    if (name == "attack") return GetAttackEffPos();
    if (name == "head") return GetHeadPos();
    if (name == "body") return GetBodyCenter();
    if (name == "feet") return GetFeetPos();
    if (name == "hit") return GetHitPos();
    if (name == "global") return GetTotalHitPos();
    // Unknown names end at the feet.
    return GetFeetPos();
}

Vector3 RoleData::GetHitPos() {
    Engine::Transform* model = trsModel();
    if (!model) return Vector3::Zero();
    Vector3 pos = model->GetPosition();
    // Without a hurt bone the spread below is applied around the model's position.
    if (m_ModelSet) TryGetBonePos(m_ModelSet->hurtPos(), pos);
    // Hits spread over the body: the height is drawn first.
    pos.y += Halvern::RandomHelper::Range(-0.35f, 0.35f);
    pos.x += Halvern::RandomHelper::Range(-0.2f, 0.2f);
    return pos;
}

Vector3 RoleData::GetTotalHitPos() {
    Engine::Transform* model = trsModel();
    return model ? model->GetPosition() : Vector3::Zero();
}

Vector3 RoleData::GetHeadPos() {
    Engine::Transform* model = trsModel();
    if (!model || !animBody()) return Vector3::Zero();
    // Takes the model's origin as the feet: at y 1 with bounds 2.4 high, the head is at 3.4 and
    // the body centre at 2.2. Without a skeleton both give zero, while the feet still follow the
    // model.
    return model->GetPosition() + Vector3(0.f, GetBoundsSize().y, 0.f);
}

Vector3 RoleData::GetFeetPos() {
    Engine::Transform* model = trsModel();
    return model ? model->GetPosition() : Vector3::Zero();
}

Vector3 RoleData::GetBodyCenter() {
    Engine::Transform* model = trsModel();
    if (!model || !animBody()) return Vector3::Zero();
    return model->GetPosition() + Vector3(0.f, GetBoundsSize().y * 0.5f, 0.f);
}

// --- body animation callback

void RoleData::OnAnimComplete(Engine::SkeletonAnimation::Entry entry) {
    (void)entry;
    // The entry is not looked at, so whichever animation completes first uses up the callback.
    if (m_AnimCB.IsEmpty()) return;
    // A copy runs: the callback may store the next one while it runs.
    const Halvern::Run<> callback = m_AnimCB;
    callback();
    // A callback runs once. One that stores a successor must also set isAnimCBDirty, or the
    // successor is cleared here before it ever runs.
    if (isAnimCBDirty) {
        isAnimCBDirty = false;
    } else {
        m_AnimCB = nullptr;
    }
}

}  // namespace Fenmark::Game
