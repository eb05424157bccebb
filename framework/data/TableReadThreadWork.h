#pragma once

#include "framework/data/ParsedTable.h"
#include "framework/data/TDTableMetaData.h"
#include "framework/data/TableReadReport.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Halvern {

// One batch of table reads: a queue of jobs filled on the main thread, then read and parsed
// one after another on a thread of its own. The parses fill fresh contents only; once the
// batch is done the main thread commits them all in one call, so nothing reads a table while
// it is being filled. A failed job never stops the batch. Used once; destroying a batch
// that still runs stops it after its current job and waits for its thread.
class TableReadThreadWork {
public:
    struct TableInfo {
        DTableOnParse parseRun;
        std::string fileName;  // the table name
    };
    struct ReadParams {
        TableInfo tableInfo;
        std::optional<TableBytes> fileData;  // filled by the worker, dropped once parsed
        std::string filePath;
        bool isFileFound = false;
        bool isReadFailed = false;            // the read itself threw; the parse never ran
        std::unique_ptr<ParsedTable> parsed;  // the worker's result; null when the read threw
        std::string readError;                // what the read or a throwing parse threw
    };

    TableReadThreadWork() = default;
    ~TableReadThreadWork();
    TableReadThreadWork(const TableReadThreadWork&) = delete;
    TableReadThreadWork& operator=(const TableReadThreadWork&) = delete;

    // --- main thread, before Start
    // Queues a table; ignored when onParse is empty.
    void AddJob(std::string tableName, DTableOnParse onParse);
    // Lets the file manager settle its built-in folder, then starts the worker thread.
    void Start();

    // --- progress (any thread)
    [[nodiscard]] int finishedCount() const { return m_FinishedCount.load(std::memory_order_acquire); }
    [[nodiscard]] int readMaxCount() const { return m_ReadMaxCount; }
    [[nodiscard]] bool IsDone() const { return m_IsDone.load(std::memory_order_acquire); }
    // Blocks until the worker has ended (or the time is up); true when it has. For tools and
    // tests that must know a batch is through before the next frame; false for a batch not started.
    bool WaitUntilDone(std::chrono::milliseconds timeout) const;

    // --- main thread, once IsDone
    // Puts every parsed table live, in queue order, and returns the batch's report. Once only.
    const TableReadReport& CommitAll();
    [[nodiscard]] const TableReadReport& report() const { return m_Report; }

    // --- reading one table now, on the calling (main) thread
    static bool ReadSync(const DTableOnParse& onParse, std::string_view tableName);
    // Parses the bytes with the table's parse, logs a failure as a batch does and commits.
    // False when the parse failed.
    static bool ParseAndCommit(const TDTableMetaData& table, const TableBytes* bytes);

private:
    void Work();
    // Runs the job's parse; a failure logs "Parse table error TD" + table name and its text.
    static void ReadTable(ReadParams& job, const TableBytes* bytes);
    // Commits one job's result and notes a failure in the report.
    static void CommitJob(ReadParams& job, TableReadReport& report);

    std::vector<ReadParams> m_Queue;  // filled before Start, then the worker's alone until IsDone
    std::thread m_Thread;
    std::atomic<int> m_FinishedCount{0};  // jobs read and handed to their parse
    int m_ReadMaxCount = 0;               // queue length at Start
    std::atomic<bool> m_IsDone{false};
    mutable std::mutex m_DoneLock;               // with m_DoneChanged: lets WaitUntilDone block
    mutable std::condition_variable m_DoneChanged;
    std::atomic<bool> m_IsStopping{false};  // the batch is being dropped: no further jobs
    bool m_IsCommitted = false;
    TableReadReport m_Report;
};

}  // namespace Halvern
