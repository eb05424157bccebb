/*
 * Checks the values a role is built with and how they change: config rows, the player's team hit
 * points, skill readiness, target choice, passive skills and shield charges. A role holds an
 * origin set of values and a buffed set that is rebuilt from it when a value buff arrives. Tests
 * build roles through the RoleTest helpers, which also make them known to the battle, and then
 * read both sets directly. Tests that send buffs or hits run a frame first.
 */
#include "game/roles/RoleBase.h"

#include "game/roles/FriendData.h"
#include "game/roles/RoleBuffInfo.h"
#include "game/roles/RoleEvents.h"
#include "tests/game/roles/RoleTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace Fenmark::Game::Testing {
namespace {

class RoleBaseTest : public RoleTest {
protected:
    // A buff is not added by a call but sent as an event with the role's id, so the role has to be
    // listening by then; both callers run a Frame before.
    static void AddBuff(RoleBase& role, int type, int value) {
        auto buff = std::make_shared<RoleBuffInfo>(type, value, false, 3, "", 1);
        RoleEvents::Send(EventID::OnBuffAdd, {role.entityID(), Engine::Value(buff)});
    }
};

TEST_F(RoleBaseTest, HeroesTakeTheirValuesFromTheirRowForTheirStarAndLevel) {
    struct Case {
        int id, level, starLv;
    };
    const Case cases[] = {{1, 1, 1}, {3, 10, 3}, {5, 20, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << c.id << " level " << c.level << " star " << c.starLv);
        auto hero = NewFriend(c.id, c.level, c.starLv);
        // The expected values come from the same table row, so new numbers in the config leave
        // this test valid; only the crit damage rate of 150 is fixed here.
        const TDFriendConfig& row = *TDFriendConfigTable::GetData(c.id);
        const RoleRuntimeData& origin = hero->baseData()->originRTData;
        EXPECT_EQ(origin.maxHp, row.GetTotalHp(c.starLv, c.level));
        EXPECT_EQ(hero->baseData()->hp(), origin.maxHp);
        EXPECT_EQ(origin.atk, row.GetTotalAtk(c.starLv, c.level));
        EXPECT_EQ(origin.maxEnergy, row.GetEnergyNeed(c.starLv));
        EXPECT_EQ(hero->baseData()->defaultSkillId, row.GetSkillIdByStarLv(c.starLv));
        EXPECT_EQ(hero->baseData()->energy(), 0);
        EXPECT_EQ(origin.critDmgRate, 150);
    }
}

TEST_F(RoleBaseTest, ThePlayerOwnsTheTeamsHitPointsAndRaisesEveryHerosAttack) {
    auto strong = NewFriend(1);
    auto second = NewFriend(2);
    const int teamHp = strong->baseData()->hp() + second->baseData()->hp();
    // Recording starts before the player is built, because building it already sends the update.
    EventRecorder events{EventID::OnPlayerHpUpdate};
    auto player = NewPlayer(teamHp);  // row: hp 100, atkBuff 20
    EXPECT_EQ(player->baseData()->hp(), 100 + teamHp);
    ASSERT_EQ(events.Count(EventID::OnPlayerHpUpdate), 1);
    EXPECT_EQ(events.Last(EventID::OnPlayerHpUpdate)[1].Get<int>(-1), 100 + teamHp);
    const float ratio = player->baseData()->originRTData.bufatkRatio;
    EXPECT_FLOAT_EQ(ratio, 0.2f);
    auto* data = dynamic_cast<FriendData*>(strong->baseData());
    ASSERT_NE(data, nullptr);
    data->buffedRTData.atk = 50;
    // The row's atkBuff of 20 became the ratio 0.2, and 50 * 0.2 = 10 goes to tmpAddAtk.
    data->SetTmpAddAtkbyRatio(ratio);
    EXPECT_EQ(data->tmpAddAtk, 10);
}

TEST_F(RoleBaseTest, MonstersCountDownAndCastOneEnergyEarly) {
    auto boar = NewMonster(1004);  // skillRound 3, atkRound 3
    RoleData& data = *boar->baseData();
    EXPECT_EQ(data.atkLeftRound, 3);
    EXPECT_FALSE(data.IsReadyToAtk());
    // With a full bar of 3, energy 1 is too little and 2 is enough.
    data.SetEnergy(1);
    EXPECT_FALSE(data.IsSkillCastBaseSatisfy());
    data.SetEnergy(2);
    EXPECT_TRUE(data.IsSkillCastBaseSatisfy());
    auto hero = NewFriend(2);  // heroes need the full bar
    hero->baseData()->SetEnergy(hero->baseData()->buffedRTData.maxEnergy - 1);
    EXPECT_FALSE(hero->baseData()->IsSkillCastBaseSatisfy());
    data.atkLeftRound = 0;
    EXPECT_TRUE(data.IsReadyToAtk());
    data.ResetAtkLeftRound();
    EXPECT_EQ(data.atkLeftRound, 3);
}

TEST_F(RoleBaseTest, HeroesPreferTheFocusedMonsterAndTargetListsAreCopies) {
    auto hero = NewFriend(1);
    EXPECT_EQ(hero->PickTarget(), nullptr);  // no monster yet
    auto a = NewMonster(1001);
    auto b = NewMonster(1003);
    auto c = NewMonster(1006);
    Battle().focus = b;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hero->PickTarget(), b);
    Battle().focus = nullptr;
    std::set<RoleBase*> picked;
    // The picks are random: with even odds for three monsters, the chance that 60 draws leave one
    // out is below one in a billion.
    for (int i = 0; i < 60; ++i) picked.insert(hero->PickTarget().get());
    EXPECT_EQ(picked.size(), 3u);
    const RoleBase::RoleList all = hero->PickAllTargets();
    Battle().RemoveRole(a.get());
    // The list was taken before the removal and still holds a; only a new call sees two.
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(hero->PickAllTargets().size(), 2u);
    auto player = NewPlayer(100);
    const RoleBase::RoleList monsterTargets = a->PickAllTargets();
    // A monster's list of all targets holds the player alone, though its single pick is the hero.
    ASSERT_EQ(monsterTargets.size(), 1u);
    EXPECT_EQ(monsterTargets[0], player);
    EXPECT_EQ(a->PickTarget(), hero);
    EXPECT_EQ(player->PickTarget(), Battle().monsters.front());
}

TEST_F(RoleBaseTest, PassiveSkillsChangeTheOriginSetAndSurviveABuffRebuild) {
    auto plain = NewFriend(1);    // no passive skill
    auto keenEye = NewFriend(2);  // passive: normal damage rate + 1
    EXPECT_FLOAT_EQ(plain->baseData()->originRTData.normalDmgRate, 1.f);
    EXPECT_FLOAT_EQ(keenEye->baseData()->originRTData.normalDmgRate, 2.f);
    EXPECT_FLOAT_EQ(keenEye->baseData()->buffedRTData.normalDmgRate, 2.f);
    Frame();
    AddBuff(*keenEye, 7, 10);  // a value buff rebuilds the buffed set
    // Still 2: the passive skill put its + 1 into the origin set, so the rebuild neither loses it
    // nor adds it twice.
    EXPECT_FLOAT_EQ(keenEye->baseData()->buffedRTData.normalDmgRate, 2.f);
    EXPECT_EQ(keenEye->baseData()->buffedRTData.atk, keenEye->baseData()->originRTData.atk + 10);
}

TEST_F(RoleBaseTest, SpentShieldChargesStaySpentWhenTheValuesAreRebuilt) {
    auto hero = NewFriend(1);
    auto wisp = NewMonster(1006);  // passive: two attack shields
    Frame();
    RoleData& data = *wisp->baseData();
    ASSERT_EQ(data.buffedRTData.shieldAttack, 2);
    RoleEvents::Send(EventID::OnRoleNormalDmg, {wisp->entityID(), Engine::Value(Pac(-10.f)), RoleEvents::RoleArg(hero.get())});
    EXPECT_EQ(data.buffedRTData.shieldAttack, 1);
    AddBuff(*wisp, 7, 5);
    // The origin values still grant two shields; a rebuild that forgot the spent one would hand it
    // back.
    EXPECT_EQ(data.buffedRTData.shieldAttack, 1);

    AddBuff(*wisp, 31, 3);  // a shield buff: its charges are spent first
    // Read rather than fixed, since passive and buff charges may add up. What counts is that the
    // next hit costs one and the rebuild after it does not return it.
    const int charges = data.buffedRTData.shieldAttack;
    EXPECT_GE(charges, 3);
    RoleEvents::Send(EventID::OnRoleNormalDmg, {wisp->entityID(), Engine::Value(Pac(-10.f)), RoleEvents::RoleArg(hero.get())});
    AddBuff(*wisp, 10, 5);  // another rebuild
    EXPECT_EQ(data.buffedRTData.shieldAttack, charges - 1);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
