/*
 * Exercises ERunner::Run, which calls a callback with up to three arguments and turns whatever it
 * throws into a false result. The plain form writes the failure to the log; the form that takes an
 * exception_ptr first stores the exception there and logs nothing. Logging depends on the
 * process-wide level, so the fixture sets a known level for each test and restores the old one,
 * while its LogCapture collects the entries that the tests count.
 */
#include "framework/core/ERunner.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "framework/core/Log.h"

namespace Halvern {
namespace {

// Keeps the process-wide level as the test found it. Inside a fixture `Run` names the
// fixture's own Test::Run, so callbacks are spelled Halvern::Run<...> here.
class ERunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old level must be read before it is overwritten, or TearDown would have nothing to
        // restore.
        m_Level = Log::GetLevel();
        Log::SetLevel(LogLevel::Normal);
    }
    void TearDown() override { Log::SetLevel(m_Level); }

    Engine::LogCapture m_Log;
    LogLevel m_Level = LogLevel::Normal;
};

// The one thrown object, so the test can see the guard hands out that very object.
struct Marked : Engine::Exception {
    Marked() : Engine::Exception("Marked", "marked failure") {}
};

TEST_F(ERunnerTest, ReturnsTrueAndLogsNothingWhenTheCallbackReturns) {
    // Each callback adds a different amount, so the total of 120 shows that every one ran once
    // with its own arguments; "abc" adds its length, 3.
    int sum = 0;
    EXPECT_TRUE(ERunner::Run(Halvern::Run<>([&] { sum += 1; })));
    EXPECT_TRUE(ERunner::Run(Halvern::Run<int>([&](int v) { sum += v; }), 10));
    EXPECT_TRUE(ERunner::Run(Halvern::Run<bool, std::string>([&](bool b, std::string s) { sum += b ? int(s.size()) : 0; }), true,
                             "abc"));
    EXPECT_TRUE(ERunner::Run(std::function<void(int, int, int)>([&](int a, int b, int c) { sum += a + b + c; }), 1, 2, 3));

    // Starts out non-null, so the null check afterwards proves that a successful run clears it.
    std::exception_ptr out = std::make_exception_ptr(Marked());
    EXPECT_TRUE(ERunner::Run(out, Halvern::Run<float>([&](float f) { sum += int(f); }), 100.f));
    EXPECT_EQ(out, nullptr);  // cleared on success
    EXPECT_EQ(sum, 1 + 10 + 3 + 6 + 100);
    EXPECT_TRUE(m_Log.Lines().empty());
}

// A thrower of each arity: the logging form writes one exception entry, the out form hands
// the same object out and writes nothing.
TEST_F(ERunnerTest, AFailureIsLoggedOrHandedOut) {
    // Address of the exception object in flight, recorded by raise and compared with what the out
    // form hands back.
    const Marked* thrown = nullptr;
    auto raise = [&] {
        try {
            throw Marked();
        } catch (const Marked& m) {
            thrown = &m;
            // A bare throw passes on the same object. Writing throw m would copy it, and the
            // address comparison would fail.
            throw;
        }
    };
    // Both calls are wrapped in functions so that nothing throws while the table is built; each
    // failure happens inside the loop, under its trace name.
    struct Case {
        const char* name;
        std::function<bool()> logged;
        std::function<bool(std::exception_ptr&)> handedOut;
    };
    const Case cases[] = {
        {"no argument", [&] { return ERunner::Run(Halvern::Run<>(raise)); },
         [&](std::exception_ptr& e) { return ERunner::Run(e, Halvern::Run<>(raise)); }},
        {"one argument", [&] { return ERunner::Run(Halvern::Run<int>([&](int) { raise(); }), 1); },
         [&](std::exception_ptr& e) { return ERunner::Run(e, Halvern::Run<int>([&](int) { raise(); }), 1); }},
        {"two arguments", [&] { return ERunner::Run(Halvern::Run<int, float>([&](int, float) { raise(); }), 1, 2.f); },
         [&](std::exception_ptr& e) { return ERunner::Run(e, Halvern::Run<int, float>([&](int, float) { raise(); }), 1, 2.f); }},
        {"three arguments",
         [&] { return ERunner::Run(std::function<void(int, int, int)>([&](int, int, int) { raise(); }), 1, 2, 3); },
         [&](std::exception_ptr& e) {
             return ERunner::Run(e, std::function<void(int, int, int)>([&](int, int, int) { raise(); }), 1, 2, 3);
         }},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        m_Log.Clear();
        EXPECT_FALSE(tc.logged());
        EXPECT_EQ(m_Log.Count(Engine::LogKind::kException), 1);
        EXPECT_TRUE(m_Log.Contains(Engine::LogKind::kException, "marked failure"));

        // Removes the entry written by the logging form, so an empty log here speaks for the out
        // form alone.
        m_Log.Clear();
        std::exception_ptr out;
        // Forgets the address from the logged call, whose exception object may already be gone.
        thrown = nullptr;
        EXPECT_FALSE(tc.handedOut(out));
        EXPECT_TRUE(m_Log.Lines().empty());
        // Rethrowing a null exception_ptr is undefined behaviour, so the test must stop here if
        // nothing was stored.
        ASSERT_NE(out, nullptr);
        try {
            std::rethrow_exception(out);
        } catch (const Marked& m) {
            // Holds where the library's exception_ptr refers to the thrown object; the standard
            // also lets current_exception make a copy.
            EXPECT_EQ(&m, thrown);
        }
    }
}

TEST_F(ERunnerTest, AMissingCallbackIsANullReferenceFailure) {
    // An empty std::function throws std::bad_function_call when called, yet the runner is expected
    // to report a NullReferenceException for a missing callback of either type.
    EXPECT_FALSE(ERunner::Run(Halvern::Run<>()));
    EXPECT_FALSE(ERunner::Run(Halvern::Run<int>(), 5));
    EXPECT_FALSE(ERunner::Run(std::function<void(int, int, int)>(), 1, 2, 3));
    EXPECT_EQ(m_Log.Count(Engine::LogKind::kException), 3);
    EXPECT_TRUE(m_Log.Contains(Engine::LogKind::kException, "NullReferenceException"));

    std::exception_ptr out;
    EXPECT_FALSE(ERunner::Run(out, Halvern::Run<std::string>(), "x"));
    EXPECT_THROW(std::rethrow_exception(out), Engine::NullReferenceException);
}

TEST_F(ERunnerTest, StopsTheListAtTheFailingCallback) {
    std::string order;
    Halvern::Run<> list = Halvern::Run<>([&] { order += "a"; });
    // The second of three callbacks throws. What the first did stays done, and the third is never
    // reached, so order ends as "a".
    list += [] { throw Engine::InvalidOperationException("second fails"); };
    list += [&] { order += "c"; };
    EXPECT_FALSE(ERunner::Run(list));
    EXPECT_EQ(order, "a");
}

TEST_F(ERunnerTest, AThrownValueThatIsNoExceptionIsStillCaught) {
    // An int does not derive from std::exception, so only a catch-all handler can stop it. The out
    // form must also keep its type, as the rethrow below shows.
    EXPECT_FALSE(ERunner::Run(Halvern::Run<>([] { throw 42; })));
    EXPECT_EQ(m_Log.Count(Engine::LogKind::kException), 1);
    std::exception_ptr out;
    EXPECT_FALSE(ERunner::Run(out, Halvern::Run<>([] { throw 42; })));
    EXPECT_THROW(std::rethrow_exception(out), int);
}

TEST_F(ERunnerTest, BelowTheExceptionLevelTheFailureIsSilentButStillFalse) {
    Log::SetLevel(LogLevel::None);
    EXPECT_FALSE(ERunner::Run(Halvern::Run<>([] { throw Engine::Exception("quiet"); })));
    EXPECT_TRUE(m_Log.Lines().empty());
    // This level is enough to let exception entries through. A count of one also shows that the
    // earlier silent failure was not logged late.
    Log::SetLevel(LogLevel::Exception);
    EXPECT_FALSE(ERunner::Run(Halvern::Run<>([] { throw Engine::Exception("heard"); })));
    EXPECT_EQ(m_Log.Count(Engine::LogKind::kException), 1);
}

}  // namespace
}  // namespace Halvern
