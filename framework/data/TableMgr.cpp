#include "framework/data/TableMgr.h"

#include "framework/core/Log.h"
#include "framework/data/TableConfig.h"

#include <algorithm>

namespace Halvern {

Engine::Coroutine TableMgr::PreReadAll(Run<> onLoadFinish) {
    return RunBatch(TableConfig::preLoadTableArray(), std::move(onLoadFinish), false);
}

Engine::Coroutine TableMgr::ReadAll(std::vector<TDTableMetaData> tables, Run<> onLoadFinish) {
    return RunBatch(std::move(tables), std::move(onLoadFinish), true);
}

std::unique_ptr<TableReadThreadWork> TableMgr::CreateTableReadJobs(std::span<const TDTableMetaData> tables) const {
    auto work = std::make_unique<TableReadThreadWork>();
    for (const TDTableMetaData& table : tables) work->AddJob(table.tableName, table.onParse);
    return work;
}

Engine::Coroutine TableMgr::RunBatch(std::vector<TDTableMetaData> tables, Run<> onLoadFinish, bool isTracked) {
    // A batch stopped with its owner still counts itself out of isLoading.
    struct LoadingGuard {
        int* count;
        ~LoadingGuard() {
            if (count) --*count;
        }
    } guard{isTracked ? &m_LoadingCount : nullptr};
    if (isTracked) ++m_LoadingCount;

    std::shared_ptr<TableReadThreadWork> work = CreateTableReadJobs(tables);
    std::erase_if(m_RunningWorks, [](const std::weak_ptr<TableReadThreadWork>& w) { return w.expired(); });
    m_RunningWorks.push_back(work);
    work->Start();
    while (!work->IsDone()) {
        if (isTracked && work->readMaxCount() > 0) {
            m_TableReadProgress = static_cast<float>(work->finishedCount()) / static_cast<float>(work->readMaxCount());
        }
        co_await Engine::WaitForNextFrame{};
    }
    if (isTracked) {
        m_TableReadProgress = 1.f;
        --m_LoadingCount;
        guard.count = nullptr;
    }
    FinishBatch(*work, onLoadFinish);
    co_await Engine::WaitForNextFrame{};
}

bool TableMgr::WaitForWorkers(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool isAllDone = true;
    for (const std::weak_ptr<TableReadThreadWork>& weak : m_RunningWorks) {
        const std::shared_ptr<TableReadThreadWork> work = weak.lock();
        if (!work || work->IsDone()) continue;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        isAllDone = work->WaitUntilDone(std::max(left, std::chrono::milliseconds(0))) && isAllDone;
    }
    return isAllDone;
}

void TableMgr::FinishBatch(TableReadThreadWork& work, const Run<>& onLoadFinish) {
    m_LastReport = work.CommitAll();
    for (const TableReadFailure& failure : m_LastReport.failures) {
        Log::w("Table {0} failed to read ({1})", failure.tableName, failure.filePath);
    }
    if (onLoadFinish) onLoadFinish();
}

}  // namespace Halvern
