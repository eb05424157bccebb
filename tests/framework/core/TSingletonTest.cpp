#include "framework/core/TSingleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace Halvern {
namespace {

// Many threads asking for a fresh singleton at the same moment. One type per round, so
// each round races a first creation.
template <int N>
class Racer : public TSingleton<Racer<N>> {
public:
    void OnSingletonInit() override {
        s_InitCount.fetch_add(1);
        m_Table.assign(64, N);  // the state other threads read afterwards
    }
    std::vector<int> m_Table;
    static inline std::atomic<int> s_InitCount{0};
};

template <int N>
void RaceOnce(int threadCount) {
    SCOPED_TRACE(N);
    std::latch start(threadCount);
    std::vector<Racer<N>*> seen(static_cast<std::size_t>(threadCount), nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            Racer<N>& r = Racer<N>::S();
            seen[static_cast<std::size_t>(t)] = r.m_Table.size() == 64 ? &r : nullptr;
        });
    }
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(Racer<N>::s_InitCount.load(), 1);
    for (Racer<N>* p : seen) EXPECT_EQ(p, &Racer<N>::S());
}

TEST(TSingletonTest, ThreadsRacingTheFirstCallShareOneFullyInitialisedInstance) {
    RaceOnce<0>(2);
    RaceOnce<1>(4);
    RaceOnce<2>(8);
    RaceOnce<3>(8);
}

// A singleton whose OnSingletonInit is held open by the test, so another thread can look
// at it half-way.
class Gated : public TSingleton<Gated> {
public:
    void OnSingletonInit() override {
        m_SelfDuringInit = &S();  // own getter on the creating thread: the instance being built
        {
            std::unique_lock<std::mutex> lock(s_Mutex);
            s_InInit = true;
            s_Cv.notify_all();
            s_Cv.wait(lock, [] { return s_Release; });
        }
        m_IsReady = true;
    }
    Gated* m_SelfDuringInit = nullptr;
    bool m_IsReady = false;

    static inline std::mutex s_Mutex;
    static inline std::condition_variable s_Cv;
    static inline bool s_InInit = false;
    static inline bool s_Release = false;
};

TEST(TSingletonTest, OtherThreadsNeverSeeAHalfInitialisedInstance) {
    std::thread creator([] { (void)Gated::S(); });
    {
        std::unique_lock<std::mutex> lock(Gated::s_Mutex);
        Gated::s_Cv.wait(lock, [] { return Gated::s_InInit; });
    }
    // The creator is inside OnSingletonInit: the lock-free path must not hand it out yet.
    EXPECT_FALSE(Gated::HasInstance());

    std::atomic<bool> readerAsked{false};
    bool readerSawReady = false;
    std::thread reader([&] {
        readerAsked = true;
        readerSawReady = Gated::S().m_IsReady;  // waits for the creator to finish
    });
    while (!readerAsked.load()) std::this_thread::yield();
    {
        std::lock_guard<std::mutex> lock(Gated::s_Mutex);
        Gated::s_Release = true;
    }
    Gated::s_Cv.notify_all();
    creator.join();
    reader.join();

    EXPECT_TRUE(readerSawReady);
    EXPECT_TRUE(Gated::HasInstance());
    EXPECT_EQ(Gated::S().m_SelfDuringInit, &Gated::S());
}

// Fails its first initialisations as the test asks.
class Flaky : public TSingleton<Flaky> {
public:
    Flaky() {
        if (s_FailConstructions > 0) {
            --s_FailConstructions;
            throw std::runtime_error("no memory for tables");
        }
    }
    void OnSingletonInit() override {
        ++s_Inits;
        if (s_FailInits > 0) {
            --s_FailInits;
            throw Engine::InvalidOperationException("config missing");
        }
        m_Generation = s_Inits;
    }
    int m_Generation = 0;
    static inline int s_FailConstructions = 0;
    static inline int s_FailInits = 0;
    static inline int s_Inits = 0;
};

TEST(TSingletonTest, AFailedCreationLeavesNoInstanceAndTheNextCallRetries) {
    Engine::LogCapture log;
    Flaky::s_FailConstructions = 1;
    Flaky::s_FailInits = 1;

    EXPECT_THROW((void)Flaky::S(), std::runtime_error);
    EXPECT_FALSE(Flaky::HasInstance());
    EXPECT_TRUE(log.Contains(Engine::LogKind::kException, "no memory for tables"));

    EXPECT_THROW((void)Flaky::S(), Engine::InvalidOperationException);
    EXPECT_FALSE(Flaky::HasInstance());
    EXPECT_TRUE(log.Contains(Engine::LogKind::kException, "config missing"));
    EXPECT_EQ(log.Count(Engine::LogKind::kException), 2);
    bool namesTheSingleton = false;
    for (const Engine::LogLine& line : log.Lines()) {
        namesTheSingleton = namesTheSingleton || line.context.find("Singleton of Flaky") != std::string::npos ||
                            line.text.find("Singleton of Flaky") != std::string::npos;
    }
    EXPECT_TRUE(namesTheSingleton);

    Flaky& ok = Flaky::S();
    EXPECT_EQ(ok.m_Generation, 2);
    EXPECT_EQ(&Flaky::S(), &ok);

    // A reset that fails keeps the instance that works.
    Flaky::s_FailInits = 1;
    EXPECT_THROW((void)Flaky::ResetInstance(), Engine::InvalidOperationException);
    EXPECT_EQ(&Flaky::S(), &ok);

    // A reset that works replaces it; the old one is still safe to touch.
    Flaky& fresh = Flaky::ResetInstance();
    EXPECT_NE(&fresh, &ok);
    EXPECT_EQ(&Flaky::S(), &fresh);
    EXPECT_EQ(fresh.m_Generation, 4);
    EXPECT_EQ(ok.m_Generation, 2);
}

}  // namespace
}  // namespace Halvern
