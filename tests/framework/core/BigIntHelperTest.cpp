/*
 * Checks that commas are inserted into a string in groups counted from its right-hand end.
 */
#include "framework/core/BigIntHelper.h"

#include <gtest/gtest.h>

using Halvern::BigIntHelper;

TEST(BigIntHelperTest, SeparatorsCountFromTheEnd) {
    struct Case { const char* msg; int offset; const char* expected; };
    // An offset of 0 inserts nothing, and a negative one works like its absolute value: -2 turns
    // "1234" into "12,34".
    const Case cases[] = {
        {"1234567", 3, "1,234,567"},
        {"123456", 3, "123,456"},
        {"123", 3, "123"},
        {"1", 3, "1"},
        {"", 3, ""},
        {"1234567", 0, "1234567"},
        {"123", 1, "1,2,3"},
        {"12345", 2, "1,23,45"},
        {"1234", -2, "12,34"},
        {"壕气值12", 2, "壕,气值,12"},  // characters, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.msg << " / " << c.offset);
        EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat(c.msg, c.offset), c.expected);
    }
}
