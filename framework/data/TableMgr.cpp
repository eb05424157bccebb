#include "framework/data/TableMgr.h"

#include "framework/core/Log.h"
#include "framework/data/TableConfig.h"
#include "framework/data/TablePreloadGate.h"

#include <algorithm>

namespace Halvern {

// A new manager has no batch running: nothing is held for an older one.
TableMgr::TableMgr() { TablePreloadGate::Reset(); }

Engine::Coroutine TableMgr::PreReadAll(Run<> onLoadFinish) {
    return RunBatch(TableConfig::preLoadTableArray(), std::move(onLoadFinish), false, true);
}

Engine::Coroutine TableMgr::ReadAll(std::vector<TDTableMetaData> tables, Run<> onLoadFinish) {
    return RunBatch(std::move(tables), std::move(onLoadFinish), true, false);
}

std::unique_ptr<TableReadThreadWork> TableMgr::CreateTableReadJobs(std::span<const TDTableMetaData> tables) const {
    auto work = std::make_unique<TableReadThreadWork>();
    for (const TDTableMetaData& table : tables) work->AddJob(table.tableName, table.onParse);
    return work;
}

Engine::Coroutine TableMgr::RunBatch(std::vector<TDTableMetaData> tables, Run<> onLoadFinish, bool isTracked,
                                     bool isPreload) {
    // A batch stopped with its owner still counts itself out of isLoading, and a start-up
    // read stopped that way lets readers and held cloud copies go.
    struct LoadingGuard {
        int* count;
        bool isGateOpen;
        ~LoadingGuard() {
            if (count) --*count;
            if (isGateOpen) TablePreloadGate::Close();
        }
    } guard{isTracked ? &m_LoadingCount : nullptr, false};
    if (isTracked) ++m_LoadingCount;

    std::shared_ptr<TableReadThreadWork> work = CreateTableReadJobs(tables);
    std::erase_if(m_RunningWorks, [](const std::weak_ptr<TableReadThreadWork>& w) { return w.expired(); });
    m_RunningWorks.push_back(work);
    if (isPreload) {
        TablePreloadGate::Open(work);
        guard.isGateOpen = true;
    }
    work->Start();
    // The first look is in the next frame: the finish never runs inside the call that started
    // the batch, however fast the worker is.
    co_await Engine::WaitForNextFrame{};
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
    FinishBatch(*work, onLoadFinish, isPreload);
    if (isPreload) {
        guard.isGateOpen = false;
        TablePreloadGate::Close();
    }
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

void TableMgr::FinishBatch(TableReadThreadWork& work, const Run<>& onLoadFinish, bool isPreload) {
    // Readers stop waiting first: a table's own hook that looks up a table while the batch
    // commits must not wait for the batch it is part of.
    if (isPreload) TablePreloadGate::MarkLive();
    m_LastReport = work.CommitAll();
    for (const TableReadFailure& failure : m_LastReport.failures) {
        Log::w("Table {0} failed to read ({1})", failure.tableName, failure.filePath);
    }
    if (onLoadFinish) onLoadFinish();
}

}  // namespace Halvern
