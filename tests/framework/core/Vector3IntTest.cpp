/*
 * Holds the three-component vector to the same rules as the two-component one: truncating
 * division, zero for a zero divisor, 32-bit wrapping and an indexer that tolerates bad indices.
 */
#include "framework/core/Vector3Int.h"

#include <gtest/gtest.h>

#include <climits>

using Halvern::Vector3Int;

TEST(Vector3IntTest, ArithmeticPerComponent) {
    const Vector3Int a{7, -7, 1};
    const Vector3Int b{2, 5, -3};
    EXPECT_EQ(a + b, Vector3Int(9, -2, -2));
    EXPECT_EQ(a - b, Vector3Int(5, -12, 4));
    EXPECT_EQ(-a, Vector3Int(-7, 7, -1));
    EXPECT_EQ(a * -2, Vector3Int(-14, 14, -2));
    EXPECT_EQ(-2 * a, Vector3Int(-14, 14, -2));
    EXPECT_EQ(a / 2, Vector3Int(3, -3, 0));
    EXPECT_EQ(a / 0, Vector3Int::zero);
    EXPECT_EQ(Vector3Int(INT_MIN, 1, 2) / -1, Vector3Int(INT_MIN, -1, -2));
    EXPECT_EQ(Vector3Int(INT_MAX, 0, 0) + Vector3Int(1, 0, 0), Vector3Int(INT_MIN, 0, 0));
}

TEST(Vector3IntTest, IndexerReadsZeroAndWritesNothingOutside) {
    Vector3Int v{1, 2, 3};
    // Paired with indices by position; the loop bound of 5 must follow the length of both arrays.
    const int expected[] = {1, 2, 3, 0, 0};
    const int indices[] = {0, 1, 2, 3, -1};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(indices[i]);
        EXPECT_EQ(v[indices[i]], expected[i]);
    }
    v.SetAt(2, 30);
    // Index 3 is one past the last component, so 99 must land nowhere.
    v.SetAt(3, 99);
    EXPECT_EQ(v, Vector3Int(1, 2, 30));
    v.Set(4, 5, 6);
    EXPECT_EQ(v, Vector3Int(4, 5, 6));
}
