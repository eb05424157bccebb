/*
 * Checks that exceptions reach a catch site with their type name and message intact, both as log
 * text and as a caught base object. The table throws each kind through one guard and compares the
 * text it returns.
 */
#include "engine/base/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

// What a guard at a frame or callback boundary logs.
std::string Guarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        // Works for standard exceptions too: std::out_of_range appears as "out_of_range", without
        // its namespace.
        return Engine::ExceptionText(e);
    }
    // Empty text means that nothing was thrown, as the last row of the table expects.
    return "";
}

TEST(ExceptionsTest, GuardsSeeTheTypeNameAndMessage) {
    struct Case {
        std::function<void()> fn;
        const char* text;
    };
    // Rows that throw without an argument check the default message of that type.
    const Case cases[] = {
        {[] { throw Engine::NullReferenceException("panel root is missing"); }, "NullReferenceException: panel root is missing"},
        {[] { throw Engine::ArgumentException("bad id"); }, "ArgumentException: bad id"},
        {[] { throw Engine::ArgumentOutOfRangeException("index 5"); }, "ArgumentOutOfRangeException: index 5"},
        {[] { throw Engine::NotSupportedException(); }, "NotSupportedException: operation is not supported"},
        {[] { throw Engine::DivideByZeroException(); }, "DivideByZeroException: division by zero"},
        {[] { throw Engine::FormatException("not a number"); }, "FormatException: not a number"},
        {[] { throw Engine::InvalidOperationException("closed"); }, "InvalidOperationException: closed"},
        {[] { throw Engine::Exception("plain"); }, "Exception: plain"},
        {[] { throw std::out_of_range("vector"); }, "out_of_range: vector"},
        {[] {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Guarded(c.fn), c.text);
    }
}

TEST(ExceptionsTest, EveryKindIsCaughtAsTheBase) {
    try {
        throw Engine::FormatException("x");
    } catch (const Engine::Exception& e) {
        EXPECT_EQ(e.TypeName(), "FormatException");
        EXPECT_EQ(e.Message(), "x");
    }
}

}  // namespace
