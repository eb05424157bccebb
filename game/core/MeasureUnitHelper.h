#pragma once

#include <string>

namespace Fenmark::Game {

// A non-negative amount kept in the preferences as four base-1000 digits: billions,
// millions, thousands and units. Main thread.
class MeasureUnitHelper {
public:
    MeasureUnitHelper() = delete;

    static constexpr const char* kBillionKey = "Bill_count_key";
    static constexpr const char* kMillionKey = "mill_count_key";
    static constexpr const char* kThousandKey = "thousand_count_key";
    static constexpr const char* kUnitKey = "normal_count_key";

    // Reads the digits from the preferences (absent keys read as 0).
    static void Init();
    // Adds each part to its digit with carry and borrow; false (and nothing saved) when the
    // amount would become negative.
    static bool AddCount(int billions, int millions, int thousands, int units);
    // True when the held amount is at least the given one.
    [[nodiscard]] static bool CompareToTotal(int billions, int millions, int thousands, int units);
    // "1.5M" for 1 million 500 thousand; units alone below a thousand.
    [[nodiscard]] static std::string GetTotalCount();

    [[nodiscard]] static int billions() { return s_Billions; }
    [[nodiscard]] static int millions() { return s_Millions; }
    [[nodiscard]] static int thousands() { return s_Thousands; }
    [[nodiscard]] static int units() { return s_Units; }

private:
    static void ReadDigits();

    static inline int s_Billions = 0;
    static inline int s_Millions = 0;
    static inline int s_Thousands = 0;
    static inline int s_Units = 0;
};

}  // namespace Fenmark::Game
