/*
 * Checks how a role picks the targets of its skill when its turn to think comes. OnRoleThinkBegin
 * reaches the sensor, which looks at the energy and the skill row, stores one target group per
 * handler in the role's skill cache and answers with OnRoleThinkEnd. The sensors under test are
 * added beside the one the role already has, so one think brings two answers. The last test leaves
 * events out and calls the conditional sensors directly.
 */
#include "game/roles/RoleSkillSensorCompo.h"

#include "framework/core/RandomHelper.h"
#include "game/roles/FriendData.h"
#include "game/roles/FriendSkillSensorCompo.h"
#include "game/roles/MonsterData.h"
#include "game/roles/MonsterSkillSensorCompo.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/SkillSensor_CountHigher.h"
#include "game/roles/SkillSensor_HpHigherRate.h"
#include "game/roles/SkillSensor_HpLowerRate.h"
#include "tests/game/roles/RoleTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

// Skill 3203 has one handler per target type, in the order of the types. The sensors under
// test are built on roles whose own skill is set to it; the battle has two monsters (slimes
// 1001), two heroes and the player.
class RoleSkillSensorCompoTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        m_M1 = NewMonster(1001);
        m_M2 = NewMonster(1001);
        m_H1 = NewFriend(1);
        m_H2 = NewFriend(2);
        m_Player = NewPlayer(600);
        Frame();
    }
    void TearDown() override {
        // The fixture owns these sensors, so it ends them itself, and does so first, while the
        // roles whose data they point at still exist.
        for (auto& sensor : m_Sensors) sensor->OnDestory();
        m_Sensors.clear();
        RoleTest::TearDown();
    }
    // A sensor of the role with skill 3203 and a full energy bar.
    template <class Sensor, class Data>
    Sensor* SensorOn(RoleBase& role, int skillId = 3203) {
        RoleData& data = *role.baseData();
        data.defaultSkillId = skillId;
        // The maximum is raised before the write because SetEnergy clamps to it: with a slime's
        // maximum of 0, the 2 would be stored as 0.
        data.buffedRTData.maxEnergy = 2;
        data.SetEnergy(2);
        // Data has to match the kind of role passed in, as the cast gives null for any other type.
        auto sensor = std::make_unique<Sensor>(dynamic_cast<Data*>(&data));
        sensor->InitComponent(&role);
        Sensor* raw = sensor.get();
        m_Sensors.push_back(std::move(sensor));
        return raw;
    }
    static void Think(RoleBase& role) { RoleEvents::SendForEntity(EventID::OnRoleThinkBegin, role.entityID()); }
    // A missing group and an empty one both come back empty, so tests of empty picks check the
    // number of groups as well. Raw pointers are returned so that roles compare by identity.
    static std::vector<RoleBase*> Group(const RoleData& data, std::size_t index) {
        std::vector<RoleBase*> roles;
        if (index >= data.roleTargets().size()) return roles;
        for (const auto& role : *data.roleTargets()[index]) roles.push_back(role.get());
        return roles;
    }

    std::shared_ptr<MonsterBase> m_M1, m_M2;
    std::shared_ptr<FriendBase> m_H1, m_H2;
    std::shared_ptr<PlayerBase> m_Player;
    std::vector<std::unique_ptr<RoleSkillSensorCompo>> m_Sensors;
};

// Group n belongs to target type n. From the monster's side, 0 is itself, 1 one of its own side, 2
// all of its side, 3 one hero, 4 two heroes, 5 all heroes, and 6 and 7 the player. Random picks
// are checked for membership over several seeds, fixed ones for exact content and order.
TEST_F(RoleSkillSensorCompoTest, AMonstersThinkChoosesEachHandlersTargetsByItsType) {
    SensorOn<MonsterSkillSensorCompo, MonsterData>(*m_M1);
    const std::set<RoleBase*> monsters{m_M1.get(), m_M2.get()};
    const std::set<RoleBase*> heroes{m_H1.get(), m_H2.get()};
    for (int seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        Halvern::RandomHelper::seed = seed;
        EventRecorder events{EventID::OnRoleThinkEnd};
        Think(*m_M1);
        ASSERT_EQ(events.Count(EventID::OnRoleThinkEnd), 2);  // its own sensor answers as well
        const RoleData& data = *m_M1->baseData();
        EXPECT_EQ(data.cachedSkillId(), 3203);
        ASSERT_EQ(data.roleTargets().size(), 8u);
        EXPECT_EQ(Group(data, 0), std::vector<RoleBase*>{m_M1.get()});
        ASSERT_EQ(Group(data, 1).size(), 1u);
        EXPECT_TRUE(monsters.count(Group(data, 1)[0]));  // its own side, itself included
        EXPECT_EQ(Group(data, 2), (std::vector<RoleBase*>{m_M1.get(), m_M2.get()}));
        ASSERT_EQ(Group(data, 3).size(), 1u);
        EXPECT_TRUE(heroes.count(Group(data, 3)[0]));
        const auto pair = Group(data, 4);
        // The two heroes may come in either order, so sets are compared. Drawing the same hero
        // twice would leave a set of one and fail.
        EXPECT_EQ(std::set<RoleBase*>(pair.begin(), pair.end()), heroes);
        EXPECT_EQ(Group(data, 5), (std::vector<RoleBase*>{m_H1.get(), m_H2.get()}));
        EXPECT_EQ(Group(data, 6), std::vector<RoleBase*>{m_Player.get()});
        EXPECT_EQ(Group(data, 7), std::vector<RoleBase*>{m_Player.get()});
    }
}

// For a hero the sides are swapped: type 5 gives the monsters and type 2 the heroes. With a focus
// set, type 3 must give that monster for each seed, where a random draw could also land on the
// other one.
TEST_F(RoleSkillSensorCompoTest, AHerosSingleEnemyIsTheFocusedMonsterWhateverTheDraw) {
    SensorOn<FriendSkillSensorCompo, FriendData>(*m_H1);
    Battle().focus = m_M2;
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        Halvern::RandomHelper::seed = seed;
        Think(*m_H1);
        const RoleData& data = *m_H1->baseData();
        EXPECT_EQ(Group(data, 3), std::vector<RoleBase*>{m_M2.get()});
        EXPECT_EQ(Group(data, 5), (std::vector<RoleBase*>{m_M1.get(), m_M2.get()}));
        EXPECT_EQ(Group(data, 2), (std::vector<RoleBase*>{m_H1.get(), m_H2.get()}));
    }
}

// A handler whose pick is empty keeps its place, so later handlers find their own targets.
TEST_F(RoleSkillSensorCompoTest, AnEmptyPickKeepsItsPlaceAndADoubleOfOneGivesOne) {
    // With no player and a single hero in the battle's list, types 6 and 7 find nobody and the
    // pick of two in type 4 has one candidate. All eight groups must still be there, since a
    // handler finds its targets by its index.
    Battle().player = nullptr;
    Battle().friends = {m_H1};
    SensorOn<MonsterSkillSensorCompo, MonsterData>(*m_M1);
    Think(*m_M1);
    const RoleData& data = *m_M1->baseData();
    ASSERT_EQ(data.roleTargets().size(), 8u);
    EXPECT_EQ(Group(data, 4), std::vector<RoleBase*>{m_H1.get()});
    EXPECT_TRUE(Group(data, 6).empty());
    EXPECT_TRUE(Group(data, 7).empty());
}

// A think that casts nothing must still be answered. The three cases stop at different points: too
// little energy, a skill that is not active, and an id without a row.
TEST_F(RoleSkillSensorCompoTest, WithoutEnergyOrAnActiveSkillTheThinkOnlyAnswers) {
    struct Case {
        const char* name;
        int skillId;
        int energy;
    };
    const Case cases[] = {{"energy below the threshold", 3203, 0}, {"a passive skill", 3001, 2}, {"no row", 9999, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hero = NewFriend(3);
        Frame();
        auto* sensor = SensorOn<FriendSkillSensorCompo, FriendData>(*hero, c.skillId);
        // SensorOn has just filled the bar to 2, so the energy of the case has to be written after
        // it.
        hero->baseData()->SetEnergy(c.energy);
        EventRecorder events{EventID::OnRoleThinkEnd};
        Think(*hero);
        EXPECT_EQ(events.Count(EventID::OnRoleThinkEnd), 2);
        EXPECT_NE(hero->baseData()->cachedSkillId(), c.skillId);  // its own sensor may cast its own skill
        // Whether the sensor has a skill row does not depend on energy: in the first case the row
        // is there although nothing is cast.
        EXPECT_EQ(sensor->activeSkillConf() != nullptr, c.skillId == 3203);
    }
}

// The text argument is the threshold. Two roles satisfy "2" but not "3", so the count has to be at
// least the threshold, and it is taken on the side that the target type names.
TEST_F(RoleSkillSensorCompoTest, ConditionalSensorsFilterThePickByCountOrHitPoints) {
    const TDSkillConfig* row = TDSkillConfigTable::GetData(3203);  // 2 friendly all, 5 enemy all, 0 self
    ASSERT_NE(row, nullptr);
    const SkillSensorBase::RoleList monsters{m_M1, m_M2};
    const SkillSensorBase::RoleList heroes{m_H1, m_H2};
    SkillSensor_CountHigher two(row, m_M1.get(), "2");
    SkillSensor_CountHigher three(row, m_M1.get(), "3");
    for (SkillSensorBase* s : {static_cast<SkillSensorBase*>(&two), static_cast<SkillSensorBase*>(&three)}) {
        // The checker's own side comes first: the sensors belong to m_M1, so the monsters are
        // friendly and the heroes are enemies.
        s->RegisterRoles(monsters, heroes);
    }
    EXPECT_EQ(two.PickSatisfyRoles(5).size(), 2u);
    EXPECT_EQ(two.PickSatisfyRoles(2).size(), 2u);
    EXPECT_TRUE(two.PickSatisfyRoles(3).empty());
    EXPECT_TRUE(three.PickSatisfyRoles(5).empty());

    // A maximum of 100 lets the hit points read as percent. Against the threshold of 50, the hero
    // at 80 passes only the higher check and the hero at 30 only the lower one. The checker at 0
    // of 100 passes the lower check, too.
    m_H1->baseData()->buffedRTData.maxHp = 100;
    m_H1->baseData()->SetHp(80);
    m_H2->baseData()->buffedRTData.maxHp = 100;
    m_H2->baseData()->SetHp(30);
    m_M1->baseData()->buffedRTData.maxHp = 100;
    m_M1->baseData()->SetHp(0);  // the checker itself
    SkillSensor_HpHigherRate higher(row, m_M1.get(), "50");
    SkillSensor_HpLowerRate lower(row, m_M1.get(), "50");
    higher.RegisterRoles(monsters, heroes);
    lower.RegisterRoles(monsters, heroes);
    EXPECT_EQ(higher.PickSatisfyRoles(5), SkillSensorBase::RoleList{m_H1});
    EXPECT_EQ(lower.PickSatisfyRoles(5), SkillSensorBase::RoleList{m_H2});
    EXPECT_TRUE(higher.PickSatisfyRoles(0).empty());
    EXPECT_EQ(lower.PickSatisfyRoles(0).size(), 1u);  // the checker needs no hit points
    EXPECT_TRUE(lower.PickSatisfyRoles(6).empty());   // never the player
}

}  // namespace
}  // namespace Fenmark::Game::Testing
