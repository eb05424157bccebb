/*
 * Reads and parses a queue of tables on one worker thread, then puts the results live in a
 * separate step on the caller's thread. Jobs are added first, Start launches the worker, and
 * CommitAll has an effect only once m_IsDone is set. Storing that flag with release and loading it
 * with acquire hands the parsed results over. ReadSync and ParseAndCommit take a single table
 * through the same ReadTable and CommitJob steps without a thread.
 */
#include "framework/data/TableReadThreadWork.h"

#include "engine/base/Exceptions.h"
#include "framework/core/Log.h"
#include "framework/data/TableHelper.h"

#include <exception>

namespace Halvern {
namespace {

// Rethrows because the type held in an exception_ptr can only be recovered in a catch clause.
void LogException(const std::exception_ptr& error, std::string_view context) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::e(e, context);
    } catch (...) {
        Log::e(Engine::Exception("UnknownException", "unknown failure"), context);
    }
}

}  // namespace

TableReadThreadWork::~TableReadThreadWork() {
    // The worker checks this flag between jobs, so the join waits for the table in hand but not
    // for the rest of the queue.
    m_IsStopping.store(true, std::memory_order_release);
    if (m_Thread.joinable()) m_Thread.join();
}

void TableReadThreadWork::AddJob(std::string tableName, DTableOnParse onParse) {
    if (onParse.IsEmpty()) return;
    // The worker walks m_Queue without a lock, so the queue must not change once the thread
    // exists.
    if (m_Thread.joinable()) {
        Log::w("Table {0}: the batch has started, the job is not added", tableName);
        return;
    }
    ReadParams& job = m_Queue.emplace_back();
    job.filePath = TableHelper::GetTableFilePath(tableName);
    job.tableInfo = TableInfo{std::move(onParse), std::move(tableName)};
}

void TableReadThreadWork::Start() {
    if (m_Thread.joinable() || m_IsDone.load()) {
        Log::w("A table batch starts only once");
        return;
    }
    TableHelper::PrepareFileAccess();
    m_FinishedCount.store(0);
    m_ReadMaxCount = static_cast<int>(m_Queue.size());
    m_Thread = std::thread(&TableReadThreadWork::Work, this);
}

void TableReadThreadWork::Work() {
    for (ReadParams& job : m_Queue) {
        if (m_IsStopping.load(std::memory_order_acquire)) break;
        try {
            job.fileData = TableHelper::ReadTableFile(job.filePath);
            job.isFileFound = job.fileData.has_value();
            ReadTable(job, job.fileData ? &*job.fileData : nullptr);
            // Dropped right after the parse, so the batch holds the raw bytes of one file at a
            // time.
            job.fileData.reset();
            // A failed parse counts too, since ReadTable catches it. With ten tables and one read
            // error the count ends at 9, so the end of a batch is told by m_IsDone.
            m_FinishedCount.fetch_add(1, std::memory_order_acq_rel);
        } catch (const std::exception& e) {
            // Reading the file itself failed: logged, not counted, the batch goes on.
            job.readError = e.what();
            job.isReadFailed = true;
            job.fileData.reset();
            Log::e(e, "Read table " + job.tableInfo.fileName);
        }
    }
    {
        // Setting the flag under the lock keeps a waiter from testing it, missing the notification
        // and sleeping until its timeout.
        std::lock_guard<std::mutex> lock(m_DoneLock);
        m_IsDone.store(true, std::memory_order_release);
    }
    m_DoneChanged.notify_all();
}

bool TableReadThreadWork::WaitUntilDone(std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_DoneLock);
    // A batch that was never started has no worker to end it, so this returns at once.
    if (!m_Thread.joinable() && !IsDone()) return false;
    return m_DoneChanged.wait_for(lock, timeout, [this] { return IsDone(); });
}

void TableReadThreadWork::ReadTable(ReadParams& job, const TableBytes* bytes) {
    try {
        job.parsed = job.tableInfo.parseRun(bytes, job.filePath);
    } catch (...) {
        // A parse of its own that threw instead of handing back what it read: nothing to commit.
        Log::e("Parse table error TD{0}", job.tableInfo.fileName);
        LogException(std::current_exception(), "Parse table " + job.tableInfo.fileName);
        job.readError = ParsedTable::ErrorText(std::current_exception());
        // job.parsed stays empty, which sends CommitJob down its nothing-to-commit branch.
        return;
    }
    if (job.parsed && job.parsed->HasFailed()) {
        Log::e("Parse table error TD{0}", job.tableInfo.fileName);
        LogException(job.parsed->error(), "Parse table " + job.tableInfo.fileName);
    }
}

void TableReadThreadWork::CommitJob(ReadParams& job, TableReadReport& report) {
    TableReadFailure failure;
    failure.tableName = job.tableInfo.fileName;
    failure.filePath = job.filePath;
    if (!job.parsed) {
        // The read failure is tested first: a read that threw never reached the line that sets
        // isFileFound.
        failure.kind = job.isReadFailed  ? TableReadFailure::Kind::kReadError
                       : job.isFileFound ? TableReadFailure::Kind::kParseError
                                         : TableReadFailure::Kind::kFileMissing;
        failure.message = job.readError;
        failure.isLiveTableKept = true;
        report.failures.push_back(std::move(failure));
        return;
    }
    const bool hasFailed = job.parsed->HasFailed();
    // Contents with a parse error are offered too; the result tells whether they went live or the
    // old rows stayed.
    const bool isCommitted = job.parsed->Commit();
    if (!hasFailed) return;
    failure.kind = job.isFileFound ? TableReadFailure::Kind::kParseError : TableReadFailure::Kind::kFileMissing;
    failure.message = job.parsed->errorText();
    failure.isLiveTableKept = !isCommitted;
    report.failures.push_back(std::move(failure));
}

const TableReadReport& TableReadThreadWork::CommitAll() {
    if (!m_IsDone.load(std::memory_order_acquire) || m_IsCommitted) return m_Report;
    // Set before the loop, so a call made from within a commit gets the report as filled so far
    // instead of committing twice.
    m_IsCommitted = true;
    m_Report.tableCount = static_cast<int>(m_Queue.size());
    for (ReadParams& job : m_Queue) CommitJob(job, m_Report);
    return m_Report;
}

bool TableReadThreadWork::ReadSync(const DTableOnParse& onParse, std::string_view tableName) {
    if (onParse.IsEmpty()) return false;
    ReadParams job;
    job.tableInfo = TableInfo{onParse, std::string(tableName)};
    job.filePath = TableHelper::GetTableFilePath(tableName);
    TableHelper::PrepareFileAccess();
    job.fileData = TableHelper::ReadTableFile(job.filePath);
    job.isFileFound = job.fileData.has_value();
    ReadTable(job, job.fileData ? &*job.fileData : nullptr);
    job.fileData.reset();
    TableReadReport report;
    CommitJob(job, report);
    // False also when a failed parse was committed, since CommitJob lists the failure either way.
    return !report.HasFailures();
}

bool TableReadThreadWork::ParseAndCommit(const TDTableMetaData& table, const TableBytes* bytes) {
    ReadParams job;
    job.tableInfo = TableInfo{table.onParse, table.tableName};
    job.filePath = TableHelper::GetTableFilePath(table.tableName);
    // Null bytes count as a file not found, yet the parse still runs with them.
    job.isFileFound = bytes != nullptr;
    ReadTable(job, bytes);
    TableReadReport report;
    CommitJob(job, report);
    return !report.HasFailures();
}

}  // namespace Halvern
