/*
 * Checks the game's small helper functions one by one: matching events to an entity, weighted
 * draws, time spans, effect names, angles, fractions and sharing. Some of them depend on state
 * shared by the whole process, namely the wall clock, the seed of RandomHelper and the service
 * hooks. The fixture therefore fixes the clock before each test and resets clock and hooks after
 * it, while the tests that draw set the seed themselves.
 */
#include "game/core/GameExtensions.h"

#include "engine/base/WallClock.h"
#include "engine/platform/Application.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/ServiceHooks.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {
namespace {

using Engine::LogKind;
using Engine::Value;

class GameExtensionsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // 2024-03-10 14:30:00, local time equal to UTC.
        Engine::WallClock::SetLocalOffsetForTest(0);
        Engine::WallClock::SetNowForTest(Engine::DateTime(2024, 3, 10, 14, 30, 0).Ticks());
    }
    // The clock and the hooks are not part of the fixture object, so values left in them would
    // reach the tests that run later in the same process.
    void TearDown() override {
        Engine::WallClock::ResetForTest();
        Halvern::ServiceHooks::ResetForTest();
        EngineTest::TearDown();
    }
};

// Only the first argument counts. Text that reads as the number matches as well, while other text
// or an empty list means "not this entity" and isn't a failure.
TEST_F(GameExtensionsTest, EventsAreForAnEntityWhenTheirFirstArgumentReadsAsItsId) {
    struct Case {
        const char* name;
        Halvern::EventParam args;
        bool isSame;
    };
    const Case cases[] = {
        {"id and more", {Value(7), Value(true)}, true},
        {"id as text", {Value(std::string("7"))}, true},
        {"other id", {Value(8)}, false},
        {"not a number", {Value(std::string("seven"))}, false},
        {"no arguments", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameExtensions::IsSameEntity(7, c.args), c.isSame);
    }
}

TEST_F(GameExtensionsTest, WeightedDrawsNeverPickAZeroWeightNorMinusOne) {
    // A fixed seed makes the 400 draws the same on every run. Index 0 has 10 of 40 parts, so about
    // 100 draws should fall on it, and the set is sure to show whether index 1 or -1 ever came up.
    Halvern::RandomHelper::seed = 12345;
    const std::vector<int> weights = {10, 0, 30};
    std::set<int> drawn;
    for (int i = 0; i < 400; ++i) drawn.insert(GameExtensions::RandomByWeight(weights, 2));
    EXPECT_EQ(drawn, (std::set<int>{0, 2}));
    struct Case {
        const char* name;
        std::vector<int> weights;
        int maxIndex;
        int expected;
        bool warns;
    };
    // With fewer than two weights nothing is drawn and the second argument comes back as it is,
    // even 3 for a list with one entry. Two or more weights whose sum is not above 0, such as -4 +
    // 1 = -3, give the same fallback but also log one warning.
    const Case cases[] = {
        {"one weight: the fallback", {5}, 3, 3, false},
        {"no weight: the fallback", {}, 1, 1, false},
        {"weights summing to 0", {0, 0, 0}, 2, 2, true},
        {"a negative sum", {-4, 1}, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        EXPECT_EQ(GameExtensions::RandomByWeight(c.weights, c.maxIndex), c.expected);
        EXPECT_EQ(Log().Count(LogKind::kWarning), c.warns ? 1 : 0);
    }
}

TEST_F(GameExtensionsTest, WeightedDrawsFollowTheSharedGenerator) {
    // The draw is RandomHelper::Range(0, total) against the running sums 10, 10, 40.
    Halvern::RandomHelper::seed = 99;
    // Draws the number beforehand, then sets the seed back so that RandomByWeight meets the same
    // one. A draw of 9 lies below the first sum and gives 0; 10 is not below either sum of 10 and
    // gives 2, which is why index 1 can't be picked.
    const int draw = Halvern::RandomHelper::Range(0, 40);
    Halvern::RandomHelper::seed = 99;
    EXPECT_EQ(GameExtensions::RandomByWeight(std::vector<int>{10, 0, 30}, 2), draw < 10 ? 0 : 2);
}

// Days are counted between calendar dates and without a sign. From 14:30 on the 10th to midnight
// on the 13th is less than two and a half days, yet it gives 3, just as the 7th does. Seconds keep
// their sign: first argument minus second, so an earlier first time gives -30.
TEST_F(GameExtensionsTest, DatesGiveWholeDaysAndSecondsBetweenThem) {
    EXPECT_EQ(GameExtensions::GetDaysPass("2024-03-13 00:00:00"), 3);
    EXPECT_EQ(GameExtensions::GetDaysPass("2024-03-07 00:00:00"), 3);
    EXPECT_EQ(GameExtensions::GetDaysPass("2024-03-10 23:59:00"), 0);
    EXPECT_EQ(GameExtensions::GetSecondsPass("2024-03-10 14:31:00", "2024-03-10 14:30:00"), 60);
    EXPECT_EQ(GameExtensions::GetSecondsPass("2024-03-10 14:29:30", "2024-03-10 14:30:00"), -30);
    Log().Clear();
    // Text that can't be read as a date gives 0, the same as no time passed; only the warning
    // tells the two apart.
    EXPECT_EQ(GameExtensions::GetSecondsPass("soon", "2024-03-10 14:30:00"), 0);
    EXPECT_EQ(GameExtensions::GetDaysPass(""), 0);
    EXPECT_EQ(Log().Count(LogKind::kWarning), 2);
}

// A type without an effect gives an empty name. The same holds for numbers outside the known range
// on either side, so callers must be ready for an empty string.
TEST_F(GameExtensionsTest, ElementsAndBlockColoursNameTheirEffects) {
    EXPECT_EQ(GameExtensions::GetHitEffectFromType(RoleAttrType::Water), "Hit_Blue");
    EXPECT_EQ(GameExtensions::GetHitEffectFromType(RoleAttrType::Holy), "Hit_Yellow");
    EXPECT_EQ(GameExtensions::GetHitEffectFromType(RoleAttrType::Fire), "Hit_Red");
    EXPECT_EQ(GameExtensions::GetHitEffectFromType(RoleAttrType::None), "");
    EXPECT_EQ(GameExtensions::GetPowerEffectFromType(1), "GreenPower");
    EXPECT_EQ(GameExtensions::GetPowerEffectFromType(3), "PurplePower");
    EXPECT_EQ(GameExtensions::GetPowerEffectFromType(5), "");
    EXPECT_EQ(GameExtensions::GetPowerEffectFromType(-1), "");
}

TEST_F(GameExtensionsTest, SmallHelpers) {
    EXPECT_EQ(GameExtensions::GetMaskImg("btn"), "btn_h");
    // Turning from x to y is a quarter turn seen along the given axis. Reversing the axis turns
    // the sign, so the order of the vectors and the direction of the axis both matter.
    EXPECT_NEAR(GameExtensions::AngleSigned({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90.f, 1e-3f);
    EXPECT_NEAR(GameExtensions::AngleSigned({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), -90.f, 1e-3f);
    struct Case {
        float value;
        const char* numerator;
        const char* denominator;
    };
    // Each value is a sum of powers of two and so exact as a float. The fraction comes back as two
    // strings in lowest terms, and a minus sign goes to the numerator: -2.5 is "-5" over "2".
    const Case cases[] = {{3.f, "3", "1"}, {1.25f, "5", "4"}, {0.5f, "1", "2"}, {-2.5f, "-5", "2"}, {0.125f, "1", "8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto [numerator, denominator] = GameExtensions::dicimalToFraction(c.value);
        EXPECT_EQ(numerator, c.numerator);
        EXPECT_EQ(denominator, c.denominator);
    }
}

TEST_F(GameExtensionsTest, SharingReportsTheEventAndOpensTheShareSheetWithTheStorePage) {
    struct Analytics : Halvern::IAnalyticsHook {
        std::vector<std::string> events;
        void CustomEvent(const std::string& eventName, const std::string&) override { events.push_back(eventName); }
    } analytics;
    std::vector<std::string> shared;
    // The hook gets the address of a local object and the share function captures a local by
    // reference. Both must be dropped before the test body ends, which the reset further down
    // does.
    Halvern::ServiceHooks::SetAnalytics(&analytics);
    Halvern::ServiceHooks::SetShare([&](const std::string& title, const std::string& text, const std::string& url) {
        shared = {title, text, url};
    });
    GameExtensions::ShareGame();
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"ShareGameLink"}));
    EXPECT_EQ(shared, (std::vector<std::string>{"Let's play!", "Such a Funny Game!",
                                                 "https://play.google.com/store/apps/details?id=" +
                                                     Engine::Application::GetIdentifier()}));
    // Without a share service the share is logged and nothing else happens.
    Halvern::ServiceHooks::ResetForTest();
    Log().Clear();
    GameExtensions::ShareGame();
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "ShareGame: no share service is running"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing
