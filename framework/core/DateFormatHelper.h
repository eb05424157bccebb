#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Halvern {

// Durations in whole seconds as display texts: clock digits ("01:02:05") or the largest
// units with their localised words ("1Day2Hours"), some with colour markup ("[a1ee3e]" starts
// a colour, "[-]" ends it). Unit and number words come from the language table through one
// lookup (SetTextLookup); until one is installed a key stands for itself. Main thread.
class DateFormatHelper {
public:
    DateFormatHelper() = delete;

    // The language table's text of a key, the key itself when the table has none.
    using TextLookup = std::string (*)(std::string_view key);

    // --- words
    // Installed once the language table exists (TDLanguageTable::Get); null goes back to the keys.
    static void SetTextLookup(TextLookup lookup);
    [[nodiscard]] static std::string GetText(std::string_view key);

    // --- clock digits, every number with at least two digits
    // "h:mm:ss" with all hours (125 hours stay 125) when there are hours or showHour, else "mm:ss".
    [[nodiscard]] static std::string FormatTime(int seconds, bool showHour);
    // The two largest units: "d:hh", "hh:mm" or "mm:ss".
    [[nodiscard]] static std::string FormatMaxUnitTimeOutTwo(std::int64_t t);

    // --- unit words
    [[nodiscard]] static std::string FormatMaxUnitDayOutOne(std::int64_t t);
    [[nodiscard]] static std::string FormatMaxUnitDayOutTwo(std::int64_t t);
    [[nodiscard]] static std::string FormatColorMaxUnitDayOutTwo(std::int64_t t);
    [[nodiscard]] static std::string FormatColorMaxUnitDayOutTwoEx(std::int64_t t);
    // Every unit from the largest down to seconds.
    [[nodiscard]] static std::string FormatRemainTime(std::int64_t t);

    // --- day numbers
    // The word of 1 to 10; empty for any other number.
    [[nodiscard]] static std::string FormatCaseOneToTen(int dayNum);
    [[nodiscard]] static std::string FormatCaseDayNum(int dayNum);
    // Today (1), tomorrow (2), else the "UI_Summon_Days" format with the day words of dayNum - 1.
    [[nodiscard]] static std::string FormatDateDayNum(int dayNum);
};

}  // namespace Halvern
