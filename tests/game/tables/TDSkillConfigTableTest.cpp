/*
 * Checks how skill rows answer for one handler of a skill: effect, mount point, hit rate, target
 * and sound, looked up by the handler's index. An effect entry may carry its mount point after
 * "#". SetUp reads the table for each test and clears the log, so the tests can tell a quiet
 * default from one that logs an error.
 */
#include "game/tables/TDSkillConfigTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

class TDSkillConfigTableTest : public GameTableTest {
protected:
    void SetUp() override {
        GameTableTest::SetUp();
        ASSERT_TRUE(Load<TDSkillConfigTable>());
        Log().Clear();
    }
    static const TDSkillConfig& Skill(int id) { return *TDSkillConfigTable::GetData(id); }
};

TEST_F(TDSkillConfigTableTest, PerHandlerListsFallBackToTheirLastEntry) {
    const TDSkillConfig& tide = Skill(2001);  // three handlers; HitEff hit_01#head|-|hit_02
    struct Case {
        int index;
        std::string_view effName;
        std::string_view effPos;
        int hitRate;
        SkillTargetTypeEnum target;
        std::string_view audio;
    };
    // A "-" entry means no effect but still gives the mount point "body", as does hit_02, which
    // has no "#". Index 5 is past the three handlers: hit rate 60 and target Self are those of the
    // last entry, but the effect name is empty and not hit_02.
    const Case cases[] = {
        {0, "hit_01", "head", 80, SkillTargetTypeEnum::Enemy_All, "hit_a"},
        {1, "", "body", 60, SkillTargetTypeEnum::Self, ""},
        {2, "hit_02", "body", 60, SkillTargetTypeEnum::Self, ""},
        {5, "", "body", 60, SkillTargetTypeEnum::Self, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(tide.GetHitEffName(c.index), c.effName);
        EXPECT_EQ(tide.GetHitEffPos(c.index), c.effPos);
        EXPECT_EQ(tide.GetHitRate(c.index), c.hitRate);
        EXPECT_EQ(tide.GetTarTypeEnum(c.index), c.target);
        EXPECT_EQ(tide.GetHitAudio(c.index), c.audio);
    }
    EXPECT_EQ(tide.lstBulletIds(), (std::vector<int>{0, 2002}));
    // Handlers and their data go together by index: the first Damage with 1.5, Heal with 20, the
    // second Damage with 2.
    EXPECT_EQ(tide.lstHandlers(), (std::vector<std::string_view>{"Damage", "Heal", "Damage"}));
    EXPECT_EQ(tide.lstHandlerDatas(), (std::vector<std::string_view>{"1.5", "20", "2"}));
}

TEST_F(TDSkillConfigTableTest, CasterEffectsSplitAtTheirMountPoint) {
    EXPECT_EQ(Skill(2001).casterEffName(), "cast_fx");
    // Hit effects fall back to "body" in this case; a caster effect does not, so a caller has to
    // expect a null view here.
    EXPECT_TRUE(Skill(2001).casterEffPos().empty());
    EXPECT_EQ(Skill(2001).casterEffPos().data(), nullptr);  // no "#": the mount point stays unset
    EXPECT_EQ(Skill(2001).casterPreEffName(), "pre_fx");
    EXPECT_EQ(Skill(2001).casterPreEffPos(), "hand");
    EXPECT_TRUE(Skill(2002).casterEffName().empty());
}

TEST_F(TDSkillConfigTableTest, EmptyListsGiveTheirNeutralAnswers) {
    const TDSkillConfig& guard = Skill(2002);  // no hit rates, effects or sounds; "Enemy_All" in capitals
    // An empty list gives 100 whatever the index, so no entry is needed for index 3.
    EXPECT_EQ(guard.GetHitRate(3), 100);
    EXPECT_TRUE(guard.GetHitEffName(0).empty());
    EXPECT_TRUE(guard.GetHitEffPos(0).empty());
    EXPECT_TRUE(guard.GetHitAudio(0).empty());
    EXPECT_TRUE(guard.lstBulletIds().empty());
    // Names are matched with their case, so "Enemy_All" is not "enemy_all" and ends as Self.
    EXPECT_EQ(guard.GetTarTypeEnum(0), SkillTargetTypeEnum::Self);
    // This count has to stand before the look-up on skill 2003, which does log an error.
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), 0);
    // No target type at all: Self, with an error naming the skill.
    EXPECT_EQ(Skill(2003).GetTarTypeEnum(2), SkillTargetTypeEnum::Self);
    EXPECT_TRUE(HasError("SkillConfig row 2003: no TargetType for handler 2; Self is used"));
}

TEST_F(TDSkillConfigTableTest, TargetTypeNamesMapExactly) {
    struct Case {
        std::string_view name;
        SkillTargetTypeEnum type;
    };
    // Cells and enum use different words: friend_ in a cell is Friendly_ in the code. A name
    // outside the list becomes Self, the same answer as for "self", so the result alone does not
    // tell the two apart.
    const Case cases[] = {{"self", SkillTargetTypeEnum::Self},
                          {"friend_single", SkillTargetTypeEnum::Friendly_Single},
                          {"friend_all", SkillTargetTypeEnum::Friendly_All},
                          {"enemy_single", SkillTargetTypeEnum::Enemy_Single},
                          {"enemy_double", SkillTargetTypeEnum::Enemy_Double},
                          {"enemy_all", SkillTargetTypeEnum::Enemy_All},
                          {"player", SkillTargetTypeEnum::Player},
                          {"block", SkillTargetTypeEnum::Block},
                          {"Enemy_All", SkillTargetTypeEnum::Self},
                          {"", SkillTargetTypeEnum::Self}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TDSkillConfig::TargetTypeOf(c.name), c.type);
    }
}

}  // namespace
}  // namespace Fenmark::Game::Testing
