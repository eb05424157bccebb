#pragma once

#include <cstdint>
#include <limits>

namespace Fenmark::Game {

// Arithmetic of the save record's counters: a sum stops at the largest (or smallest) 32-bit
// value instead of wrapping, so a long-lived save never turns a huge count negative.
class SaveCounter {
public:
    SaveCounter() = delete;

    [[nodiscard]] static constexpr int Add(int value, int add) {
        const std::int64_t sum = static_cast<std::int64_t>(value) + add;
        if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(sum);
    }
    [[nodiscard]] static constexpr int Increment(int value) { return Add(value, 1); }
};

}  // namespace Fenmark::Game
