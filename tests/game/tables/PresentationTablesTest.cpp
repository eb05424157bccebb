/*
 * Checks the tables that name art: how a buff's sprite name is put together from its icon list,
 * and how columns of the animation, bullet, effect and scene background tables are read. Each test
 * loads its own tables, then calls the static look-ups and inspects both the values and the log.
 * Asking for something absent must give an empty name or a null row and leave a message.
 */
#include "game/tables/TDAnimationTable.h"
#include "game/tables/TDBuffIconTable.h"
#include "game/tables/TDBulletTable.h"
#include "game/tables/TDEffectConfigTable.h"
#include "game/tables/TDSceneBGConfigTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

namespace Fenmark::Game::Testing {
namespace {

class PresentationTablesTest : public GameTableTest {};

TEST_F(PresentationTablesTest, BuffIconsFormTheirSpriteNamesFromTheIconList) {
    ASSERT_TRUE(Load<TDBuffIconTable>());
    struct Case {
        int id;
        int index;
        const char* sprite;
        bool logs;
    };
    // Buff 3 lists "poison|poison_big", so index 0 gives "buff2_poison", index 1 gives
    // "buff2_poison_big", and 2 and -1 lie outside the list.
    const Case cases[] = {
        {3, 0, "buff2_poison", false},
        {3, 1, "buff2_poison_big", false},
        {4, 0, "buff2_", false},  // an empty icon list still names one (empty) icon
        {3, 2, "", true},         // past the icon list
        {3, -1, "", true},
        {99, 0, "", true},        // no such buff: the table's warning
    };
    for (const Case& c : cases) {
        // Folds id and index into one number for the failure message: {3, 2} shows as 32 and {3,
        // -1} as 29.
        SCOPED_TRACE(c.id * 10 + c.index);
        Log().Clear();
        EXPECT_EQ(TDBuffIconTable::GetSpritename(c.id, c.index), c.sprite);
        // A bad index logs an error and an unknown buff a warning, so the two counts are added.
        // Clearing the log in each pass keeps the sum to one call.
        EXPECT_EQ(Log().Count(Engine::LogKind::kError) + Log().Count(Engine::LogKind::kWarning), c.logs ? 1 : 0);
    }
    Log().Clear();
    EXPECT_TRUE(TDBuffIconTable::GetSpritename(3, 2).empty());
    EXPECT_TRUE(HasError("BuffIcon row 3: no icon name 2 in \"poison|poison_big\" (it has 2)"));
}

TEST_F(PresentationTablesTest, ArtNamesReadPerRow) {
    ASSERT_TRUE(Load<TDAnimationTable>());
    ASSERT_TRUE(Load<TDBulletTable>());
    ASSERT_TRUE(Load<TDEffectConfigTable>());
    ASSERT_TRUE(Load<TDSceneBGConfigTable>());
    // Rows are dereferenced without a null check, so the fixtures must keep the ids used here.
    EXPECT_EQ(TDAnimationTable::GetData(1)->attackPost(), "atk_post");
    EXPECT_TRUE(TDAnimationTable::GetData(2)->cast().empty());
    EXPECT_EQ(TDBulletTable::GetData(2002)->isParabola(), 1);
    EXPECT_FLOAT_EQ(TDBulletTable::GetData(2002)->flySpeed(), 12.5f);
    EXPECT_FLOAT_EQ(TDBulletTable::GetData(2003)->triggerDelay(), 0.25f);
    EXPECT_EQ(TDEffectConfigTable::GetData(1)->preAtkEff(), "hero_1_power");
    EXPECT_EQ(TDSceneBGConfigTable::GetData(1)->sceneResName(), "Scenes/bg_forest");
    EXPECT_TRUE(TDSceneBGConfigTable::GetData(2)->topBgName().empty());  // the HUD hides its top image
    Log().Clear();
    EXPECT_EQ(TDBulletTable::GetData(1), nullptr);
    EXPECT_EQ(TDSceneBGConfigTable::GetData(9), nullptr);
    EXPECT_TRUE(HasWarning("Can't find key 1 in TDBullet"));
    EXPECT_TRUE(HasWarning("Can't find key 9 in TDSceneBGConfig"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
