/*
 * Gives the role tests a headless world: fixture tables, a test battle and a recording UI,
 * installed where the roles look for them. The New... helpers build an entity from its table row
 * and enter it in the battle, and Frame() moves entities, engine and battle on together.
 */
#pragma once

#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "framework/core/EventSystem.h"
#include "framework/core/RandomHelper.h"
#include "game/roles/EntityMgr.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/IRoleWorldUI.h"
#include "game/roles/RoleDmgPac.h"
#include "tests/game/roles/RoleTestSupport.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace Fenmark::Game::Testing {

// The headless engine with the cast's templates, the role tables of the fixtures and a test
// battle installed; every entity ends before the world does.
class RoleTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(SourceResources()));
        ASSERT_TRUE(LoadRoleTables(RoleFixtureFolder()));
        m_Battle = std::make_unique<TestRoleBattle>();
        RoleBattle::Install(m_Battle.get());
        m_WorldUI = std::make_unique<RecordingWorldUI>();
        RoleWorldUI::Install(m_WorldUI.get());
        // A fixed seed makes random draws repeat from run to run; tests that need several draws
        // set their own.
        Halvern::RandomHelper::seed = 12345;
        // Messages from loading are dropped, so a test that counts warnings sees only its own.
        Log().Clear();
    }
    void TearDown() override {
        // Entities end while the battle and the UI are still installed, so that they can reach
        // both as they go. The two are uninstalled before they are freed, since they were
        // installed as plain pointers.
        EntityMgr::S().DestroyAll();
        RoleBattle::Uninstall(m_Battle.get());
        RoleWorldUI::Uninstall(m_WorldUI.get());
        m_Battle.reset();
        EngineTest::TearDown();
        Engine::Resources::SetProvider(nullptr);
    }

    TestRoleBattle& Battle() { return *m_Battle; }
    RecordingWorldUI& WorldUI() { return *m_WorldUI; }

    std::shared_ptr<MonsterBase> NewMonster(int id) {
        auto monster = EntityBase::New<MonsterBase>(TDMonsterConfigTable::GetData(id));
        // The battle's list keeps the monster alive after the test lets go of it, and holds the
        // order of creation, which several tests compare against.
        m_Battle->monsters.push_back(monster);
        return monster;
    }
    std::shared_ptr<FriendBase> NewFriend(int id, int level = 1, int starLv = 1) {
        auto hero = EntityBase::New<FriendBase>(TDFriendConfigTable::GetData(id), level, starLv);
        m_Battle->friends.push_back(hero);
        return hero;
    }
    std::shared_ptr<PlayerBase> NewPlayer(int friendsHp, int level = 1) {
        auto player = EntityBase::New<PlayerBase>(TDPlayerConfigTable::GetData(level), friendsHp);
        // There is one place for a player, so a second call replaces the first.
        m_Battle->player = player;
        return player;
    }

    // A hit (below 0) or a heal as the roles send them.
    static std::shared_ptr<RoleDmgPac> Pac(float value, RoleAttrType type = RoleAttrType::None, bool isCrit = false) {
        auto pac = std::make_shared<RoleDmgPac>();
        pac->dmgVal = value;
        pac->dmgType = type;
        pac->isCrit = isCrit;
        return pac;
    }

    // One battle frame: the entity tick, then the engine's frame (animations, tweens).
    void Frame(float dt = 1.f / 60.f) {
        // All three get the same dt, so 60 frames of the default length are one second for each of
        // them.
        EntityMgr::S().Tick(dt);
        Step(dt);
        m_Battle->Advance(dt);
    }
    void Frames(int count, float dt = 1.f / 60.f) {
        // Time passes in small steps, so a state entered in one frame can be acted on in the next,
        // which a single long frame would not allow.
        for (int i = 0; i < count; ++i) Frame(dt);
    }

private:
    std::unique_ptr<TestRoleBattle> m_Battle;
    std::unique_ptr<RecordingWorldUI> m_WorldUI;
};

}  // namespace Fenmark::Game::Testing
