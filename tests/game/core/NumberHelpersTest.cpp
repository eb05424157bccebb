/*
 * Checks the game's number helpers: a large count kept in separate places of a thousand, growth
 * formulas on BigInteger, and Bezier curves. The count is static state in MeasureUnitHelper that
 * is also written to Preferences, so its steps build on each other and their order matters. The
 * formulas and curves depend only on their arguments.
 */
#include "game/core/BezierUtils.h"
#include "game/core/FormulaCaculator.h"
#include "game/core/MeasureUnitHelper.h"

#include "engine/platform/Preferences.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Halvern::BigInteger;

class NumberHelpersTest : public Engine::Testing::EngineTest {};

TEST_F(NumberHelpersTest, CountsCarryAndBorrowAcrossTheirThousands) {
    MeasureUnitHelper::Init();
    EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), "0");
    // The units overflow: 1500 leaves 500 and carries 1, which turns 499 thousand into 500.
    ASSERT_TRUE(MeasureUnitHelper::AddCount(0, 1, 499, 1500));  // 1 million, 500 thousand and 500
    EXPECT_EQ(MeasureUnitHelper::millions(), 1);
    EXPECT_EQ(MeasureUnitHelper::thousands(), 500);
    EXPECT_EQ(MeasureUnitHelper::units(), 500);
    EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), "1.5M");
    EXPECT_EQ(Engine::Preferences::GetInt(MeasureUnitHelper::kThousandKey), 500);
    // 500 - 600 is -100, so one thousand is borrowed: 1000 - 100 leaves 900 units and 499
    // thousand.
    ASSERT_TRUE(MeasureUnitHelper::AddCount(0, 0, 0, -600));  // borrows a thousand
    EXPECT_EQ(MeasureUnitHelper::thousands(), 499);
    EXPECT_EQ(MeasureUnitHelper::units(), 900);
    // Taking 2 million from a total of about 1.5 is refused as a whole, and the stored million
    // stays at 1.
    EXPECT_FALSE(MeasureUnitHelper::AddCount(0, -2, 0, 0));  // would go below zero: nothing saved
    EXPECT_EQ(Engine::Preferences::GetInt(MeasureUnitHelper::kMillionKey), 1);
    // True when the total covers the amount, equality included; one unit more fails. Higher places
    // decide first: 999 thousand is covered although the total's own thousands are only 499.
    EXPECT_TRUE(MeasureUnitHelper::CompareToTotal(0, 1, 499, 900));
    EXPECT_TRUE(MeasureUnitHelper::CompareToTotal(0, 0, 999, 999));
    EXPECT_FALSE(MeasureUnitHelper::CompareToTotal(0, 1, 499, 901));
    EXPECT_FALSE(MeasureUnitHelper::CompareToTotal(1, 0, 0, 0));
}

TEST_F(NumberHelpersTest, GrowthFormulasOnBigIntegers) {
    const std::vector<BigInteger> args = {BigInteger(100), BigInteger(2), BigInteger(3)};
    struct Case {
        int type;
        int level;
        const char* value;
    };
    // Type 7 at level 4 is the closed form of the sum that type 2 builds at level 3: three steps
    // of 2 plus 3 * (0 + 1 + 2), 15 in all. Type 5 has no result here and gives 0.
    const Case cases[] = {
        {1, 5, "110"},   // 100 + 5 * 2
        {2, 3, "115"},   // 100 + (2 + 0) + (2 + 3) + (2 + 6)
        {3, 2, "1200"},  // (3 ^ 2 + 3) * 100
        {4, 1, "132"},   // 100 + 2 * 1 + 2 * 15
        {7, 4, "115"},   // 100 + 2 * 3 + 3 * 3 * 2 / 2
        {5, 4, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(FormulaCaculator::CalcFormulaVal(c.type, c.level, args).ToString(), c.value);
    }
    // Type 2 needs three arguments; with two it gives 0 instead of reading past the end.
    EXPECT_EQ(FormulaCaculator::CalcFormulaVal(2, 3, std::vector<BigInteger>{BigInteger(1), BigInteger(2)}).ToString(), "0");
}

TEST_F(NumberHelpersTest, CurvesThroughTwoThreeOrFourPoints) {
    const std::vector<Engine::Vector3> line = {{0, 0, 0}, {4, 0, 0}};
    // A quarter of the way from 0 to 4 is 1.
    EXPECT_EQ(BezierUtils::CalculBZOrderPoint(0.25f, line), Engine::Vector3(1, 0, 0));
    const std::vector<Engine::Vector3> arc = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    // The weights at 0.5 are 1/4, 1/2 and 1/4, so x is 0.5 + 0.5 = 1 and y is half of 2. The curve
    // does not pass through the middle point.
    EXPECT_EQ(BezierUtils::CalculBZOrderPoint(0.5f, arc), Engine::Vector3(1, 1, 0));
    const std::vector<Engine::Value> boxed = {Engine::Value(Engine::Vector3(0, 0, 0)), Engine::Value(Engine::Vector3(1, 2, 0)),
                                              Engine::Value(Engine::Vector3(2, 0, 0))};
    EXPECT_EQ(BezierUtils::CalculBZOrderPoint(0.5f, boxed), Engine::Vector3(1, 1, 0));
    // A single point is no curve: the result is the zero vector and not the point itself.
    EXPECT_EQ(BezierUtils::CalculBZOrderPoint(0.5f, std::vector<Engine::Vector3>{{1, 1, 1}}), Engine::Vector3());
    // The tangent has length 1. The derivative at 0.5 is (2, 0, 0), and along the straight line it
    // is (4, 0, 0), yet both give (1, 0, 0).
    const Engine::Vector3 tangent = BezierUtils::BezierTangent(0.5f, arc);
    EXPECT_NEAR(tangent.x, 1.f, 1e-5f);
    EXPECT_NEAR(tangent.y, 0.f, 1e-5f);
    EXPECT_EQ(BezierUtils::BezierTangent(0.f, line), Engine::Vector3(1, 0, 0));
    // The control point lies beside the middle of the line, at a distance of 1, which is 0.5 times
    // its length of 2.
    const Engine::Vector3 control = BezierUtils::BezierThirdPos({0, 0, 0}, {2, 0, 0}, 0.5f);
    EXPECT_NEAR(control.x, 1.f, 1e-5f);
    EXPECT_NEAR(control.y, 1.f, 1e-5f);
}

}  // namespace
}  // namespace Fenmark::Game::Testing
