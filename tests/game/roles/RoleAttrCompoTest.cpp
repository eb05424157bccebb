/*
 * Checks what a hit, heal, buff tick or energy change does to a role when it arrives as an event.
 * A test builds roles, runs one frame, sends a packet or an energy change and reads hit points,
 * pop-ups and follow-up events. Negative packet values hurt and positive ones heal. Rates and
 * shields are written straight into the buffed values, so a test that goes on with the same role
 * has to reset them itself.
 */
#include "game/roles/RoleAttrCompo.h"

#include "game/roles/RoleDmgPac.h"
#include "game/roles/RoleEvents.h"
#include "tests/game/roles/RoleTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

// Hits and heals sent as events on roles whose models are loaded (one frame after building).
class RoleAttrCompoTest : public RoleTest {
protected:
    // The target is found by the id in the event, not by a call on the object. The caster may be
    // null, for damage or healing that nobody dealt.
    static void Hit(RoleBase& target, const std::shared_ptr<RoleDmgPac>& pac, RoleBase* caster) {
        RoleEvents::Send(EventID::OnRoleNormalDmg, {target.entityID(), Engine::Value(pac), RoleEvents::RoleArg(caster)});
    }
    // Takes the same arguments as Hit, and only the event differs: a tick skips the miss roll and
    // lands on a hero itself rather than on the player.
    static void Tick(RoleBase& target, const std::shared_ptr<RoleDmgPac>& pac, RoleBase* caster) {
        RoleEvents::Send(EventID::OnBuffTickDmg, {target.entityID(), Engine::Value(pac), RoleEvents::RoleArg(caster)});
    }
    std::vector<std::string> PopUpTexts() const {
        std::vector<std::string> texts;
        for (const auto& p : m_UI->popUps) texts.push_back(p.text);
        return texts;
    }
    void SetUp() override {
        RoleTest::SetUp();
        m_UI = &WorldUI();
    }
    RecordingWorldUI* m_UI = nullptr;
};

TEST_F(RoleAttrCompoTest, TheIntakeAppliesKillDefenceReductionElementAndTheLeastPoint) {
    // First row: 100 less 20 defence is 80, less 10 percent is 72, and the strong element makes it
    // 72 * 1.5 = 108. A weak element takes 67 of 100. Defence or reduction that eats the whole hit
    // still leaves one point. A heal of 7.2 adds 8 points but shows 7.
    struct Case {
        const char* name;
        float value;
        RoleAttrType type;
        int def;
        int dmgReduceRate;
        int instantKillRate;  // of the caster
        // Points taken from the 300 the slime is set to, negative for a heal. The 300 lies below
        // the maximum of 320, so the heal of 8 has room.
        int expectedLoss;
        std::string popUp;
        int popUpAttr;
    };
    // The monster is the Fire slime with 320 hit points.
    const Case cases[] = {
        {"strong element after defence and reduction", -100.f, RoleAttrType::Water, 20, 10, 0, 108, "-108", -1},
        {"weak element", -100.f, RoleAttrType::Wood, 0, 0, 0, 67, "-67", 1},
        {"neutral element", -100.f, RoleAttrType::None, 0, 0, 0, 100, "-100", 0},
        {"defence above the hit leaves one point", -5.f, RoleAttrType::None, 20, 0, 0, 1, "-1", 0},
        {"full reduction leaves one point", -50.f, RoleAttrType::None, 0, 100, 0, 1, "-1", 0},
        {"reduction above 100 leaves one point", -50.f, RoleAttrType::None, 0, 150, 0, 1, "-1", 0},
        {"instant kill", -3.f, RoleAttrType::Water, 50, 0, 100, 320, "SECKILL!", 0},
        {"heal rounds up and shows the truncated value", 7.2f, RoleAttrType::None, 0, 0, 0, -8, "7", 0},
    };
    auto hero = NewFriend(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto slime = NewMonster(1003);
        Frame();
        ASSERT_NE(slime->baseData()->objModel(), nullptr);
        RoleData& data = *slime->baseData();
        data.SetHp(300);
        data.buffedRTData.def = c.def;
        data.buffedRTData.dmgReduceRate = c.dmgReduceRate;
        // One hero serves all rows, so the rate is written for each; otherwise the 100 of the
        // instant kill would carry over to the heal.
        hero->baseData()->buffedRTData.instantKillRate = c.instantKillRate;
        m_UI->popUps.clear();
        const auto pac = Pac(c.value, c.type);
        Hit(*slime, pac, hero.get());
        // The instant kill row lists 320 against the 300 held, hence the floor at 0.
        EXPECT_EQ(data.hp(), std::max(0, 300 - c.expectedLoss));
        ASSERT_EQ(m_UI->popUps.size(), 1u);
        EXPECT_EQ(m_UI->popUps[0].text, c.popUp);
        if (m_UI->popUps[0].isNumber) {
            EXPECT_EQ(m_UI->popUps[0].attrIndex, c.popUpAttr);
        }
        if (c.instantKillRate >= 100) {
            // The packet is shared with the handler, which clears its Water element in place, so
            // the sender sees the change.
            EXPECT_EQ(pac->dmgType, RoleAttrType::None);
        }
        EntityBase::DestorySelf(slime.get());
        Battle().monsters.clear();
    }
}

TEST_F(RoleAttrCompoTest, MissDodgeGodAndShieldsStopNormalHitsButBuffTicksSkipTheRolls) {
    auto hero = NewFriend(1);
    auto slime = NewMonster(1003);
    Frame();
    RoleData& data = *slime->baseData();
    const int hp = data.hp();

    // The miss rate belongs to the caster, the dodge rate further down to the target; both end in
    // the same MISS pop-up.
    hero->baseData()->buffedRTData.missRate = 100;
    Hit(*slime, Pac(-40.f), hero.get());
    EXPECT_EQ(data.hp(), hp);
    Tick(*slime, Pac(-40.f), nullptr);  // ticks do not roll
    EXPECT_EQ(data.hp(), hp - 40);
    hero->baseData()->buffedRTData.missRate = 0;

    data.buffedRTData.dodgeRate = 100;
    Hit(*slime, Pac(-10.f), hero.get());
    EXPECT_EQ(data.hp(), hp - 40);
    data.buffedRTData.dodgeRate = 0;

    data.buffedRTData.isGod = true;
    Hit(*slime, Pac(-10.f), hero.get());
    Tick(*slime, Pac(-10.f), nullptr);
    EXPECT_EQ(data.hp(), hp - 40);
    data.buffedRTData.isGod = false;

    data.buffedRTData.shieldAttack = 2;
    // Two charges absorb two hits without loss; the third lands for 10 and brings the total to 50.
    for (int i = 0; i < 3; ++i) Hit(*slime, Pac(-10.f), hero.get());
    EXPECT_EQ(data.hp(), hp - 50);
    EXPECT_EQ(data.buffedRTData.shieldAttack, 0);
    EXPECT_EQ(PopUpTexts(), (std::vector<std::string>{"MISS", "-40", "MISS", "GOD DAMN!", "GOD DAMN!", "IMMUNE",
                                                       "IMMUNE", "-10"}));
}

TEST_F(RoleAttrCompoTest, AHitWithoutACasterRollsNoMissAndKillsNothing) {
    auto slime = NewMonster(1003);
    Frame();
    EventRecorder events{EventID::OnRoleKilledAnother};
    slime->baseData()->SetHp(5);
    Hit(*slime, Pac(-40.f), nullptr);
    EXPECT_EQ(slime->baseData()->hp(), 0);
    EXPECT_EQ(events.Count(EventID::OnRoleKilledAnother), 0);
    Hit(*slime, Pac(12.f), nullptr);  // a heal over time reaches a role with no caster
    EXPECT_EQ(slime->baseData()->hp(), 12);
}

TEST_F(RoleAttrCompoTest, EveryHitOnARoleAtZeroReportsTheKillAgain) {
    auto hero = NewFriend(1);
    auto slime = NewMonster(1001);
    Frame();
    EventRecorder events{EventID::OnRoleKilledAnother, EventID::OnRoleBlink};
    slime->baseData()->SetHp(10);
    Hit(*slime, Pac(-40.f), hero.get());
    // The slime stays in place at zero and still takes hits, so a listener has to cope with
    // repeated kill reports for one role.
    Hit(*slime, Pac(-40.f), hero.get());
    EXPECT_EQ(events.Count(EventID::OnRoleKilledAnother), 2);
    EXPECT_EQ(events.Last(EventID::OnRoleKilledAnother)[0].Get<int>(-1), hero->entityID());
    EXPECT_EQ(events.Last(EventID::OnRoleKilledAnother)[1].Get<int>(-1), slime->entityID());
    EXPECT_EQ(events.Count(EventID::OnRoleBlink), 2);
}

TEST_F(RoleAttrCompoTest, HeroesPassNormalHitsToThePlayerButTakeTheirOwnTicks) {
    auto hero = NewFriend(1);
    auto player = NewPlayer(300);
    auto slime = NewMonster(1001);
    Frame();
    EventRecorder events{EventID::OnPlayerHurt, EventID::OnPlayerHpUpdate};
    const int heroHp = hero->baseData()->hp();
    const int playerHp = player->baseData()->hp();
    // A normal hit on the hero is charged to the player, who holds the team's hit points: 30 lost
    // here and 10 healed below leave 20 missing.
    Hit(*hero, Pac(-30.f, RoleAttrType::Water), slime.get());
    EXPECT_EQ(hero->baseData()->hp(), heroHp);
    EXPECT_EQ(player->baseData()->hp(), playerHp - 30);  // no element rule on the player
    EXPECT_EQ(events.Count(EventID::OnPlayerHurt), 1);
    Hit(*player, Pac(10.f), nullptr);
    EXPECT_EQ(events.Count(EventID::OnPlayerHurt), 1);  // a heal hurts nobody
    EXPECT_EQ(player->baseData()->hp(), playerHp - 20);
    Tick(*hero, Pac(-15.f), nullptr);
    EXPECT_EQ(hero->baseData()->hp(), heroHp - 15);
    EXPECT_EQ(player->baseData()->hp(), playerHp - 20);
    const auto last = events.Last(EventID::OnPlayerHpUpdate);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].Get<int>(-1), playerHp - 20);
}

TEST_F(RoleAttrCompoTest, EnergyChangesClampAndAMonsterWithAChosenSkillWarns) {
    auto boar = NewMonster(1004);  // skillRound 3
    Frame();
    EventRecorder events{EventID::OnMonsterBattleWarning};
    auto send = [&](int change) { RoleEvents::Send(EventID::OnRoleEnergyDmg, {boar->entityID(), change}); };
    send(1);
    EXPECT_EQ(boar->baseData()->energy(), 1);
    EXPECT_EQ(events.Count(EventID::OnMonsterBattleWarning), 0);  // no skill chosen yet
    // The energy changes below send warnings only because a skill is now chosen. The flag is true
    // from one point under the full bar of 3.
    boar->baseData()->SetSkillCache(3101, {});
    send(1);
    ASSERT_EQ(events.Count(EventID::OnMonsterBattleWarning), 1);
    EXPECT_TRUE(events.Last(EventID::OnMonsterBattleWarning)[1].Get<bool>(false));  // 2 >= 3 - 1
    send(-5);
    EXPECT_EQ(boar->baseData()->energy(), 0);
    // The fallback is the opposite of the expected flag here and above, so a missing argument
    // fails the check.
    EXPECT_FALSE(events.Last(EventID::OnMonsterBattleWarning)[1].Get<bool>(true));
    send(9);
    EXPECT_EQ(boar->baseData()->energy(), 3);
}

TEST_F(RoleAttrCompoTest, ADestroyedRoleHearsNoMoreHits) {
    auto hero = NewFriend(1);
    auto slime = NewMonster(1001);
    Frame();
    const int hp = slime->baseData()->hp();
    EntityBase::DestorySelf(slime.get());
    // Destruction ends in this frame and the role stops listening; the test's own pointer keeps
    // its data readable.
    Frame();
    Hit(*slime, Pac(-40.f), hero.get());
    EXPECT_EQ(slime->baseData()->hp(), hp);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
