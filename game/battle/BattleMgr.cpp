/*
 * Runs a level's battle and answers the roles' questions about it. StartLevel resets the counters,
 * listens for events, installs this object as the roles' battle and makes the battle entity;
 * EndLevel undoes that. Heroes and waves come in through the two Register calls. m_Progress picks
 * the current wave in m_DictMonsters, AllocateMonsters puts that wave on the field as
 * m_ActiveMonsters, and RemoveRole takes a monster out of both. Damage, focus and round changes go
 * out as events.
 */
#include "game/battle/BattleMgr.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/core/RandomHelper.h"
#include "framework/res/AudioMgr.h"
#include "framework/res/ResLoader.h"
#include "framework/ui/UIMgr.h"
#include "game/battle/BattleBase.h"
#include "game/battle/BattleFSMCompo.h"
#include "game/battle/BattleProgressCtrller.h"
#include "game/battle/BattleState_Fighting.h"
#include "game/battle/Bullet.h"
#include "game/battle/EffectControl.h"
#include "game/battle/GameCamMgr.h"
#include "game/battle/ParticleCtrller.h"
#include "game/core/Define.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/meta/BoxBase.h"
#include "game/roles/FriendBase.h"
#include "game/roles/FriendData.h"
#include "game/roles/MonsterBase.h"
#include "game/roles/PlayerBase.h"
#include "game/roles/PlayerData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/WorldUIPanel.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDEffectConfigTable.h"
#include "game/tables/TDLevelConfigTable.h"

namespace Fenmark::Game {

namespace {
const char* const kLoaderName = "BattleMgr";
}  // namespace

void BattleMgr::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<BattleMgr>()
        .Field("trsSceneRoot", &BattleMgr::m_TrsSceneRoot)
        .Field("lstTrsFriendPos", &BattleMgr::m_LstTrsFriendPos)
        .Field("trsFriendRoot", &BattleMgr::m_TrsFriendRoot)
        .Field("trsMonsterRoot", &BattleMgr::m_TrsMonsterRoot)
        .Field("trsEffectRoot", &BattleMgr::m_TrsEffectRoot);
}

BattleMgr* BattleMgr::Find() { return Engine::Object::FindObjectOfType<BattleMgr>(); }

// The one list of level events, used both to register and to unregister, so an event added here is
// also taken off again. The listener values are built afresh on each pass from the same object and
// methods.
template <class F>
void BattleMgr::ForEachLevelListener(F&& apply) {
    using Halvern::OnEvent;
    apply(EventID::OnClearSuccess, OnEvent(this, &BattleMgr::OnClearSuccessEvent));
    apply(EventID::OnHpZero, OnEvent(this, &BattleMgr::OnHpZero));
    apply(EventID::OnGameEnd, OnEvent(this, &BattleMgr::OnGameEnd));
    apply(EventID::OnPickMonster, OnEvent(this, &BattleMgr::OnPickMonster));
    apply(EventID::OnGetNextBattleRedpack, OnEvent(this, &BattleMgr::OnGetNextBattleRedpack));
}

// --- level

void BattleMgr::StartLevel(const TDLevelConfig* levelConfig, int dungeonID) {
    // Tested before anything changes, so a refused start leaves a running level as it was.
    CHECK_OR_RETURN_VOID(levelConfig != nullptr, "BattleMgr: a level without its row cannot start");
    // Must come before the steps below: EndLevel switches to the main music, removes the listeners
    // and gives the loader back, and the rest of this method sets them up anew.
    if (m_CurBattle) EndLevel();
    PlayBGM("battle_bgm");
    m_Progress = 0;
    m_Round = 0;
    m_BattleEnd = false;
    m_Outcome = {};
    m_ActiveMonsters.clear();
    m_FocusMonster.reset();
    if (!m_IsListening) {
        // The flag keeps a second start from registering the same handlers twice, which would run
        // them twice for one event.
        ForEachLevelListener([](EventID id, const Halvern::OnEvent& l) { Halvern::EventSystem::S().Register(id, l); });
        m_IsListening = true;
    }
    Engine::Time::SetTimeScale(1.f);
    if (!m_BattleLoader) m_BattleLoader = Halvern::ResLoader::Allocate(kLoaderName);
    // Installed before the battle entity is made, because its constructor builds the cast and
    // those roles reach the battle through this object.
    RoleBattle::Install(this);

    m_LevelConfig = levelConfig;
    // The constructor has built the cast and entered Loading before this assignment takes place.
    // Until then m_CurBattle is null, so CurrentTurn answers -1 to code running inside it.
    m_CurBattle = EntityBase::New<BattleBase>(m_BattleLoader.get(), levelConfig);
    m_ProgressCtrller = GetGameObject()->GetComponentInChildren<BattleProgressCtrller>(true);
    m_dungeonID = dungeonID;
    RoleEvents::Send(EventID::OnRoundAdd, {0});
    // Levels with an id above the limit start without the stage banner. The id is passed along as
    // the number the banner shows.
    if (levelConfig->iD() <= kLevelHintMaxId) {
        if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) {
            ui->OpenTopPanel(UIID::BattleHintPanel, nullptr,
                             Halvern::EventParam{Enum_BattleHintType::HintEnter, levelConfig->iD()});
        }
    }
}

void BattleMgr::EndLevel() {
    // Sent first, while the player, the battle entity and the level row can still be reached by
    // listeners.
    RoleEvents::Send(EventID::OnLevelEnd, {});
    if (m_IsListening) {
        ForEachLevelListener([](EventID id, const Halvern::OnEvent& l) { Halvern::EventSystem::S().UnRegister(id, l); });
        m_IsListening = false;
    }
    // The entities are ended while the members still hold them, and the references are dropped
    // further down.
    if (m_Player) EntityBase::DestorySelf(m_Player.get());
    if (m_CurBattle) EntityBase::DestorySelf(m_CurBattle.get());
    if (m_BattleLoader) {
        // The resources are released after the player and the battle entity have ended, then the
        // loader goes back to the cache. StartLevel allocates one when it finds the pointer null.
        m_BattleLoader->ReleaseAllRes();
        Halvern::ResLoader::Recycle2Cache(std::move(m_BattleLoader));
    }
    m_Friends.clear();
    m_DictTypedFriends.clear();
    m_DictMonsters.clear();
    m_LevelConfig = nullptr;
    m_Player.reset();
    m_CurBattle.reset();
    // Comes after the entities have ended, so calls they make into the battle on their way out
    // still find it.
    RoleBattle::Uninstall(this);
    PlayBGM("main_bgm");
}

void BattleMgr::OnDestroy() {
    // A scene left without its clean-up still takes the battle off the roles.
    if (m_IsListening) {
        ForEachLevelListener([](EventID id, const Halvern::OnEvent& l) { Halvern::EventSystem::S().UnRegister(id, l); });
        m_IsListening = false;
    }
    // Repeated here for a scene that is torn down without EndLevel.
    RoleBattle::Uninstall(this);
    if (m_BattleLoader) Halvern::ResLoader::Recycle2Cache(std::move(m_BattleLoader));
}

void BattleMgr::PlayBGM(const std::string& name) {
    Halvern::AudioMgr* audio = Halvern::AudioMgr::S();
    if (!audio) return;
    audio->SetVolume(audio->PlayBg(name, true), 1.f);
}

void BattleMgr::CallLater(float seconds, std::function<void()> call) {
    Halvern::CustomExtensions::CallWithDelay(*this, std::move(call), seconds);
}

// --- cast

void BattleMgr::RegisterBattleFriends(std::vector<std::shared_ptr<FriendBase>> friends) {
    m_Friends = std::move(friends);
    int hpSum = 0;
    m_DictTypedFriends.clear();
    for (const std::shared_ptr<FriendBase>& hero : m_Friends) {
        // The player's hit points are the sum over the heroes: 100, 150 and 200 make a player with
        // 450.
        hpSum += hero->baseData()->originRTData.hp;
        // Two heroes of the same element share one entry, which the later one takes; both stay in
        // m_Friends.
        m_DictTypedFriends[static_cast<int>(hero->baseData()->attrType)] = hero;
    }
    const GameData* data = PlayerInfoMgr::data();
    // Without loaded save data the player is made with a null configuration.
    m_Player = EntityBase::New<PlayerBase>(data ? data->playerData.GetConf() : nullptr, hpSum);
    const float ratio = m_Player->baseData()->originRTData.bufatkRatio;
    EffectControl* effects = EffectControl::S();
    for (const std::shared_ptr<FriendBase>& hero : m_Friends) {
        // Needs a second loop, since the ratio comes from the player, who can be made only after
        // the first loop has summed the hit points.
        hero->friendData()->SetTmpAddAtkbyRatio(ratio);
        const TDEffectConfig* set = hero->baseData()->effectSet();
        if (effects && set) effects->GenEffWithPool(set->preAtkEff(), 3);
    }
    // Listeners receive a copy of the map, so changing it leaves m_DictTypedFriends alone; the
    // heroes in it are the same objects.
    std::map<int, std::shared_ptr<FriendBase>> byElement = m_DictTypedFriends;
    RoleEvents::Send(EventID::OnBattleFriendLoaded, {Engine::Value(std::make_shared<decltype(byElement)>(std::move(byElement)))});
}

// The keys are wave numbers counted from 0, since lookups use m_Progress, which StartLevel sets to
// 0.
void BattleMgr::RegisterBattleMonsters(WaveTable monsters) { m_DictMonsters = std::move(monsters); }

void BattleMgr::AllocateFriends() {
    for (const std::shared_ptr<FriendBase>& hero : m_Friends) {
        // The element's number is the index into the scene's list of positions, so that list must
        // follow the order of the enum. A hero whose index has no position stays where it is.
        const auto element = static_cast<std::size_t>(hero->baseData()->attrType);
        if (element < m_LstTrsFriendPos.size() && m_LstTrsFriendPos[element]) {
            hero->SetPos(m_LstTrsFriendPos[element]->GetPosition());
        }
    }
}

void BattleMgr::AllocateMonsters() {
    const auto wave = m_DictMonsters.find(m_Progress);
    // Leaves before the clear below, so a missing wave keeps the active list unchanged.
    if (wave == m_DictMonsters.end()) return;
    m_ActiveMonsters.clear();
    // Counts slots, empty ones included, so the layout follows the wave's original size.
    const int size = static_cast<int>(wave->second.size());
    const auto poses = size == 1 ? std::vector<Engine::Vector3>(Define::MONSTER_1_POSES.begin(), Define::MONSTER_1_POSES.end())
                       : size == 2 ? std::vector<Engine::Vector3>(Define::MONSTER_2_POSES.begin(), Define::MONSTER_2_POSES.end())
                                   : std::vector<Engine::Vector3>(Define::MONSTER_3_POSES.begin(), Define::MONSTER_3_POSES.end());
    m_LstMonsterPos = poses;
    const Engine::Vector3 origin = m_TrsMonsterRoot ? m_TrsMonsterRoot->GetPosition() : Engine::Vector3();
    // Stops at the shorter of wave and layout; a monster beyond the last position is neither shown
    // nor made active.
    for (std::size_t i = 0; i < wave->second.size() && i < m_LstMonsterPos.size(); ++i) {
        const std::shared_ptr<MonsterBase>& monster = wave->second[i];
        // An empty slot still uses up its position, so the others keep their places.
        if (!monster) continue;
        const Engine::Vector3 target = origin + m_LstMonsterPos[i];
        // The monster starts 5 units above its place and drops onto it: with the root at y = 1 and
        // a layout height of 0 it falls from 6 to 1.
        monster->SetPos(target + Engine::Vector3(0.f, 5.f, 0.f));
        monster->SetBodyShow(true);
        monster->Drop(target);
        m_ActiveMonsters.push_back(monster);
    }
}

void BattleMgr::ToNextBattle() {
    // The timer receives the wave's index and the event its number counted from 1: at m_Progress 0
    // they get 0 and 1. The wave itself is not advanced here.
    if (BattleProgressCtrller* progress = m_ProgressCtrller.Get()) progress->DoProgress(m_Progress);
    RoleEvents::Send(EventID::OnBattleProgressing, {m_Progress + 1});
}

// Counts on wave keys running from 0 without gaps. With three waves, index 1 gives 2 >= 3, false,
// and index 2 gives 3 >= 3, true. An empty table also answers true.
bool BattleMgr::IsLastProgress() const { return m_Progress + 1 >= static_cast<int>(m_DictMonsters.size()); }

// --- IRoleBattle

std::shared_ptr<RoleBase> BattleMgr::GetPlayer() { return m_Player; }

IRoleBattle::RoleList BattleMgr::GetAllFriends() { return {m_Friends.begin(), m_Friends.end()}; }

// The list is a copy, so a caller can walk it while RemoveRole shrinks m_ActiveMonsters. It is not
// filtered by hit points: a monster at 0 stays in it until removed.
IRoleBattle::RoleList BattleMgr::GetCurProgressAliveMonsters() { return {m_ActiveMonsters.begin(), m_ActiveMonsters.end()}; }

std::shared_ptr<RoleBase> BattleMgr::focusingMonster() { return m_FocusMonster; }

std::shared_ptr<RoleBase> BattleMgr::GetRanFriend() {
    if (m_Friends.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: with three heroes, Range(0, 3) has to give 0, 1
    // or 2.
    return m_Friends[static_cast<std::size_t>(Halvern::RandomHelper::Range(0, static_cast<int>(m_Friends.size())))];
}

void BattleMgr::RemoveRole(RoleBase* role) {
    auto* monster = dynamic_cast<MonsterBase*>(role);
    if (!monster) return;
    if (const auto wave = m_DictMonsters.find(m_Progress); wave != m_DictMonsters.end()) {
        for (std::shared_ptr<MonsterBase>& slot : wave->second) {
            if (slot.get() == monster) {
                // The slot is emptied and not erased, so the remaining monsters keep the indices
                // that GetCurProgressPosMonstrer is asked with.
                slot.reset();
                break;
            }
        }
    }
    // The references dropped here and above may be the last ones, so from now on the pointer is
    // compared but not followed.
    std::erase_if(m_ActiveMonsters, [monster](const std::shared_ptr<MonsterBase>& m) { return m.get() == monster; });
    // The focus only ever names a monster in the fight.
    if (m_FocusMonster.get() == monster) SetFocusingMonster(nullptr);
}

Engine::GameObject* BattleMgr::PlayPosEffect(std::string_view effName, Engine::Vector3 pos) {
    EffectControl* effects = EffectControl::S();
    ParticleCtrller* effect = effects ? effects->PlayPosEffect(effName, pos) : nullptr;
    return effect ? effect->GetGameObject() : nullptr;
}

void BattleMgr::PreLoadWithPool(std::string_view effName) {
    if (EffectControl* effects = EffectControl::S()) effects->PreLoadWithPool(effName, 0);
}

void BattleMgr::SetEffectEndless(Engine::GameObject* effect) {
    if (ParticleCtrller* ctrl = effect ? effect->GetComponent<ParticleCtrller>() : nullptr) ctrl->SetMaxTimeUseless(false);
}

void BattleMgr::SetEffectLayers(Engine::GameObject* effect, int layer) {
    if (ParticleCtrller* ctrl = effect ? effect->GetComponent<ParticleCtrller>() : nullptr) ctrl->SetAllLayers(layer);
}

void BattleMgr::EndEffect(Engine::GameObject* effect) {
    // An effect hung on a role goes back under the effect root first, so it fades out and
    // returns to its pool even when the role's model goes this frame.
    EffectControl* effects = EffectControl::S();
    if (effect && effects && effects->effRoot()) effect->GetTransform()->SetParent(effects->effRoot()->GetTransform(), true);
    if (ParticleCtrller* ctrl = effect ? effect->GetComponent<ParticleCtrller>() : nullptr) ctrl->ResetMaxTimeUseful(-1.f);
}

void BattleMgr::ShakeCamera(float magnitude, float roughness, float fadeTime) {
    // The singleton is asked for only after a camera rig has been found in the scene; without a
    // rig nothing shakes.
    if (GameCamMgr* cam = Engine::Object::FindObjectOfType<GameCamMgr>() ? GameCamMgr::S() : nullptr) cam->ShakeExtraOnce(magnitude, roughness, fadeTime);
}

bool BattleMgr::FlyBullet(std::string_view effName, float speed, Engine::Vector3 start, Engine::Vector3 end, bool isParabola,
                          float parabolaHeight, std::shared_ptr<RoleBase> target, ReachCall onReach) {
    EffectControl* effects = EffectControl::S();
    Bullet* bullet = effects ? effects->PlayBulletEff(effName, speed, start, end, isParabola, parabolaHeight) : nullptr;
    // False tells the caller that no bullet flies and that onReach will not be called for it.
    if (!bullet) return false;
    // The wrapper lets a caller pass an empty onReach; the check inside keeps it from being
    // called.
    bullet->SetTarget(std::move(target), Bullet::ReachCallback([call = std::move(onReach)](Engine::Vector3 pos,
                                                                                           std::shared_ptr<RoleBase> role) {
                          if (call) call(pos, std::move(role));
                      }));
    return true;
}

// --- cast queries

const std::vector<std::shared_ptr<MonsterBase>>* BattleMgr::GetCurProgressMonsters() const {
    const auto wave = m_DictMonsters.find(m_Progress);
    // Points into the wave table, so it must not be kept past a new RegisterBattleMonsters or
    // EndLevel. Slots of removed monsters are null.
    return wave == m_DictMonsters.end() ? nullptr : &wave->second;
}

std::shared_ptr<MonsterBase> BattleMgr::GetCurProgressPosMonstrer(int index) const {
    const auto* wave = GetCurProgressMonsters();
    // Null stands for a missing wave, an index out of range and, through the slot itself, a
    // monster already removed.
    if (!wave || index < 0 || index >= static_cast<int>(wave->size())) return nullptr;
    return (*wave)[static_cast<std::size_t>(index)];
}

void BattleMgr::SetFocusingMonster(std::shared_ptr<MonsterBase> monster) {
    m_FocusMonster = std::move(monster);
    // The marker is moved only when the world UI is this panel; the focus and the event below do
    // not depend on it.
    if (auto* panel = dynamic_cast<WorldUIPanel*>(RoleWorldUI::Get())) {
        if (m_FocusMonster) panel->SetFocusPos(m_FocusMonster->baseData()->GetBodyCenter());
        else panel->HideFocus();
    }
    // Also sent when the focus is cleared, with a null role as its argument.
    RoleEvents::Send(EventID::OnFocusMonster, {RoleEvents::RoleArg(m_FocusMonster.get())});
}

bool BattleMgr::IsMonsterInFight(const MonsterBase* monster) const {
    // A monster at 0 hit points counts as out of the fight even before RemoveRole has taken it off
    // the list. The pointer is followed before the list is searched, so the caller must keep the
    // monster alive, as the snapshot loops do.
    if (!monster || monster->baseData()->hp() <= 0) return false;
    return std::any_of(m_ActiveMonsters.begin(), m_ActiveMonsters.end(),
                       [monster](const std::shared_ptr<MonsterBase>& m) { return m.get() == monster; });
}

// --- wave and round

void BattleMgr::SetRound(int value) {
    // Stored before the events go out. The player hears of the new round first, then the heroes,
    // then the monsters, and the general round event follows with the same number.
    m_Round = value;
    // Buff ticks may end a role (or, through its death, others): each one is asked about
    // on a snapshot and passed over once it is out of the fight.
    if (m_Player) RoleEvents::SendForEntity(EventID::OnBattleNewRound, m_Player->entityID());
    const std::vector<std::shared_ptr<FriendBase>> heroes = m_Friends;
    for (const std::shared_ptr<FriendBase>& hero : heroes) RoleEvents::SendForEntity(EventID::OnBattleNewRound, hero->entityID());
    // Taken after the player and the heroes have had their turn, so monsters removed by those
    // ticks are not in it.
    const std::vector<std::shared_ptr<MonsterBase>> monsters = m_ActiveMonsters;
    for (const std::shared_ptr<MonsterBase>& monster : monsters) {
        if (IsMonsterInFight(monster.get())) RoleEvents::SendForEntity(EventID::OnBattleNewRound, monster->entityID());
    }
    RoleEvents::Send(EventID::OnRoundAdd, {m_Round});
}

int BattleMgr::CurrentTurn() const {
    const BattleFSMCompo* fsm = m_CurBattle ? m_CurBattle->fsm() : nullptr;
    // The turn is read from the fighting state whether or not that state is current; -1 means
    // there is no battle or no such state.
    return fsm && fsm->fighting() ? fsm->fighting()->turn() : -1;
}

// --- monster skills and deaths

bool BattleMgr::CostPlayerSkillShield() {
    // A missing or dead player has no charge to spend, and no shield event is sent.
    if (!m_Player || m_Player->baseData()->hp() <= 0) return false;
    // Either way the shield display hears of it once: a spent charge announces itself.
    if (m_Player->baseData()->buffedRTData.shieldSkill > 0) {
        // True tells the caller that a charge was spent on the skill.
        m_Player->baseData()->SpendShieldSkill();
        return true;
    }
    RoleEvents::SendShieldAdd("skill", m_Player.get());
    return false;
}

void BattleMgr::HandleRoleDeathExpolde(RoleBase* role) {
    auto* monster = dynamic_cast<MonsterBase*>(role);
    if (!monster) return;
    if (EffectControl* effects = EffectControl::S()) effects->PlayPosEffect("CurseExplosion", monster->baseData()->GetBodyCenter());
    // Read once before the blast, and not divided: a value of 50 with three monsters in the fight
    // sends 50 to each.
    const int value = monster->baseData()->buffedRTData.deathExplodeValue;
    const std::vector<std::shared_ptr<MonsterBase>> targets = m_ActiveMonsters;
    for (const std::shared_ptr<MonsterBase>& target : targets) {
        // One blast may end a monster whose own explosion reaches the rest: each is asked
        // about on the snapshot.
        if (!IsMonsterInFight(target.get())) continue;
        // A new packet for each target, so a handler that changes or keeps one does not affect the
        // next.
        auto pac = std::make_shared<RoleDmgPac>();
        pac->srcRoleId = monster->entityID();
        pac->dmgVal = static_cast<float>(value);
        pac->dmgType = RoleAttrType::None;
        pac->shakeCam = true;
        RoleEvents::Send(EventID::OnRoleNormalDmg, {target->entityID(), Engine::Value(pac), RoleEvents::RoleArg(monster)});
    }
}

// --- other events

void BattleMgr::OnPickMonster(int key, const Halvern::EventParam& args) {
    (void)key;
    if (args.empty()) return;
    // The event carries a handle to the picked object, which reads as null once that object has
    // been destroyed.
    const auto ref = args[0].GetShared<Engine::Ref<Engine::GameObject>>();
    Engine::GameObject* picked = ref ? ref->Get() : nullptr;
    if (!picked) return;
    // Picking the focused monster a second time takes the focus off.
    if (m_FocusMonster && m_FocusMonster->baseData()->objModel() == picked) {
        SetFocusingMonster(nullptr);
        return;
    }
    for (const std::shared_ptr<MonsterBase>& monster : m_ActiveMonsters) {
        if (monster->baseData()->objModel() == picked) {
            SetFocusingMonster(monster);
            // Leaves the loop at once, because listeners of the focus event may change the list
            // being walked.
            return;
        }
    }
}

void BattleMgr::OnGetNextBattleRedpack(int key, const Halvern::EventParam& args) {
    (void)key;
    (void)args;
    // Levels whose row grants no red pack ignore the event.
    if (!m_LevelConfig || !m_LevelConfig->redpack() || !m_BattleLoader) return;
    // Loaded through the battle's loader, so EndLevel releases it with the level's other
    // resources. The cast gives null both for a failed load and for an asset that is not a
    // template.
    const auto tmpl = std::dynamic_pointer_cast<const Engine::Template>(m_BattleLoader->LoadSync("Resources/CoinBox"));
    CHECK_OR_RETURN_VOID(tmpl != nullptr, "BattleMgr: the coin box did not load");
    Engine::GameObject* box = Engine::Instantiate(*tmpl);
    if (!box) return;
    // The box takes just its height from the monster root; x and z are fixed.
    const float y = m_TrsMonsterRoot ? m_TrsMonsterRoot->GetPosition().y : 0.f;
    box->GetTransform()->SetPosition(Engine::Vector3(0.2f, y, -1.f));
    if (BoxBase* coinBox = box->GetComponent<BoxBase>()) {
        coinBox->ShowBox(m_LevelConfig->iD(), m_LevelConfig->redpackCoin());
    } else {
        LOG_E("BattleMgr: the coin box has no BoxBase; it never opens");
    }
}

}  // namespace Fenmark::Game
