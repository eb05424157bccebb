/*
 * Builds and tears down what a fight puts on the scene. InitComponent creates the scene model, the
 * heroes and the monsters; each role goes both into m_LstRoles, from which OnDestory ends it, and
 * into a list handed to the battle manager, which runs the fight with it. Start then announces the
 * battle as loaded, the signal BattleState_Loading waits for, and begins to follow the player's
 * shields. From there on the shield events alone drive the two lasting effects kept in
 * m_GlobleEffs.
 */
#include "game/battle/BattleRenderCompo.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/res/InternalRes.h"
#include "framework/res/ResLoader.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/EffectControl.h"
#include "game/battle/ParticleCtrller.h"
#include "game/core/EventID.h"
#include "game/roles/FriendBase.h"
#include "game/roles/MonsterBase.h"
#include "game/roles/PlayerBase.h"
#include "game/roles/RoleEvents.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDLevelConfigTable.h"
#include "game/tables/TDMonsterConfigTable.h"
#include "game/tables/TDSceneBGConfigTable.h"

namespace Fenmark::Game {

BattleRenderCompo::BattleRenderCompo(Halvern::ResLoader* loader, const TDLevelConfig* levelConfig)
    : EntityRenderCompo(loader), m_LvlConf(levelConfig) {}

void BattleRenderCompo::InitComponent(EntityBase* owner) {
    EntityRenderCompo::InitComponent(owner);
    m_LstRoles.clear();
    LoadSceneModel();
    CreateFriends();
    CreateMonsters();
}

void BattleRenderCompo::LoadSceneModel() {
    const TDSceneBGConfig* row = m_LvlConf ? TDSceneBGConfigTable::GetData(m_LvlConf->levelSceneId()) : nullptr;
    // A level without a background row or a resource name has no scene model; the heroes and
    // monsters are still created afterwards.
    if (!row || !m_Loader || row->sceneResName().empty()) return;
    std::string name(row->sceneResName());
    // The prefix is added only when absent, so table names may be written with or without it.
    if (!name.starts_with(Halvern::InternalRes::PREFIX_KEY)) name = std::string(Halvern::InternalRes::PREFIX_KEY) + name;
    const auto tmpl = std::dynamic_pointer_cast<const Engine::Template>(m_Loader->LoadSync(name));
    // A resource of another type gives null in the cast and stops here just like a failed load,
    // before anything is instantiated.
    CHECK_OR_RETURN_VOID(tmpl != nullptr, "BattleRenderCompo: the scene model {0} did not load", name);
    Engine::GameObject* scene = Engine::Instantiate(*tmpl);
    if (!scene) return;
    m_ObjScene = scene;
    BattleMgr* mgr = BattleMgr::Find();
    if (mgr && mgr->trsSceneRoot()) scene->GetTransform()->SetParent(mgr->trsSceneRoot(), false);
    // Reset after the parenting, so it acts on the transform in its final place under the scene
    // root.
    Halvern::CustomExtensions::ResetTrans(*scene->GetTransform(), 1.f, true);
}

void BattleRenderCompo::CreateFriends() {
    std::vector<std::shared_ptr<FriendBase>> friends;
    if (const GameData* data = PlayerInfoMgr::data()) {
        for (const FriendSaveData& saved : data->friendsDatas.fightList) {
            const TDFriendConfig* conf = saved.GetConfig();
            // A saved hero without a config row is left out, and the heroes behind it move up: the
            // list has no gaps, unlike the monster waves.
            if (!conf) continue;
            // A stored star level below 1 reads as 1 (the record's own rule).
            auto hero = EntityBase::New<FriendBase>(conf, saved.lv, std::max(saved.starLv, 1));
            friends.push_back(hero);
            m_LstRoles.push_back(hero);
        }
    }
    // Registered even when the list is empty, for example without save data.
    if (BattleMgr* mgr = BattleMgr::Find()) mgr->RegisterBattleFriends(std::move(friends));
}

// Fills the wave table, keyed by wave index, with one entry per slot of the level's row. An id
// without a config leaves its slot null rather than closing the gap: three ids whose middle one is
// unknown give {monster, null, monster}. A wave in which no id is known gets no key at all, so
// readers must cope with null slots and with missing waves.
void BattleRenderCompo::CreateMonsters() {
    BattleMgr::WaveTable waves;
    if (m_LvlConf) {
        const std::vector<std::vector<int>> ids = m_LvlConf->GetMonsterArray();
        for (std::size_t w = 0; w < ids.size(); ++w) {
            for (std::size_t slot = 0; slot < ids[w].size(); ++slot) {
                const TDMonsterConfig* conf = TDMonsterConfigTable::GetData(ids[w][slot]);
                if (!conf) continue;
                auto monster = EntityBase::New<MonsterBase>(conf);
                monster->SetBodyShow(false);
                m_LstRoles.push_back(monster);
                auto& wave = waves[static_cast<int>(w)];
                // Sized once to the full row, at the first monster found; without this the write
                // to wave[slot] would run past the end.
                if (wave.empty()) wave.resize(ids[w].size());
                wave[slot] = std::move(monster);
            }
        }
    }
    if (BattleMgr* mgr = BattleMgr::Find()) mgr->RegisterBattleMonsters(std::move(waves));
}

void BattleRenderCompo::Start() {
    EntityRenderCompo::Start();
    // Sent only once the cast is registered, because the answer to it is the Ready state, which
    // places heroes and monsters at once. The id lets other listeners tell which battle is meant.
    RoleEvents::SendForEntity(EventID::OnBattleLoaded, m_Owner ? m_Owner->entityID() : -1);
    m_IsListening = Halvern::EventSystem::S().Register(EventID::OnShieldAdd,
                                                       Halvern::OnEvent(this, &BattleRenderCompo::OnShieldAdd));
}

// Listening stops first, so no shield event can start an effect during the teardown. The roles are
// ended while m_LstRoles still holds them, which keeps each pointer valid through its call, and
// the base class goes last.
void BattleRenderCompo::OnDestory() {
    if (m_IsListening) {
        Halvern::EventSystem::S().UnRegister(EventID::OnShieldAdd, Halvern::OnEvent(this, &BattleRenderCompo::OnShieldAdd));
        m_IsListening = false;
    }
    if (Engine::GameObject* scene = m_ObjScene.Get()) Engine::Object::Destroy(scene);
    m_ObjScene.Reset();
    m_Loader = nullptr;
    for (const std::shared_ptr<RoleBase>& role : m_LstRoles) EntityBase::DestorySelf(role.get());
    m_LstRoles.clear();
    EntityRenderCompo::OnDestory();
}

void BattleRenderCompo::OnShieldAdd(int key, const Halvern::EventParam& args) {
    (void)key;
    if (args.size() < 2) return;
    BattleMgr* mgr = BattleMgr::Find();
    const std::shared_ptr<PlayerBase> player = mgr ? mgr->player() : nullptr;
    // Shields of heroes and monsters come through the same event and are dropped here.
    if (!player || RoleEvents::RoleOf(args[1]) != player.get()) return;
    const std::string kind = args[0].ToString();
    const RoleRuntimeData& values = player->baseData()->buffedRTData;
    // The event says only which shield changed; the charges are read from the player's current
    // values. So one event serves both ways: 2 charges left shows the effect, 0 hides it.
    if (kind == "atk") {
        if (values.shieldAttack > 0) ShowGlobalEffect("PhysicalShieldAppear");
        else HideGlobalEff("PhysicalShieldAppear", "PhysicalShieldEnd");
    } else if (kind == "skill") {
        if (values.shieldSkill > 0) ShowGlobalEffect("MagicalShieldAppear");
        else HideGlobalEff("MagicalShieldAppear", "MagicalShieldEnd");
    }
}

void BattleRenderCompo::ShowGlobalEffect(const std::string& effName) {
    // A further charge on a shield already shown must not start a second effect. An entry whose
    // effect has ended by itself does not count as shown and is replaced below.
    if (auto it = m_GlobleEffs.find(effName); it != m_GlobleEffs.end() && it->second) return;
    BattleMgr* mgr = BattleMgr::Find();
    const std::shared_ptr<PlayerBase> player = mgr ? mgr->player() : nullptr;
    EffectControl* effects = EffectControl::S();
    if (!player || !effects) return;
    ParticleCtrller* effect = effects->PlayPosEffect(effName, player->GetPos());
    if (!effect) return;
    effect->SetMaxTimeUseless(false);
    m_GlobleEffs[effName] = effect;
}

void BattleRenderCompo::HideGlobalEff(const std::string& effName, const std::string& hideEff) {
    const auto it = m_GlobleEffs.find(effName);
    // Without an entry nothing was shown, so a repeated report of 0 charges does not play the
    // ending effect again.
    if (it == m_GlobleEffs.end()) return;
    if (ParticleCtrller* effect = it->second.Get()) effect->DestroyEffect(true);
    m_GlobleEffs.erase(it);
    BattleMgr* mgr = BattleMgr::Find();
    const std::shared_ptr<PlayerBase> player = mgr ? mgr->player() : nullptr;
    if (EffectControl* effects = EffectControl::S(); effects && player) effects->PlayPosEffect(hideEff, player->GetPos());
}

}  // namespace Fenmark::Game
