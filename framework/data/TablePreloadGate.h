#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Halvern {

class TableReadThreadWork;

// Keeps table readers and cloud copies in step with the start-up read of the tables
// (TableMgr::PreReadAll). While that read is under way:
// - the first look-up of any table on the thread that started it (the main thread) waits for
//   the worker to finish and puts the read tables live first, so nothing ever reads a table
//   the start-up has not filled yet, and nothing reads while the worker parses;
// - a cloud copy of a table that arrives is held and applied only after the start-up tables
//   went live and their finish callback ran, so the local file can never overwrite it.
// Other threads never wait here. Static; the table manager opens and closes it.
class TablePreloadGate {
public:
    TablePreloadGate() = delete;

    // --- readers: every table look-up calls this first; one atomic load when nothing is pending
    static void BeforeRead() {
        if (s_IsPending.load(std::memory_order_acquire)) WaitForPreload();
    }
    [[nodiscard]] static bool IsPreloadPending() { return s_IsPending.load(std::memory_order_acquire); }

    // --- cloud copies (main thread)
    // Runs apply now when no start-up read is under way, else once it has finished. what names
    // the copy in the log.
    static void RunAfterPreload(std::string_view what, std::function<void()> apply);
    // Cloud copies held so far.
    [[nodiscard]] static int heldCount();

    // --- the table manager (main thread)
    // The start-up read has started on its worker: readers on this thread wait for it from now on.
    static void Open(const std::shared_ptr<TableReadThreadWork>& work);
    // The read's tables went live: readers no longer wait.
    static void MarkLive();
    // The read has finished (its finish callback ran) or was dropped: the held cloud copies
    // are applied, in arrival order.
    static void Close();

    // Forgets any read and held copy (a new table manager: tests).
    static void Reset();

private:
    static void WaitForPreload();

    static inline std::atomic<bool> s_IsPending{false};
};

}  // namespace Halvern
