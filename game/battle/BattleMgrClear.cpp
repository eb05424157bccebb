// What one board clear does to the fight: monsters count down, colours power heroes or fly
// at the focused monster as the player's attack, and the roles that attack are named to the
// turn loop, which waits for each of them.
#include "game/battle/BattleMgr.h"

#include "engine/effects/EffectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/RandomHelper.h"
#include "framework/res/AudioMgr.h"
#include "game/battle/EffectControl.h"
#include "game/board/ClearedBlocks.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/GameExtensions.h"
#include "game/roles/FriendBase.h"
#include "game/roles/MonsterBase.h"
#include "game/roles/PlayerBase.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleFSMCompo.h"
#include "game/tables/TDEffectConfigTable.h"

namespace Fenmark::Game {

namespace {
constexpr int kBattleEffLayer = 9;  // the rendering layer "BattleEff" of the battle scene
constexpr float kOrbEndScale = 0.5f;
const char* const kFullEnergySound = "【25】伙伴存满技能元素";
const char* const kFriendAttackSound = "【28】伙伴普攻音效";

// Does nothing when no audio manager exists, so a clear still plays out without sound.
void PlaySound(const char* name) {
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(name);
}

// Finds the colour's block list, adding an empty one the first time a colour is seen, so the map
// keeps the order of the blocks. The pointer leads into the vector and a later insert may move its
// entries, so use it at once and don't keep it.
std::vector<Engine::Vector3>* ListOf(BattleMgr::ColourMap& map, int colour) {
    for (auto& [c, blocks] : map) {
        if (c == colour) return &blocks;
    }
    map.emplace_back(colour, std::vector<Engine::Vector3>{});
    return &map.back().second;
}

// Alive, not ending and not stunned or frozen.
bool CanAct(RoleBase& role) {
    if (role.baseData()->hp() <= 0) return false;
    if (role.entityState() != EntityBase::EntityStateEnum::Active &&
        role.entityState() != EntityBase::EntityStateEnum::BeforeStart) {
        return false;
    }
    const auto* fsm = role.GetComponent<RoleFSMCompo>();
    // A role without a state component counts as idle and so can act.
    const RoleStateEnum state = fsm ? fsm->roleState() : RoleStateEnum::Idle;
    return state != RoleStateEnum::Dizzy && state != RoleStateEnum::Freeze && state != RoleStateEnum::Die;
}

// A copy of the orb effect from its pool, under the effect root at the block, or nullptr.
Engine::GameObject* TakeOrb(const std::string& effName, Engine::Vector3 from, Engine::Transform* root) {
    EffectControl* effects = EffectControl::S();
    // A missing effect control, an empty effect name and an unknown template all end the same way,
    // with no orb, and callers must handle nullptr.
    Engine::GameObject* tmpl = effects && !effName.empty() ? effects->GetEffTemplate(effName) : nullptr;
    Engine::GameObject* orb = tmpl ? Engine::EffectPool::Spawn(tmpl, root) : nullptr;
    if (!orb) return nullptr;
    // Orbs are reused, so tweens still attached to this one have to stop before it is placed, or
    // they would go on moving it.
    Engine::Tweens::Kill(orb->GetTransform(), false);
    orb->GetTransform()->SetPosition(from);
    if (root) orb->GetTransform()->SetParent(root, true);
    Halvern::CustomExtensions::SetAllLayer(*orb, kBattleEffLayer);
    // The last flight shrank the orb to kOrbEndScale, so a reused one has to be set back to full
    // size.
    orb->GetTransform()->SetLocalScale(Engine::Vector3(1.f, 1.f, 1.f));
    return orb;
}
}  // namespace

float BattleMgr::GetDmgRtio(int count) { return GameExtensions::GetDmgRtio(count); }

// Argument 0 is the cleared blocks and argument 1 the booster flag. Clears that arrive after the
// fight has ended are dropped whole, with no countdown and no attack.
void BattleMgr::OnClearSuccessEvent(int key, const Halvern::EventParam& args) {
    (void)key;
    if (args.size() < 2 || m_BattleEnd) return;
    const std::shared_ptr<const ClearedBlocks> blocks = args[0].GetShared<const ClearedBlocks>();
    const bool hasBooster = args[1].Get<bool>(false);
    AddRoleEnergy();
    int started = 0;
    if (blocks) {
        AllocateBlockPowers(*blocks, hasBooster);
        // Read only after AllocateBlockPowers has run, since the field otherwise still holds the
        // count of an earlier clear. Without blocks the local count stays 0.
        started = m_LastStartedAttacks;
    }
    // A clear that starts no attack while monsters stand would leave the board locked by its
    // own clear: nothing will report, so it unlocks now.
    if (started == 0 && !m_ActiveMonsters.empty() && !m_BattleEnd) {
        RoleEvents::Send(EventID::OnCtrlLockChange, {false});
    }
}

void BattleMgr::AddRoleEnergy() {
    // Loops over a copy, because setting energy may have effects that change the living list. The
    // check inside the loop then skips a monster that has left the fight meanwhile.
    const std::vector<std::shared_ptr<MonsterBase>> monsters = m_ActiveMonsters;
    for (const std::shared_ptr<MonsterBase>& monster : monsters) {
        if (!IsMonsterInFight(monster.get())) continue;
        RoleData* data = monster->baseData();
        data->atkLeftRound -= 1;
        data->SetEnergy(data->energy() + 1);
    }
}

void BattleMgr::AllocateBlockPowers(const ClearedBlocks& blocks, bool hasBooster) {
    // Reset before the early return, so a clear with no living monsters or no heroes reports 0
    // attacks to OnClearSuccessEvent.
    m_LastStartedAttacks = 0;
    if (m_ActiveMonsters.empty() || m_DictTypedFriends.empty()) return;
    ColourMap friendMap;
    ColourMap playerMap;
    for (const ClearedBlock& block : blocks.blocks) {
        const int colour = static_cast<int>(block.type);
        // A colour with a hero feeds that hero, and any other goes to the player. With heroes for
        // 1 and 3, blocks 1, 1, 2, 3 give friendMap {1: two, 3: one} and playerMap {2: one}. That
        // makes 3 attacks, as all player colours together count as one.
        ListOf(m_DictTypedFriends.contains(colour) ? friendMap : playerMap, colour)->push_back(block.position);
    }
    DoPowerEffectsToRole(friendMap, hasBooster);
    DoPlayerEffectsToMonster(playerMap, hasBooster);
    // Argument 0 the number of attacks, then the entity ids that owe a report.
    Halvern::EventParam started{static_cast<int>(friendMap.size()) + (playerMap.empty() ? 0 : 1)};
    // The lookup by [] adds no entry here, since friendMap only holds colours found in
    // m_DictTypedFriends.
    for (const auto& [colour, list] : friendMap) started.push_back(m_DictTypedFriends[colour]->entityID());
    if (!playerMap.empty() && m_Player) started.push_back(m_Player->entityID());
    m_LastStartedAttacks = started[0].Get<int>(0);
    // Must go out before DoRoleAttack: a hero that cannot act reports inside that call, and the
    // turn loop has to know by then whom it waits for. The player's report comes later, through a
    // delayed call.
    RoleEvents::Send(EventID::OnPlayerAttack, started);
    DoRoleAttack(friendMap, hasBooster);
    CheckCompleteClearBlockTask(friendMap, playerMap);
}

// For show only: the heroes' energy is added in DoRoleAttack and does not wait for the orbs to
// land.
void BattleMgr::DoPowerEffectsToRole(const ColourMap& friendMap, bool hasBooster) {
    (void)hasBooster;
    for (const auto& [colour, list] : friendMap) {
        const std::string effName = GameExtensions::GetPowerEffectFromType(colour);
        // A colour without an effect name loses its orbs, but its hero still gains energy and
        // attacks.
        if (effName.empty()) continue;
        const std::shared_ptr<FriendBase> hero = m_DictTypedFriends[colour];
        for (const Engine::Vector3& from : list) LaunchFriendOrb(effName, from, hero);
    }
}

void BattleMgr::LaunchFriendOrb(const std::string& effName, Engine::Vector3 from, const std::shared_ptr<FriendBase>& hero) {
    Engine::GameObject* orb = TakeOrb(effName, from, m_TrsEffectRoot.Get());
    if (!orb) return;
    // The random start spreads the orbs out. Scale and move share the delay to stay in step, and
    // the latest orb lands after 0.2 + 0.5 = 0.7 seconds, just before the heroes' shots are called
    // at 0.75.
    const float delay = Halvern::RandomHelper::Range(0.f, kOrbMaxDelay);
    Engine::Transform* trs = orb->GetTransform();
    Engine::TransformTweens::Scale(trs, kOrbEndScale, kOrbFlySeconds).SetDelay(delay);
    const Engine::Ref<Engine::GameObject> orbRef(orb);
    // The flight does not keep the hero alive. If it is gone on landing, the arrival effect is
    // skipped and the orb still goes back to its pool.
    const std::weak_ptr<FriendBase> weakHero = hero;
    Engine::TransformTweens::Move(trs, hero->GetPos(), kOrbFlySeconds)
        .SetDelay(delay)
        .SetEase(Engine::Ease::kInSine)
        .OnComplete([orbRef, weakHero] {
            if (const std::shared_ptr<FriendBase> target = weakHero.lock()) {
                const TDEffectConfig* set = target->baseData()->effectSet();
                if (EffectControl* effects = EffectControl::S(); effects && set) {
                    effects->PlayPosEffect(set->preAtkEff(), target->baseData()->GetAttackEffPos());
                }
            }
            if (Engine::GameObject* o = orbRef.Get()) Engine::EffectPool::Despawn(o);
        });
}

void BattleMgr::DoPlayerEffectsToMonster(const ColourMap& playerMap, bool hasBooster) {
    bool isAnyLaunched = false;
    for (const auto& [colour, list] : playerMap) {
        for (const Engine::Vector3& from : list) {
            if (m_ActiveMonsters.empty()) continue;
            // The target is fixed as the orb leaves: a later change of focus does not turn it.
            const std::shared_ptr<MonsterBase> target = m_FocusMonster ? m_FocusMonster : m_ActiveMonsters.front();
            // The launch stands left of the || on purpose: the other way round, the first success
            // would stop later orbs from being launched. The count passed is the size of the whole
            // colour group, so its orbs share one damage ratio.
            isAnyLaunched = LaunchPlayerOrb(colour, from, target, static_cast<int>(list.size()), hasBooster) || isAnyLaunched;
        }
    }
    if (playerMap.empty() || !m_Player) return;
    // Taken now, so that the delayed report carries the turn of this clear even if the turn has
    // moved on by then.
    const int turn = CurrentTurn();
    const std::weak_ptr<PlayerBase> player = m_Player;
    // The player reports once per clear, however many orbs flew. The longer delay of 0.7 seconds
    // matches the latest landing (0.2 + 0.5), and the shorter one applies when nothing is in the
    // air.
    CallLater(isAnyLaunched ? kPlayerActedDelay : kPlayerNoOrbActedDelay, [player, turn] {
        if (const std::shared_ptr<PlayerBase> p = player.lock()) ReportActed(p.get(), turn);
    });
}

// The damage is dealt by the orb's landing, so a block whose orb could not be taken from the pool
// deals none.
bool BattleMgr::LaunchPlayerOrb(int colour, Engine::Vector3 from, const std::shared_ptr<MonsterBase>& target, int count,
                                bool hasBooster) {
    Engine::GameObject* orb = TakeOrb(GameExtensions::GetPowerEffectFromType(colour), from, m_TrsEffectRoot.Get());
    if (!orb) return false;
    const float delay = Halvern::RandomHelper::Range(0.f, kOrbMaxDelay);
    Engine::Transform* trs = orb->GetTransform();
    Engine::TransformTweens::Scale(trs, kOrbEndScale, kOrbFlySeconds).SetDelay(delay);
    const Engine::Ref<Engine::GameObject> orbRef(orb);
    // The manager may be destroyed while the orb flies, so the landing looks it up again through
    // this reference.
    const Engine::Ref<BattleMgr> self(this);
    const std::weak_ptr<MonsterBase> weakTarget = target;
    Engine::TransformTweens::Move(trs, target->GetPos(), kOrbFlySeconds)
        .SetDelay(delay)
        .SetEase(Engine::Ease::kInSine)
        .OnComplete([orbRef, self, weakTarget, colour, count, hasBooster] {
            // Comes before the checks below, so the orb returns to its pool even when the target
            // or the manager is gone.
            if (Engine::GameObject* o = orbRef.Get()) Engine::EffectPool::Despawn(o);
            const std::shared_ptr<MonsterBase> monster = weakTarget.lock();
            BattleMgr* mgr = self.Get();
            if (!mgr || !monster || !mgr->m_Player) return;
            // Worked out on landing, so it uses the player's data at that moment, not at launch.
            std::shared_ptr<RoleDmgPac> pac = mgr->m_Player->baseData()->CalcRoleNormalDmg();
            pac->dmgType = static_cast<RoleAttrType>(colour);
            pac->hitEff = GameExtensions::GetHitEffectFromType(pac->dmgType);
            // Each orb is a hit of its own. Four blocks of one colour without a booster give four
            // hits, each scaled by GetDmgRtio(4); with a booster the damage stays unscaled.
            if (!hasBooster) pac->dmgVal *= GetDmgRtio(count);
            RoleEvents::Send(EventID::OnRoleNormalDmg,
                             {monster->entityID(), Engine::Value(pac), RoleEvents::RoleArg(mgr->m_Player.get())});
        });
    return true;
}

void BattleMgr::DoRoleAttack(const ColourMap& friendMap, bool hasBooster) {
    for (const auto& [colour, list] : friendMap) {
        const std::shared_ptr<FriendBase> hero = m_DictTypedFriends[colour];
        const int count = static_cast<int>(list.size());
        RoleData* data = hero->baseData();
        const int maxEnergy = data->buffedRTData.maxEnergy;
        // Plays only when this clear fills the bar, so it must be tested before the energy is set.
        // With a maximum of 10, going from 8 to 11 plays it, while a hero already at 10 stays
        // silent.
        if (data->energy() < maxEnergy && data->energy() + count >= maxEnergy) PlaySound(kFullEnergySound);
        data->SetEnergy(data->energy() + count);
        // Follows the energy gain, so the hero enters its attack with this clear's blocks already
        // counted.
        StartFriendAttack(hero, count, hasBooster);
        PlaySound(kFriendAttackSound);
    }
}

void BattleMgr::StartFriendAttack(const std::shared_ptr<FriendBase>& hero, int blocks, bool hasBooster) {
    const int turn = CurrentTurn();
    // A hero that cannot act owes its report at once; any other steps into its attack now and
    // shoots when EventID::OnFriendAttack names its blocks, reporting by itself.
    if (CanAct(*hero)) hero->DoBattleRound({});
    else ReportActed(hero.get(), turn);
    const std::weak_ptr<FriendBase> weakHero = hero;
    CallLater(kFriendAttackDelay, [weakHero, blocks, hasBooster] {
        if (const std::shared_ptr<FriendBase> h = weakHero.lock()) {
            RoleEvents::Send(EventID::OnFriendAttack, {h->entityID(), blocks, hasBooster});
        }
    });
}

void BattleMgr::TakeMonsterTurn(MonsterBase& monster) {
    // The monster's machine runs its turn (a stunned or frozen one ends it at once); one that
    // is dying or has left the fight has no turn to take.
    if (monster.baseData()->hp() <= 0 || monster.entityState() == EntityBase::EntityStateEnum::WaitingDestory ||
        monster.entityState() == EntityBase::EntityStateEnum::Destroyed) {
        ReportActed(&monster, CurrentTurn());
        return;
    }
    monster.DoBattleRound({});
}

// The turn is passed in, not read here, so a delayed caller can report for the turn in which it
// started. A null role sends nothing.
void BattleMgr::ReportActed(RoleBase* role, int turn) {
    if (role) RoleEvents::Send(EventID::OnRoleActed, {RoleEvents::RoleArg(role), turn});
}

// Sends one task event per colour, with its block count as the amount, whether a hero or the
// player used the blocks. Two blocks of 1, one of 3 and one of 2 give three events.
// AllocateBlockPowers returns before this call when there are no living monsters or no heroes, so
// such a clear does not count here.
void BattleMgr::CheckCompleteClearBlockTask(const ColourMap& friendMap, const ColourMap& playerMap) {
    for (const ColourMap* map : {&friendMap, &playerMap}) {
        for (const auto& [colour, list] : *map) {
            RoleEvents::Send(EventID::OnTaskTrigger, {Enum_TaskType::CheckClearBlock, static_cast<int>(list.size()),
                                                      Enum_TaskSubType::Specific, colour});
        }
    }
}

}  // namespace Fenmark::Game
