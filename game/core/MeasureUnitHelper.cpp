/*
 * Does arithmetic, comparison and display on an amount stored as four separate preference entries.
 * The static digits are a copy of those entries: adding, comparing and formatting each reload them
 * first, while the inline getters in the header return whatever was loaded last. Init or one of
 * those calls must therefore run before the getters mean anything.
 */
#include "game/core/MeasureUnitHelper.h"

#include "engine/base/Format.h"
#include "engine/platform/Preferences.h"

#include <array>

namespace Fenmark::Game {

void MeasureUnitHelper::Init() { ReadDigits(); }

void MeasureUnitHelper::ReadDigits() {
    s_Billions = Engine::Preferences::GetInt(kBillionKey, 0);
    s_Millions = Engine::Preferences::GetInt(kMillionKey, 0);
    s_Thousands = Engine::Preferences::GetInt(kThousandKey, 0);
    s_Units = Engine::Preferences::GetInt(kUnitKey, 0);
}

// Parts may be negative, which is how an amount is spent. The work is done on local 64-bit digits,
// and the statics and preferences are written only after all four digits have settled.
bool MeasureUnitHelper::AddCount(int billions, int millions, int thousands, int units) {
    ReadDigits();
    // Digits from units upward; a digit of 1000 or more carries, a negative one borrows from
    // the next higher digit that is not zero.
    std::array<long long, 4> digits = {s_Units, s_Thousands, s_Millions, s_Billions};
    const std::array<long long, 4> parts = {units, thousands, millions, billions};
    for (std::size_t i = 0; i < digits.size(); ++i) digits[i] += parts[i];
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const bool isTop = i + 1 == digits.size();
        // 950 units plus 100 make 1050, which becomes 50 and one more thousand. The top digit has
        // nowhere to carry to, so it may pass 999.
        while (digits[i] >= 1000 && !isTop) {
            digits[i] -= 1000;
            ++digits[i + 1];
        }
        while (digits[i] < 0) {
            // The search only proves that a higher digit can pay; the 1 is taken from the direct
            // neighbour, which may drop to -1 and borrow in its own turn. Taking 1 unit from 1
            // million gives 999 units and -1 thousands, then 999 thousands and 0 millions.
            std::size_t from = i + 1;
            while (from < digits.size() && digits[from] == 0) ++from;
            if (from >= digits.size()) return false;  // nothing left to borrow
            --digits[i + 1];
            digits[i] += 1000;
        }
    }
    if (digits[3] < 0) return false;
    s_Units = static_cast<int>(digits[0]);
    s_Thousands = static_cast<int>(digits[1]);
    s_Millions = static_cast<int>(digits[2]);
    s_Billions = static_cast<int>(digits[3]);
    Engine::Preferences::SetInt(kUnitKey, s_Units);
    Engine::Preferences::SetInt(kThousandKey, s_Thousands);
    Engine::Preferences::SetInt(kMillionKey, s_Millions);
    Engine::Preferences::SetInt(kBillionKey, s_Billions);
    return true;
}

bool MeasureUnitHelper::CompareToTotal(int billions, int millions, int thousands, int units) {
    ReadDigits();
    // The highest digit that differs decides, which holds only while lower digits stay below 1000,
    // so callers must pass a carried amount. Equal amounts reach the last line and count as
    // enough.
    if (s_Billions != billions) return s_Billions > billions;
    if (s_Millions != millions) return s_Millions > millions;
    if (s_Thousands != thousands) return s_Thousands > thousands;
    return s_Units >= units;
}

std::string MeasureUnitHelper::GetTotalCount() {
    ReadDigits();
    // Only the leading digit and the one below it are shown: 2 million, 500 thousand and 999 units
    // gives "2.5M".
    auto write = [](int high, int low, const char* unit) {
        return Engine::Format("{0}{1}", static_cast<float>(high) + static_cast<float>(low) / 1000.f, unit);
    };
    if (s_Billions != 0) return write(s_Billions, s_Millions, "B");
    if (s_Millions != 0) return write(s_Millions, s_Thousands, "M");
    if (s_Thousands != 0) return write(s_Thousands, s_Units, "K");
    return std::to_string(s_Units);
}

}  // namespace Fenmark::Game
