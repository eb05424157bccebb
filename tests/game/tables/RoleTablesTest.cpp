/*
 * Checks the monster, player level and model tables, above all what a look-up returns when no row
 * fits. Each test loads a fixture or parses a short text first, then compares row values and the
 * number or wording of log lines. The two player look-ups by level differ past the top level: one
 * gives null, the other the first row with an error.
 */
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDMonsterConfigTable.h"
#include "game/tables/TDPlayerConfigTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;

class RoleTablesTest : public GameTableTest {};

TEST_F(RoleTablesTest, MonstersReadTheirColumnsAndElementBackgrounds) {
    ASSERT_TRUE(Load<TDMonsterConfigTable>());
    const TDMonsterConfig* slime = TDMonsterConfigTable::GetData(1001);
    // Stops the test here if the row is missing, before the pointer is used.
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->monsterName(), "Slime");
    EXPECT_EQ(slime->skillRound(), 3);
    EXPECT_EQ(slime->atkRound(), 2);
    EXPECT_EQ(slime->GetSpriteNameOfBg(), "chooseFriend_bg_water");
    EXPECT_EQ(TDMonsterConfigTable::GetData(1002)->GetSpriteNameOfBg(), "chooseFriend_bg_wood");  // type 7
    EXPECT_EQ(TDMonsterConfigTable::GetData(1003)->GetSpriteNameOfBg(), "chooseFriend_bg_dark");
    // This duplicate is reported while the table is read, so it must be checked before the log is
    // cleared.
    EXPECT_TRUE(HasError("Invaild,  TDMonsterConfigTable Id already exists 1001"));
    Log().Clear();
    EXPECT_EQ(TDMonsterConfigTable::GetData(5), nullptr);
    EXPECT_TRUE(HasWarning("Can't find key 5 in TDMonsterConfig"));
}

TEST_F(RoleTablesTest, PlayerLevelsPastTheTopGiveNothingAndMissingOnesTheFirstRow) {
    ASSERT_TRUE(Load<TDPlayerConfigTable>());
    struct Case {
        int level;
        int expectedId;  // 0: no row
        bool logsError;
    };
    // Level 50 has its own row and 51 is past the top, which gives null silently. Levels 0 and -3
    // lie below the first row and get row 1 with one error each.
    const Case cases[] = {{50, 50, false}, {51, 0, false}, {0, 1, true}, {-3, 1, true}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Log().Clear();
        const TDPlayerConfig* row = TDPlayerConfigTable::GetDataByLvEx(c.level);
        EXPECT_EQ(row ? row->iD() : 0, c.expectedId);
        EXPECT_EQ(Log().Count(LogKind::kError), c.logsError ? 1 : 0);
    }
    Log().Clear();
    // The same level 51 that gave null through GetDataByLvEx gets row 1 here, together with an
    // error.
    EXPECT_EQ(TDPlayerConfigTable::GetDataByLv(51)->iD(), 1);
    EXPECT_TRUE(HasError("playerConfig不存在id为51的数据，这边返回第一条数据"));
    // The column holds a percentage: 25 stands for a factor of 0.25.
    EXPECT_FLOAT_EQ(TDPlayerConfigTable::GetData(1)->atkBuff() / 100.f, 0.25f);
}

TEST_F(RoleTablesTest, LevelLookUpsOnAnEmptyPlayerTableGiveNothingWithAnError) {
    // A text with its header lines but no rows still parses successfully and leaves the table
    // empty, so there is no first row to fall back on.
    ASSERT_TRUE(ParseText<TDPlayerConfigTable>("Player levels\t\nint\tint\nID\tExp\n"));
    Log().Clear();
    EXPECT_EQ(TDPlayerConfigTable::GetDataByLvEx(3), nullptr);
    EXPECT_EQ(TDPlayerConfigTable::GetDataByLv(3), nullptr);
    // Exactly one error for each of the two calls.
    EXPECT_EQ(Log().Count(LogKind::kError), 2);
    EXPECT_TRUE(HasError("PlayerConfig: no row at all, so no level 3"));
}

TEST_F(RoleTablesTest, ModelsReadBonesScalesAndSizes) {
    ASSERT_TRUE(Load<TDModelConfigTable>());
    const TDModelConfig* odd = TDModelConfigTable::GetData(2);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->attackPos(), "bone_hand");
    EXPECT_EQ(odd->hurtPos(), "bone_chest");
    EXPECT_FLOAT_EQ(odd->defaultScale(), 0.85f);
    EXPECT_FLOAT_EQ(odd->castDelay(), 0.3f);
    EXPECT_EQ(odd->bodySize(), 2);
    // An empty cell reads as an empty bone name.
    EXPECT_TRUE(TDModelConfigTable::GetData(1)->attackPos().empty());
    EXPECT_EQ(TDModelConfigTable::GetData(1)->isMelee(), 1);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
