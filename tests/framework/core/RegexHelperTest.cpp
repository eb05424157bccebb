/*
 * Checks the replacement of bracketed keys in text by the results of registered callbacks.
 * ProcessString works through a whole template while Key2Value resolves a single key, and both
 * give a key back unchanged when no usable callback stands behind it. The tests also fix what
 * happens on a duplicate registration, an empty callback and removal.
 */
#include "framework/core/RegexHelper.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvern {
namespace {

class RegexHelperTest : public ::testing::Test {
protected:
    // One test provokes a warning on purpose; LogCapture still sees it with the echo off.
    void SetUp() override { Engine::LogSink::SetEcho(false); }
};

TEST_F(RegexHelperTest, TemplatesReplaceRegisteredBracketedKeys) {
    RegexHelper helper;
    int coins = 50;
    // Captured by reference, so the later change of coins shows in the next replacement.
    helper.RegisterKeyProcess("<coin>", [&coins] { return std::to_string(coins); });
    helper.RegisterKeyProcess("<name>", [] { return std::string("Ava"); });
    struct Case {
        const char* raw;
        const char* expected;
    };
    const Case cases[] = {
        {"You have <coin> coins", "You have 50 coins"},
        {"<coin>/<coin>", "50/50"},
        {"<name> got <coin>, <gem> stays", "Ava got 50, <gem> stays"},
        {"no keys", "no keys"},
        {"<<coin> x", "<50 x"},
        {"<coin>>", "<coin>>"},  // the pattern takes the longest run without "<"
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(helper.ProcessString(c.raw), c.expected);
    }
    coins = 7;  // processes give the current text each time
    EXPECT_EQ(helper.ProcessString("<coin>"), "7");
}

TEST_F(RegexHelperTest, RegistrationKeepsTheFirstAndCanBeUndone) {
    RegexHelper helper;
    EXPECT_EQ(helper.ProcessString("a <coin>"), "a <coin>");
    helper.RegisterKeyProcess("<coin>", [] { return std::string("1"); });
    // Has to exist before the second registration, or its warning would go unrecorded.
    Engine::LogCapture capture;
    helper.RegisterKeyProcess("<coin>", [] { return std::string("2"); });
    EXPECT_TRUE(capture.Contains(Engine::LogKind::kWarning, "Already Register Key Process:<coin>"));
    EXPECT_EQ(helper.Key2Value("<coin>"), "1");
    EXPECT_EQ(helper.Key2Value("coin"), "coin");  // the brackets are part of the key
    helper.UnRegisterKeyProcess("<coin>");
    EXPECT_EQ(helper.ProcessString("<coin>"), "<coin>");
    // An empty callback must not be invoked: the key stays as plain text.
    helper.RegisterKeyProcess("<gem>", {});
    EXPECT_EQ(helper.ProcessString("<gem>"), "<gem>");
    helper.RemoveAllKeyProcess();
    EXPECT_EQ(helper.Key2Value("<gem>"), "<gem>");
}

}  // namespace
}  // namespace Halvern
