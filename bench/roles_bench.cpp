// The battle's roles: one entity tick of a full fight (5 heroes, the player, 5 monsters with
// their components and buffs), on the headless engine with the role test fixtures' tables.
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/setup/EngineSetup.h"
#include "framework/ui/FrameworkComponents.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleComponents.h"
#include "game/roles/RoleEvents.h"
#include "tests/game/roles/RoleTestSupport.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Fenmark::Game;

const std::string kSourceRoot = FM_SOURCE_DIR;

// Sends the buff as an OnBuffAdd event addressed by the role's entityID instead of calling the
// role, so the role has to be listening already when this runs.
void AddBuff(RoleBase& role, int type, int value) {
    auto buff = std::make_shared<RoleBuffInfo>(type, value, false, 3, "", 1);
    RoleEvents::Send(EventID::OnBuffAdd, {role.entityID(), Engine::Value(buff)});
}

// Target: under 20 us a tick.
void BM_FullFightEntityTick(benchmark::State& state) {
    Engine::LogSink::SetEcho(false);
    Engine::HeadlessDriver driver;
    Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(kSourceRoot + "/data/Resources"));
    Engine::RegisterAllEngineComponents(Engine::ComponentRegistry::Get());
    Halvern::RegisterFrameworkComponents(Engine::ComponentRegistry::Get());
    RegisterRoleComponents(Engine::ComponentRegistry::Get());
    if (!Testing::LoadRoleTables(kSourceRoot + "/tests/game/roles/fixtures")) {
        state.SkipWithError("the role fixtures did not load");
        return;
    }
    {
        // The inner block ends the battle, and with it the role references it holds, before the
        // resource provider is cleared below.
        Testing::TestRoleBattle battle;
        RoleBattle::Install(&battle);
        // The heroes are made before the player because the player's constructor takes the sum of
        // their five hp values.
        int friendsHp = 0;
        for (int id = 1; id <= 5; ++id) {
            auto hero = EntityBase::New<FriendBase>(TDFriendConfigTable::GetData(id), 10, 2);
            friendsHp += hero->baseData()->hp();
            battle.friends.push_back(hero);
        }
        battle.player = EntityBase::New<PlayerBase>(TDPlayerConfigTable::GetData(1), friendsHp);
        for (const int id : {1001, 1004, 1010, 1003, 1006}) {
            battle.monsters.push_back(EntityBase::New<MonsterBase>(TDMonsterConfigTable::GetData(id)));
        }
        // One tick and one engine frame run before the buffs are sent, which keeps first-tick work
        // out of the timed loop.
        EntityMgr::S().Tick(1.f / 60.f);  // start
        driver.Step();
        // Five heroes get one buff each and five monsters two each, so 5 + 10 = 15 buff events are
        // sent.
        for (const auto& role : battle.friends) AddBuff(*role, 7, 10);
        for (const auto& role : battle.monsters) {
            AddBuff(*role, 7, 5);
            AddBuff(*role, 10, 3);
        }
        state.counters["entities"] = EntityMgr::S().count();
        // Only the entity tick is timed. The driver does not step here, so engine frames add
        // nothing to the result.
        for (auto _ : state) EntityMgr::S().Tick(1.f / 60.f);
        // The entities go while the battle is still installed. Uninstall then has to run before
        // the block ends, since what was installed is the address of a local.
        EntityMgr::S().DestroyAll();
        RoleBattle::Uninstall(&battle);
    }
    Engine::Resources::SetProvider(nullptr);
}
BENCHMARK(BM_FullFightEntityTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
