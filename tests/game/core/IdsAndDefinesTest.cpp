/*
 * Pins the numbers and names of the game's enumerations and a few constants and lookups from
 * Define. A change to a value, a gap in an id table or a renamed member fails here. The helper
 * template walks an id table through the engine's name table in both directions, and the tests
 * then check single members and lookups against written numbers.
 */
#include "game/core/BattleEnums.h"
#include "game/core/Define.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace Fenmark::Game::Testing {
namespace {

// Every member of an id table is named and the values run 0, 1, 2 ... without a gap.
template <class E>
void ExpectConsecutiveNamedMembers(int count) {
    const Engine::EnumNameTable& names = Engine::EnumNames<E>();
    // The size check also excludes members that share a value: if there are exactly count entries
    // and each value from 0 to count - 1 has a name, none is left over.
    ASSERT_EQ(static_cast<int>(names.Entries().size()), count);
    for (int value = 0; value < count; ++value) {
        const std::string_view name = names.FindName(value);
        // The ASSERTs leave only this helper, so the calls for the other tables in the test still
        // run.
        ASSERT_FALSE(name.empty()) << value;
        // Starts at a value no member has, so a lookup that reports success without writing a
        // result is noticed.
        std::int64_t back = -1;
        ASSERT_TRUE(names.FindValue(name, back));
        EXPECT_EQ(back, value) << name;
    }
}

TEST(IdsAndDefinesTest, IdTablesAreCarriedAsTheirNumbersAndNames) {
    // The argument is the number of members, one more than the last value: 184 for EventID, whose
    // last member is 183. Adding a member means raising the number here.
    ExpectConsecutiveNamedMembers<EventID>(184);
    ExpectConsecutiveNamedMembers<UIID>(72);
    ExpectConsecutiveNamedMembers<Enum_TaskType>(25);
    struct Case {
        std::int64_t value;
        std::string_view name;
        std::int64_t expected;
    };
    // Includes the last member of each table and some from the middle. PasueGame is the spelling
    // the name table holds, so a search by name must use it too.
    const Case cases[] = {
        {static_cast<int>(EventID::OnIsControlChanged), "OnIsControlChanged", 182},
        {static_cast<int>(EventID::UpdateSmallCashBtnWalletShow), "UpdateSmallCashBtnWalletShow", 183},
        {static_cast<int>(EventID::PasueGame), "PasueGame", 8},
        {static_cast<int>(UIID::StoryPanel), "StoryPanel", 52},
        {static_cast<int>(UIID::MoneyBoxPanel), "MoneyBoxPanel", 71},
        {static_cast<int>(Enum_TaskType::CheckCollectCoin), "CheckCollectCoin", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value, c.expected);
    }
    EXPECT_EQ(Engine::EnumName(UIID::StoryPanel), "StoryPanel");
    // Starts as a different member, so the comparison after parsing shows that the result was
    // really written.
    UIID panel = UIID::LogoPanel;
    EXPECT_TRUE(Engine::EnumParse("ChooseDungeonPanel", panel));
    EXPECT_EQ(panel, UIID::ChooseDungeonPanel);
    // Parsing respects case; the same name in small letters is refused.
    EXPECT_FALSE(Engine::EnumParse("choosedungeonpanel", panel));
}

TEST(IdsAndDefinesTest, SmallEnumerationsKeepTheirValues) {
    EXPECT_EQ(static_cast<int>(Enum_MaterialType::Key), 105);
    EXPECT_EQ(static_cast<int>(Enum_MaterialType::Ticket), 110);
    EXPECT_EQ(static_cast<int>(ConstType::MAX), 8);
    EXPECT_EQ(Engine::EnumName(ConstType::SOUND_DEFAULT_BUTTON), "SOUND_DEFAULT_BUTTON");
    EXPECT_EQ(Engine::EnumName(SceneEnum::LevelMap), "LevelMap");
    // None is 5 and not 0, so a zero-initialised RoleAttrType does not mean None.
    EXPECT_EQ(static_cast<int>(RoleAttrType::None), 5);
    EXPECT_EQ(static_cast<int>(SkillTargetTypeEnum::Block), 7);
    EXPECT_EQ(static_cast<int>(Enum_ShopTitleTag::Coin), 1);
    Enum_MaterialType material = Enum_MaterialType::Key;
    EXPECT_TRUE(Engine::EnumParse("Ore", material));
    // The id of ore is defined twice, as an enumeration member and as a constant, and the two have
    // to agree.
    EXPECT_EQ(static_cast<int>(material), Define::PropDefine::ID_OF_ORE);
}

TEST(IdsAndDefinesTest, ConstantLookUpsGiveThePricesAndFormationsOfTheirCounts) {
    struct Cost {
        int boughtToday;
        int diamonds;
    };
    // The price rises from 30 to 50 to 80 and then stays there, so any count from 2 up, such as 7,
    // costs 80.
    const Cost costs[] = {{0, 30}, {1, 50}, {2, 80}, {3, 80}, {7, 80}};
    for (const Cost& c : costs) {
        SCOPED_TRACE(c.boughtToday);
        EXPECT_EQ(Define::SupplyStaminaCost(c.boughtToday), c.diamonds);
    }
    struct Wave {
        int size;
        std::size_t points;
    };
    // Sizes 1 and 2 have their own formations; the other sizes tried, 0 and 4 among them, get the
    // one with three points. A caller must therefore not take the number of points for the size of
    // the wave.
    const Wave waves[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}, {0, 3}};
    for (const Wave& w : waves) {
        SCOPED_TRACE(w.size);
        EXPECT_EQ(Define::MonsterPoses(w.size).size(), w.points);
    }
    EXPECT_EQ(Define::MonsterPoses(2)[1], Engine::Vector3(0.2f, -0.6f, 0.f));
    EXPECT_EQ(Define::MONSTER_3_POSES[2], Engine::Vector3(1.1f, 0.1f, 0.f));
    // Two names for one value, so code that branches on the menu state can't tell them apart.
    EXPECT_EQ(Define::MenuDefine::MENU_STATE_OF_HIDE_BUTTON_AND_CLOSE_FUNCTION, Define::MenuDefine::MENU_STATE_OF_CLOSE);
    EXPECT_EQ(Define::FriendsDefine::LV_RANGE_OF_ADD_HP.back(), 60);
    // The {0} is a placeholder still to be filled in; the constant is not a finished key.
    EXPECT_EQ(Define::DataDefineName::STAR_HP, "Star_HP_{0}");
}

}  // namespace
}  // namespace Fenmark::Game::Testing
