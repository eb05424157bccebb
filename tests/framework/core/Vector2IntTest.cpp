/*
 * Checks arithmetic on a two-component integer vector, including the inputs for which plain int
 * has no defined result: a zero divisor, INT_MIN / -1 and overflow. Indexing outside the two
 * components is defined as well.
 */
#include "framework/core/Vector2Int.h"

#include <gtest/gtest.h>

#include <climits>

using Halvern::Vector2Int;

TEST(Vector2IntTest, ArithmeticPerComponent) {
    const Vector2Int a{7, -7};
    const Vector2Int b{2, 5};
    EXPECT_EQ(a + b, Vector2Int(9, -2));
    EXPECT_EQ(a - b, Vector2Int(5, -12));
    EXPECT_EQ(-a, Vector2Int(-7, 7));
    EXPECT_EQ(a * 3, Vector2Int(21, -21));
    EXPECT_EQ(3 * a, Vector2Int(21, -21));
    EXPECT_EQ(Vector2Int::zero, Vector2Int());
}

TEST(Vector2IntTest, DivisionTruncatesTowardZero) {
    struct Case { Vector2Int v; int d; Vector2Int expected; };
    const Case cases[] = {
        {{7, -7}, 2, {3, -3}},
        {{-9, 9}, -4, {2, -2}},
        {{5, 6}, 0, {0, 0}},          // a zero divisor gives zero components
        {{INT_MIN, 4}, -1, {INT_MIN, -4}},  // wraps instead of trapping
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(c.v / c.d, c.expected);
    }
}

TEST(Vector2IntTest, OverflowWrapsIn32Bits) {
    // INT_MAX + 1 gives INT_MIN and INT_MIN - 1 gives INT_MAX. Signed overflow is undefined in
    // C++, so the operators can't rely on plain int arithmetic.
    EXPECT_EQ(Vector2Int(INT_MAX, INT_MIN) + Vector2Int(1, -1), Vector2Int(INT_MIN, INT_MAX));
    EXPECT_EQ(-Vector2Int(INT_MIN, 0), Vector2Int(INT_MIN, 0));
    // 0x40000000 * 4 is 2^32, whose low 32 bits are 0; the other component stays exact at 12.
    EXPECT_EQ(Vector2Int(0x40000000, 3) * 4, Vector2Int(0, 12));
}

TEST(Vector2IntTest, IndexerReadsZeroAndWritesNothingOutside) {
    Vector2Int v{4, 5};
    EXPECT_EQ(v[0], 4);
    EXPECT_EQ(v[1], 5);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[-1], 0);
    v.SetAt(1, 9);
    v.SetAt(2, 100);
    v.SetAt(-1, 100);
    EXPECT_EQ(v, Vector2Int(4, 9));
    v.Set(-1, -2);
    EXPECT_EQ(v, Vector2Int(-1, -2));
    const Vector2Int copy(v);
    EXPECT_EQ(copy, v);
}
