#include "framework/core/DisposableObject.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvern {
namespace {

// A loader-like object that writes down each release into a log that outlives it.
class Handle : public DisposableObject {
public:
    explicit Handle(std::string& log) : m_Log(log) {}
    ~Handle() override { Finalize(); }

protected:
    void DisposeGC() override { m_Log += "gc;"; }
    void DisposeNGC() override { m_Log += "ngc;"; }

private:
    std::string& m_Log;
};

// Disposes itself again from inside its own release, as a loader that recycles itself may.
class Reentrant : public DisposableObject {
public:
    int gcCount = 0;

protected:
    void DisposeGC() override {
        ++gcCount;
        Dispose();
    }
};

TEST(DisposableObjectTest, EachReleaseHookRunsOnce) {
    struct Case {
        const char* name;
        int disposeCalls;
        const char* expected;
    };
    const Case cases[] = {
        {"dropped without dispose: native resources only", 0, "ngc;"},
        {"disposed once", 1, "gc;ngc;"},
        {"disposed twice, then dropped", 2, "gc;ngc;"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        std::string log;
        {
            Handle h(log);
            for (int i = 0; i < tc.disposeCalls; ++i) h.Dispose();
            EXPECT_EQ(h.IsDisposed(), tc.disposeCalls > 0);
        }
        EXPECT_EQ(log, tc.expected);
    }
}

TEST(DisposableObjectTest, DisposingAgainFromAReleaseHookDoesNothing) {
    Reentrant r;
    r.Dispose();
    EXPECT_EQ(r.gcCount, 1);
    EXPECT_TRUE(r.IsDisposed());
}

}  // namespace
}  // namespace Halvern
