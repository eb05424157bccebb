/*
 * Checks how large numbers become short texts and floats, how gradient stops blend, how stepped
 * random values are drawn, and how the colour module answers with and without its assets. The
 * first three are static helpers tested on plain values. The colour module is a shared instance
 * that reads its assets in Init, so its tests reset it before loading from the package the fixture
 * has written.
 */
#include "game/ui/BigIntToShortHelper.h"
#include "game/ui/ColorGradientHelper.h"
#include "game/ui/ColorModule.h"
#include "game/ui/CustomRandomHelper.h"

#include "framework/core/RandomHelper.h"
#include "tests/game/ui/GameUIFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using Fenmark::Game::BigIntToShortHelper;
using Halvern::BigInteger;
using ShortType = BigIntToShortHelper::ShortType;

// A limit must be exceeded before the next suffix applies: 10000 stays plain and 10001 is 10.0K,
// just as 1000000 is still 1000.0K. The decimal is cut, not rounded, so 12399 gives 12.3K.
// Negative numbers stay unshortened at any size. The separator appears only in front of a suffix,
// which is why 0 with a space is still just 0.
TEST(BigIntToShortHelperTest, ShortTextsFollowTheThresholdsTruncationAndSeparators) {
    struct Case {
        const char* number;
        const char* separator;
        ShortType type;
        const char* text;
    } cases[] = {
        {"10000", "", ShortType::ShortLine, "10000"},
        {"10001", "", ShortType::ShortLine, "10.0K"},
        {"12345", "", ShortType::ShortLine, "12.3K"},
        {"12399", "", ShortType::ShortLine, "12.3K"},
        {"1000000", "", ShortType::ShortLine, "1000.0K"},
        {"1000001", "", ShortType::ShortLine, "1.0M"},
        {"12345", " ", ShortType::LongLine, "12.3 Thousand"},
        {"12345", " ", ShortType::ShortLine, "12.3K"},
        {"25000000000000000000000000000000000000000", " ", ShortType::ShortLine, "25.0 bb"},
        {"2500000000000000000000000000000000", "", ShortType::ShortLine, "2.5G"},
        {"2500000000000000000000000000000000", "", ShortType::LongLine, "2.5GG"},
        {"-50000", "", ShortType::ShortLine, "-50000"},
        {"0", " ", ShortType::LongLine, "0"},
        {"999999999999999999", " ", ShortType::ShortLine, "999.9 Q"},
        {"1000000000000000001", " ", ShortType::ShortLine, "1.0 P"},
        {"7000000000000000000000000000000000000", "", ShortType::ShortLine, "7.0aa"},
        {"4500000", " ", ShortType::LongLine, "4.5 Million"},
        {"-99999999999999999999999", "", ShortType::ShortLine, "-99999999999999999999999"},
        {"1230000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000", "",
         ShortType::ShortLine, "1230.0ss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(BigIntToShortHelper::BigToShortString(BigInteger(c.number), c.separator, c.type), c.text);
    }
}

// The float is the number in front of the suffix, not the magnitude: 12345 gives 12.3 and 1000001
// gives 1. Values with different suffixes therefore cannot be compared through it.
TEST(BigIntToShortHelperTest, ShortTextsReadBackWhateverTheirSuffix) {
    struct Case {
        const char* number;
        float value;
    } cases[] = {
        {"12345", 12.3f},
        {"500", 500.0f},
        {"1000001", 1.0f},
        // Two-letter suffixes are lower case; they are stripped too, not read as 0.
        {"25000000000000000000000000000000000000000", 25.0f},
        {"2500000000000000000000000000000000", 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_FLOAT_EQ(BigIntToShortHelper::BigToShortFloat(BigInteger(c.number)), c.value);
    }
}

TEST(ColorGradientHelperTest, BlendsBetweenEvenlySpacedStops) {
    // Three stops sit at 0, 0.5 and 1, so 0.25 is halfway along the first segment and mixes red
    // and green equally. A percent of 1.7 is held at the last stop.
    const std::vector<Engine::Color> stops{Engine::Color(1, 0, 0, 1), Engine::Color(0, 1, 0, 1), Engine::Color(0, 0, 1, 1)};
    struct Case {
        float percent;
        Engine::Color color;
    } cases[] = {
        {0.0f, {1, 0, 0, 1}}, {0.25f, {0.5f, 0.5f, 0, 1}}, {0.5f, {0, 1, 0, 1}}, {1.0f, {0, 0, 1, 1}}, {1.7f, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        const Engine::Color got = Fenmark::Game::ColorGradientHelper::CalcualteColor(stops, c.percent);
        EXPECT_NEAR(got.r, c.color.r, 1e-5f);
        EXPECT_NEAR(got.g, c.color.g, 1e-5f);
        EXPECT_NEAR(got.b, c.color.b, 1e-5f);
        EXPECT_NEAR(got.a, c.color.a, 1e-5f);
    }
    // A single stop leaves no segment to blend over, so its colour is the answer at 0.4 too.
    const Engine::Color only = Fenmark::Game::ColorGradientHelper::CalcualteColor({Engine::Color(0.2f, 0.3f, 0.4f, 1)}, 0.4f);
    EXPECT_FLOAT_EQ(only.g, 0.3f);
}

TEST(CustomRandomHelperTest, DrawsOnlyGridValuesAndReachesBothEnds) {
    // A fixed seed makes the draws repeatable, and 400 of them are ample to meet each of the four
    // grid values.
    Halvern::RandomHelper::SeedFromTicks(12345);
    std::set<int> ints;
    std::set<float> floats;
    for (int i = 0; i < 400; ++i) {
        ints.insert(Fenmark::Game::CustomRandomHelper::Range(10, 20, 3));
        floats.insert(Fenmark::Game::CustomRandomHelper::Range(0.5f, 2.0f, 0.5f));
    }
    // The upper bound is drawn only if a whole number of steps reaches it: from 10 by 3 the grid
    // ends at 19, while from 0.5 by 0.5 it includes 2.0. Multiples of 0.5 are exact in binary, so
    // the floats can be compared exactly.
    EXPECT_EQ(ints, (std::set<int>{10, 13, 16, 19}));
    EXPECT_EQ(floats, (std::set<float>{0.5f, 1.0f, 1.5f, 2.0f}));
    // A reversed range and a zero step have no grid to draw from, and both answer the minimum.
    EXPECT_EQ(Fenmark::Game::CustomRandomHelper::Range(10, 5, 2), 10);
    EXPECT_EQ(Fenmark::Game::CustomRandomHelper::Range(10, 20, 0), 10);
}

class ColorModuleTest : public GameUITest::GameUIFixture {};

TEST_F(ColorModuleTest, ReadsTheShippedColourAssetsOnce) {
    // Dropping the shared instance first makes Init read this test's package, not keep what an
    // earlier test loaded.
    Fenmark::Game::ColorModule::ResetInstance();
    Fenmark::Game::ColorModule::Init();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Init ColorModule."));
    EXPECT_FALSE(Log().Contains(Engine::LogKind::kError, "Not Find Color Config."));
    const Fenmark::Game::ColorModule& colors = Fenmark::Game::ColorModule::S();
    ASSERT_NE(colors.colorConfig(), nullptr);
    ASSERT_NE(colors.customColorConfig(), nullptr);
    EXPECT_EQ(colors.colorConfig()->GetCount(), 3);
    // With three colours, 0.5 falls exactly on the middle one, so no blending error can enter and
    // exact equality holds.
    const Engine::Color halfway = colors.GetColor(0.5f);
    EXPECT_EQ(halfway, colors.colorConfig()->colors()[1]);
    EXPECT_EQ(colors.customColorConfig()->GradeColor.size(), 5u);
    EXPECT_EQ(colors.GetStarColor(1), colors.customColorConfig()->StarColors[1]);
    // An index outside the list answers white with an error instead of reading past it.
    EXPECT_EQ(colors.GetBtnBuyColor(9), Engine::Color::White());
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "no colour 9"));
}

TEST_F(ColorModuleTest, MissingAssetsAreToldAndAnswerWhite) {
    // This replaces the full package written by the fixture's SetUp with an empty one; the index
    // has to be read again for the change to count.
    WritePackage({});
    ReloadIndex();
    Log().Clear();
    Fenmark::Game::ColorModule::ResetInstance();
    Fenmark::Game::ColorModule::Init();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find Color Config."));
    EXPECT_EQ(Fenmark::Game::ColorModule::S().colorConfig(), nullptr);
    EXPECT_EQ(Fenmark::Game::ColorModule::S().GetColor(0.3f), Engine::Color::White());
    EXPECT_EQ(Fenmark::Game::ColorModule::S().GetGradeColor(0), Engine::Color::White());
    // The instance without assets is dropped so that a later test does not inherit it.
    Fenmark::Game::ColorModule::ResetInstance();
}

}  // namespace
