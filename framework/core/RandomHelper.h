#pragma once

#include <cstdint>

namespace Halvern {

// The one seeded generator every random draw of the game comes from: a 32-bit
// linear congruential state that each draw steps once. Sequences are part of
// the game's behaviour (board refills, summons, damage rolls), so the
// arithmetic is fixed to the bit. Main thread only; the state is unguarded.
class RandomHelper {
public:
    // --- state
    // Seeded from the low 32 bits of the local clock's ticks when the program
    // starts; the start-up environment step reseeds it the same way.
    static int seed;
    // 1/65535 in single precision: scales the upper 16 bits of the state into [0, 1].
    static constexpr float precisionFactor = 1.0f / 65535.0f;

    // One step of the generator for a given state (the shared state is untouched).
    [[nodiscard]] static int CalSeed(int seed);
    // Sets the state to the low 32 bits of a tick count (100 ns units since year 1).
    static void SeedFromTicks(std::int64_t ticks);
    // Reseeds from the local clock: the start-up environment step.
    static void SeedFromClock();
    // Local time now in ticks of 100 ns since 1 January of year 1.
    [[nodiscard]] static std::int64_t LocalNowTicks();

    // --- draws (each advances the state once, also when the range is empty)
    // [min, max); min when max <= min.
    static int Range(int min, int max);
    static std::int64_t Range(std::int64_t min, std::int64_t max);
    // [min, max], both ends reachable; min when max <= min.
    static float Range(float min, float max);
    // The same draws from a given state; the shared state is left as it was.
    static int Range(int min, int max, int seed);
    static float Range(float min, float max, int seed);
};

}  // namespace Halvern
