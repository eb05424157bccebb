/*
 * Checks how threshold strings become lists by language prefix, and how the first-start date is
 * stored and turned into a day number. The parsing test builds a MilestoneThresholds directly. The
 * date tests go through Preferences and a clock they can set: a start stores the date as text, and
 * a later start or PassDay reads it back. The text must not depend on language or region, or the
 * day count would start again.
 */
#include "tests/services/sdk/MilestonesFixture.h"

#include <clocale>
#include <locale>

namespace Halvern::Testing {
namespace {

using Prefs = Engine::Preferences;
using Table = std::map<std::string, std::vector<int>>;

class MilestoneThresholdsTest : public MilestonesFixture {};

TEST_F(MilestoneThresholdsTest, StringsBecomeOnePositionEachByLanguagePrefix) {
    struct Case {
        const char* name;
        std::vector<std::string> strings;
        Table table;
        std::string firstPrefix;
        std::vector<std::string> warnings;  // entries skipped
    };
    // Position in a list is the index of the string, so a string without a usable entry leaves 0
    // there. Of an entry with more than two parts the second counts: id=7=9 gives 7. Blanks around
    // a number and a minus sign are accepted, while 99999999999 does not fit an int. A skipped
    // entry does not set the first prefix, so id=abc|en=5 gives en.
    const Case cases[] = {
        {"defaults", {"id=32", "id=46"}, {{"id", {32, 46}}}, "id", {}},
        {"a prefix of one string has 0 elsewhere", {"id=32|en=20", "id=46"}, {{"id", {32, 46}}, {"en", {20, 0}}}, "id", {}},
        {"entries of fewer than two parts and empty strings are ignored", {"id|=|", "", "id=7=9"},
         {{"id", {0, 0, 7}}}, "id", {"\"=\""}},
        {"numbers that are not whole numbers are skipped", {"id=abc|en=5", "id= 12 ", "id=1.5|id=99999999999|id=-3"},
         {{"en", {5, 0, 0}}, {"id", {0, 12, -3}}}, "en", {"\"id=abc\"", "\"id=1.5\"", "\"id=99999999999\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        MilestoneThresholds thresholds;
        thresholds.Build("TaichiMgr", c.strings);
        EXPECT_EQ(thresholds.byPrefix(), c.table);
        EXPECT_EQ(thresholds.firstPrefix(), c.firstPrefix);
        // The exact count also catches warnings for entries that should be ignored silently, such
        // as a lone id.
        EXPECT_EQ(Log().Count(Engine::LogKind::kWarning), static_cast<int>(c.warnings.size()));
        for (const std::string& entry : c.warnings) {
            EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "TaichiMgr: threshold entry " + entry));
        }
    }
}

// A number facet of a region that groups digits and writes a decimal comma.
struct RegionNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 asks for groups of three digits, so a stream using this facet
    // writes 2026 as 2.026; a date written that way would not match the expected text.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(MilestoneThresholdsTest, FirstStartDatesReadBackAsTheSameDateAfterALanguageOrRegionChange) {
    TaichiMgr::S()->Init25(DefaultsOf(FirebaseMgr::TaichiKeys()));
    GgMgr::S()->Init(DefaultsOf(FirebaseMgr::GgKeys()));
    EXPECT_EQ(Prefs::GetString(TaichiMgr::kFirstStartDayKey), "2026-03-02");
    EXPECT_EQ(Prefs::GetString(GgMgr::kFirstStartDayKey), "2026-03-02");

    // The new locale takes ownership of the facet, so it needs no delete. The previous global
    // locale is kept to be put back.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new RegionNumbers));
    // Copied into a string, because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    (void)std::setlocale(LC_ALL, "de_DE.UTF-8");  // where the machine has it
    I18Mgr::S().SetLang("zh_Hans");
    Relaunch(2.5);
    TaichiMgr::S()->Init25(DefaultsOf(FirebaseMgr::TaichiKeys()));
    GgMgr::S()->Init(DefaultsOf(FirebaseMgr::GgKeys()));
    // The results are gathered while the foreign region is active and compared only after both
    // locales are restored, so a failed check cannot leave the region set for other tests.
    const int taichiDay = TaichiMgr::S()->GetPassDay();
    const int ggDay = GgMgr::S()->GetPassDay();
    const std::string taichiText = Prefs::GetString(TaichiMgr::kFirstStartDayKey);
    std::locale::global(before);
    (void)std::setlocale(LC_ALL, cBefore.c_str());

    EXPECT_EQ(taichiText, "2026-03-02");
    EXPECT_EQ(taichiDay, 2);
    EXPECT_EQ(ggDay, 2);
    // No warning means that the stored dates were read as dates and not replaced by today's.
    EXPECT_EQ(Log().Count(Engine::LogKind::kWarning), 0);
}

TEST_F(MilestoneThresholdsTest, DayNumbersCountLocalMidnightsAndADamagedDateStartsAgain) {
    struct Case {
        const char* name;
        const char* stored;
        Engine::DateTime now;
        int day;
        bool isWarned;
    };
    // Midnights are counted, not spans of 24 hours: 23:59:59 on the first day is still day 0,
    // 00:01 on the next is day 1, and so is 06:00 after a start at 18:00, only twelve hours later.
    const Case cases[] = {
        {"nothing stored", "", Engine::DateTime(2026, 3, 9, 1, 0, 0), 0, false},
        {"the same day, late", "2026-03-02", Engine::DateTime(2026, 3, 2, 23, 59, 59), 0, false},
        {"one minute past midnight", "2026-03-02", Engine::DateTime(2026, 3, 3, 0, 1, 0), 1, false},
        {"a week later", "2026-03-02", Engine::DateTime(2026, 3, 9, 12, 0, 0), 7, false},
        {"a date with its time", "2026-03-02 18:00:00", Engine::DateTime(2026, 3, 3, 6, 0, 0), 1, false},
        {"a region's own form", "02.03.2026", Engine::DateTime(2026, 3, 9, 12, 0, 0), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        // The clock is set before PassDay, which takes today from it both for the count and for
        // replacing a damaged date.
        Engine::WallClock::SetNowForTest(c.now.Ticks());
        Prefs::SetString(GgMgr::kFirstStartDayKey, c.stored);
        EXPECT_EQ(FirstStartDay::PassDay(GgMgr::kFirstStartDayKey), c.day);
        EXPECT_EQ(Log().Contains(Engine::LogKind::kWarning, "is not a date; today is stored instead"), c.isWarned);
        if (c.isWarned) {
            // The replacement is the case's own day, 9 March, which is why the damaged date counts
            // as day 0.
            EXPECT_EQ(Prefs::GetString(GgMgr::kFirstStartDayKey), "2026-03-09");
        }
    }
}

}  // namespace
}  // namespace Halvern::Testing
