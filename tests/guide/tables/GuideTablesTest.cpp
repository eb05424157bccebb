/*
 * Loads the guide and guide step tables from the fixture files and checks what their lookups give
 * for present, repeated and absent rows. Loading also writes to the test log, and the tests read
 * it for duplicate and missing keys, clearing it first where only the lookups that follow should
 * count.
 */
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"

#include "tests/game/tables/GameTableTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Halvern::TDGuideStep;
using Halvern::TDGuideStepTable;
using Halvern::TDGuideTable;

class GuideTablesTest : public GameTableTest {
protected:
    // The log is not cleared after loading, because the first test looks there for the duplicate
    // ids met while parsing.
    void SetUp() override {
        GameTableTest::SetUp();
        ASSERT_TRUE(Load<TDGuideTable>());
        ASSERT_TRUE(Load<TDGuideStepTable>());
    }
    static std::vector<int> StepIds(int guide) {
        std::vector<int> ids;
        for (const TDGuideStep* step : TDGuideStepTable::GetDataAsGuideID(guide)) ids.push_back(step->Id());
        return ids;
    }
};

TEST_F(GuideTablesTest, GuidesAndStepsReadTheirCellsAndKeepTheFirstRowOfAnId) {
    EXPECT_EQ(TDGuideTable::GetData(1)->Trigger(), "TriggerA;;TriggerB");
    EXPECT_EQ(TDGuideTable::GetData(2)->RequireGuideId(), 1);
    EXPECT_EQ(TDGuideTable::count(), 2);
    EXPECT_TRUE(HasError("Invaild,  TDGuideTable Id already exists 1"));
    EXPECT_TRUE(HasError("Invaild,  TDGuideStepTable Id already exists 101"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Parse Success TDGuideStep"));
    EXPECT_TRUE(TDGuideStepTable::GetData(101)->KeyFrame());
    EXPECT_TRUE(TDGuideStepTable::GetData(201)->KeyFrame());  // "1"
    EXPECT_FALSE(TDGuideStepTable::GetData(102)->KeyFrame());
    // From here on, an error in the log can only come from the two failed lookups.
    Log().Clear();
    EXPECT_EQ(TDGuideTable::GetData(9), nullptr);
    EXPECT_EQ(TDGuideStepTable::GetData(9), nullptr);
    EXPECT_TRUE(HasError("Can't find key 9 in TDGuide"));
    EXPECT_TRUE(HasError("Can't find key 9 in TDGuideStep"));
}

TEST_F(GuideTablesTest, StepsOfAGuideComeInFileOrder) {
    EXPECT_EQ(StepIds(1), (std::vector<int>{101, 102}));
    EXPECT_EQ(StepIds(2), (std::vector<int>{201}));  // the later row of id 101 was dropped
    EXPECT_TRUE(StepIds(3).empty());
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(1)->Id(), 101);
    EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(1)->Id(), 102);
    // A guide without steps is an ordinary answer: both lookups give null and log nothing, unlike
    // GetData with an unknown id.
    Log().Clear();
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(3), nullptr);
    EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(3), nullptr);
    EXPECT_EQ(Log().Lines().size(), 0u);
}

TEST_F(GuideTablesTest, AColumnTheFileLacksIsNullWhileAnEmptyCellIsEmptyText) {
    // Both cases read as empty, so only the data pointer tells them apart: non-null for an empty
    // cell, null for a missing column.
    EXPECT_NE(TDGuideTable::GetData(2)->CommonParam().data(), nullptr);  // the cell is there, empty
    EXPECT_TRUE(TDGuideTable::GetData(2)->CommonParam().empty());
    // The text has a title row, a type row, a name row and one data row, with only the Id and
    // Trigger columns, so CommonParam and JumpTrigger have nothing to read.
    ASSERT_TRUE(ParseText<TDGuideTable>("Guides\t\nint\tstring\nId\tTrigger\n5\tTriggerA\n"));
    EXPECT_EQ(TDGuideTable::GetData(5)->CommonParam().data(), nullptr);
    EXPECT_EQ(TDGuideTable::GetData(5)->JumpTrigger().data(), nullptr);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
