/*
 * Draws distinct random numbers, splits "|" lists and words yesterday's date, keeping no state
 * between calls.
 */
#include "game/ui/UtilTools.h"

#include <algorithm>
#include <array>

#include "engine/base/StringUtil.h"
#include "engine/base/WallClock.h"

namespace Fenmark::Game {

std::vector<int> UtilTools::GetRandomArray(int number, int minNum, int maxNum) {
    if (number <= 0) return {};
    // Distinct draws from a range smaller than the count would never end.
    const long long span = static_cast<long long>(maxNum) - minNum;
    // The span is computed in long long because maxNum - minNum can overflow an int. From [3, 6)
    // three numbers can be drawn, but four are refused.
    if (span < number) {
        Halvern::Log::e("GetRandomArray: {0} distinct numbers asked from [{1}, {2})", number, minNum, maxNum);
        return {};
    }
    std::vector<int> result;
    result.reserve(static_cast<std::size_t>(number));
    // Repeated values are thrown away and drawn again, so the number of draws grows as the count
    // nears the span.
    while (static_cast<int>(result.size()) < number) {
        const int value = Halvern::RandomHelper::Range(minNum, maxNum);
        if (std::find(result.begin(), result.end(), value) == result.end()) result.push_back(value);
    }
    return result;
}

std::vector<std::string> UtilTools::GetArrStringSplit(std::string_view text) { return Engine::Split(text, '|'); }

std::string UtilTools::GetYesterdayMonthStrDay() {
    static constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                            "July",    "August",   "September", "October", "November", "December"};
    // Going back a day before reading the month handles month ends: 1 May gives "April 30th".
    const Engine::DateTime yesterday = Engine::WallClock::Now().AddDays(-1);
    return std::string(kMonths[static_cast<std::size_t>(yesterday.Month() - 1)]) + " " + std::to_string(yesterday.Day()) + "th";
}

}  // namespace Fenmark::Game
