#include "framework/data/TablePreloadGate.h"

#include "framework/core/Log.h"
#include "framework/data/TableReadThreadWork.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace Halvern {
namespace {

struct HeldCopy {
    std::string what;
    std::function<void()> apply;
};

// Main thread, apart from s_OwnerThread, which is written before s_IsPending is raised.
std::weak_ptr<TableReadThreadWork> s_Work;
std::thread::id s_OwnerThread;
bool s_IsHolding = false;
std::vector<HeldCopy> s_Held;

// A start-up read takes a few tens of milliseconds; this only ends a wait on a stuck disk.
constexpr std::chrono::seconds kWaitLimit{30};

}  // namespace

void TablePreloadGate::Open(const std::shared_ptr<TableReadThreadWork>& work) {
    s_Work = work;
    s_OwnerThread = std::this_thread::get_id();
    s_IsHolding = true;
    s_IsPending.store(true, std::memory_order_release);
}

void TablePreloadGate::MarkLive() { s_IsPending.store(false, std::memory_order_release); }

void TablePreloadGate::Close() {
    MarkLive();
    s_Work.reset();
    s_IsHolding = false;
    // A held copy may itself start a read that comes back here: take the list first.
    std::vector<HeldCopy> held = std::move(s_Held);
    s_Held.clear();
    for (HeldCopy& copy : held) {
        Log::i("Table {0}: the cloud copy held during the start-up read is applied", copy.what);
        copy.apply();
    }
}

void TablePreloadGate::RunAfterPreload(std::string_view what, std::function<void()> apply) {
    if (!s_IsHolding) {
        apply();
        return;
    }
    Log::i("Table {0}: a cloud copy arrived during the start-up read; it is applied once the read is done", what);
    s_Held.push_back({std::string(what), std::move(apply)});
}

int TablePreloadGate::heldCount() { return static_cast<int>(s_Held.size()); }

void TablePreloadGate::WaitForPreload() {
    // Only the thread that reads the tables in the game waits; the worker itself (a parse
    // that looks at a live table) must not wait for its own end.
    if (std::this_thread::get_id() != s_OwnerThread) return;
    std::shared_ptr<TableReadThreadWork> work = s_Work.lock();
    MarkLive();  // before the commit: a look-up made while committing must not come back here
    if (!work) return;
    const auto start = std::chrono::steady_clock::now();
    if (!work->WaitUntilDone(kWaitLimit)) {
        Log::e("Tables: the start-up read did not finish within {0} s; the tables are read as they are",
               kWaitLimit.count());
        return;
    }
    work->CommitAll();
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    Log::i("Tables: a look-up before the start-up tables were live waited {0} ms for them", waited.count());
}

void TablePreloadGate::Reset() {
    s_IsPending.store(false, std::memory_order_release);
    s_Work.reset();
    s_IsHolding = false;
    s_Held.clear();
}

}  // namespace Halvern
