#pragma once

#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"
#include "framework/core/TimeDebugger.h"
#include "framework/res/IFrameTask.h"
#include "framework/res/IRes.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Halvern {

// The single owner of resource objects: one per name, made through ResFactory on first
// request, freed at the first clean-up after a loader released something and nobody holds
// it any more. Runs every asynchronous resource load as a per-frame task, at most 8 at once,
// in the order they were posted. Reads the asset-bundle index at start and detects a fresh
// or updated install. A component on "[Tools]/ResMgr"; main thread only.
class ResMgr : public TComponentSingleton<ResMgr>, public IFrameTaskMgr {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kResMgr;  // "[Tools]/ResMgr"
    static constexpr std::string_view INNER_RES_PACKAGE = "eirp_1988520905";   // key of the first built-in package
    static constexpr std::string_view INNER_RES_BUILDTIME = "eirv_1988520905"; // its build time, cut to 32 bits
    static constexpr int kMaxTaskCount = 8;

    using FrameTaskCallback = std::function<Engine::Coroutine()>;

    // The live manager, never made by asking; null before the first S() and after it died.
    [[nodiscard]] static ResMgr* Find() { return s_Live; }

    // --- start-up
    // Logs "Init[ResMgr]" and reads the asset-bundle index.
    void InitResMgr();
    // Rebuilds the index: built-in files, the new-install check, then downloaded files.
    void ReloadABTable();

    // --- resources
    // The registered resource; with createNew a missing one is made and registered.
    IRes* GetRes(const std::string& name, bool createNew = false);
    template <class T>
    T* GetRes(const std::string& name) {
        return dynamic_cast<T*>(GetRes(name, false));
    }
    // The asset of a registered resource when it is a T.
    template <class T>
    std::shared_ptr<const T> GetAsset(const std::string& name) {
        IRes* res = GetRes(name, false);
        return res ? std::dynamic_pointer_cast<const T>(res->asset()) : nullptr;
    }
    void SetResMapDirty() { m_IsResMapDirty = true; }
    [[nodiscard]] int totalResCount() const { return static_cast<int>(m_ResList.size()); }

    // --- load tasks
    void PostFrameTask(IFrameTask* task) override;
    // Run at once as tasks of the manager, outside the queue and its limit.
    void PostFrameTaskCallback(const FrameTaskCallback& callback);
    void PostFrameRoutine(Engine::Coroutine body);
    [[nodiscard]] int currentTaskCount() const { return m_CurrentTaskCount; }
    [[nodiscard]] int waitingTaskCount() const { return static_cast<int>(m_FrameTaskStack.size()); }

    // --- diagnostics
    TimeDebugger& timeDebugger();
    void Dump() const;

    void OnSingletonInit() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool CheckIsNewInstall() const;
    void ProcessNewInstall();
    static void LoadDownloadedIndex(class AssetDataTable& table);
    void TryStartFrameTask();
    void OnFrameTaskFinish();
    void CleanUp();

    std::unordered_map<std::string, IRes*> m_ResDictionary;  // the resource of each name
    std::vector<std::unique_ptr<IRes>> m_ResList;            // owned, in creation order
    int m_CurrentTaskCount = 0;                              // started, not yet finished
    int m_MaxTaskCount = kMaxTaskCount;
    std::unique_ptr<TimeDebugger> m_TimeDebugger;            // "#Res", made on first read
    std::deque<IFrameTask*> m_FrameTaskStack;                // waiting to start, first in first out
    bool m_IsWorking = true;
    bool m_IsResMapDirty = false;
    bool m_IsStartingTasks = false;                          // inside TryStartFrameTask

    static inline ResMgr* s_Live = nullptr;
};

}  // namespace Halvern
