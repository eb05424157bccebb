#pragma once

#include "engine/scene/Coroutine.h"
#include "framework/core/Run.h"
#include "framework/core/TSingleton.h"
#include "framework/data/TDTableMetaData.h"
#include "framework/data/TableReadReport.h"
#include "framework/data/TableReadThreadWork.h"

#include <chrono>
#include <memory>
#include <span>
#include <vector>

namespace Halvern {

// Runs batches of table reads as per-frame tasks: the files are read and parsed on the
// batch's worker thread while frames go on; the main thread looks once a frame, and when the
// batch is done puts all its tables live in that one step, then calls the finish callback.
// Start the tasks on a component (actor->StartCoroutine(TableMgr::S().ReadAll(...))).
// Batches may overlap, each with its own worker. Main thread only.
class TableMgr : public TSingleton<TableMgr> {
public:
    // --- batches
    // Reads TableConfig::preLoadTableArray(); leaves isLoading and tableReadProgress alone.
    // Until it has finished, a table look-up on this thread waits for it and cloud copies are
    // held back (TablePreloadGate).
    Engine::Coroutine PreReadAll(Run<> onLoadFinish);
    // Reads the given tables, keeping isLoading and tableReadProgress.
    Engine::Coroutine ReadAll(std::vector<TDTableMetaData> tables, Run<> onLoadFinish);
    // A batch with one job per entry, in order, not started.
    [[nodiscard]] std::unique_ptr<TableReadThreadWork> CreateTableReadJobs(std::span<const TDTableMetaData> tables) const;

    // --- state
    // Finished / queued tables of the ReadAll batch that wrote last; 1 once it is done.
    [[nodiscard]] float tableReadProgress() const { return m_TableReadProgress; }
    // True while any ReadAll batch runs.
    [[nodiscard]] bool isLoading() const { return m_LoadingCount > 0; }
    // The report of the batch that finished last: inside a finish callback, that batch's own.
    [[nodiscard]] const TableReadReport& lastReport() const { return m_LastReport; }
    // Blocks until the worker of every running batch has ended (or the time is up); the
    // batches then finish in the next frame. For tools and tests. True when all have ended.
    bool WaitForWorkers(std::chrono::milliseconds timeout = std::chrono::seconds(30));

private:
    friend class TSingleton<TableMgr>;
    TableMgr();

    Engine::Coroutine RunBatch(std::vector<TDTableMetaData> tables, Run<> onLoadFinish, bool isTracked, bool isPreload);
    void FinishBatch(TableReadThreadWork& work, const Run<>& onLoadFinish, bool isPreload);

    float m_TableReadProgress = 0.f;
    int m_LoadingCount = 0;  // ReadAll batches running
    TableReadReport m_LastReport;
    std::vector<std::weak_ptr<TableReadThreadWork>> m_RunningWorks;  // owned by their tasks
};

}  // namespace Halvern
