/*
 * Creates resources by name and frees the unheld ones, runs load tasks as coroutines under a
 * limit, and builds the asset-bundle index. m_ResList owns the resources while m_ResDictionary
 * finds them by name, so an entry enters and leaves both together. Marking the map dirty frees
 * nothing by itself; the next Update does that in CleanUp. Posted tasks wait in m_FrameTaskStack
 * until TryStartFrameTask has a free slot, and a finishing task calls back to fill its slot again.
 */
#include "framework/res/ResMgr.h"

#include "engine/base/Value.h"
#include "engine/platform/Preferences.h"
#include "framework/core/Log.h"
#include "framework/data/FileMgr.h"
#include "framework/data/FilePath.h"
#include "framework/res/ABUnitHelper.h"
#include "framework/res/AssetBundleRes.h"
#include "framework/res/AssetDataTable.h"
#include "framework/res/ResFactory.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResPathConfig.h"
#include "framework/res/eResState.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace Halvern {

// ---------------------------------------------------------------- life

void ResMgr::Awake() { s_Live = this; }

void ResMgr::OnSingletonInit() { s_Live = this; }

// An instance that a later one has replaced in s_Live returns at once and leaves the loaders
// alone. Otherwise s_Live is emptied first, so Find already answers null while the resources are
// being destroyed.
void ResMgr::OnDestroy() {
    if (s_Live != this) return;
    s_Live = nullptr;
    m_FrameTaskStack.clear();
    m_ResDictionary.clear();
    // The resources go first, so every handle on them reads null and gives nothing back.
    m_ResList.clear();
    // Loaders outlive the manager (pools, plain singletons): they forget the resources that
    // went, so none of them touches a freed one later.
    for (ResLoader* loader : ResLoader::ActiveLoaderList()) loader->ForgetAllRes();
}

// ---------------------------------------------------------------- resources

IRes* ResMgr::GetRes(const std::string& name, bool createNew) {
    if (auto found = m_ResDictionary.find(name); found != m_ResDictionary.end()) return found->second;
    if (!createNew) return nullptr;
    // A name the factory makes nothing for returns null and is not registered, so a later request
    // asks the factory again.
    std::unique_ptr<IRes> res = ResFactory::Create(name);
    if (!res) return nullptr;
    IRes* raw = res.get();
    m_ResDictionary.emplace(name, raw);
    m_ResList.push_back(std::move(res));
    return raw;
}

void ResMgr::Update() {
    if (m_IsWorking && m_IsResMapDirty) CleanUp();
}

void ResMgr::CleanUp() {
    // Lowered before the walk, so a SetResMapDirty call made while a resource is being released
    // leads to another pass at the next Update.
    m_IsResMapDirty = false;
    bool removedAny = false;
    for (std::size_t i = m_ResList.size(); i-- > 0;) {
        IRes* res = m_ResList[i].get();
        // A held or loading resource stays, as does one whose ReleaseRes refuses; a later pass
        // looks at them again.
        if (res->refCount() > 0 || res->resState() == eResState::kLoading) continue;
        if (!res->ReleaseRes()) continue;
        m_ResDictionary.erase(res->name());
        // The move leaves a null slot, which keeps the remaining indices valid; the nulls are
        // erased together after the walk.
        IRes::Recycle(std::move(m_ResList[i]));
        removedAny = true;
    }
    if (removedAny) std::erase(m_ResList, nullptr);
}

// ---------------------------------------------------------------- load tasks

void ResMgr::PostFrameTask(IFrameTask* task) {
    if (!task) return;
    // The queue keeps a bare pointer, so the task must stay alive until it is started.
    m_FrameTaskStack.push_back(task);
    TryStartFrameTask();
}

void ResMgr::TryStartFrameTask() {
    // A task that finishes on its first step calls back in here; the loop below starts
    // the next one instead of nesting a call per task.
    if (m_IsStartingTasks) return;
    m_IsStartingTasks = true;
    while (!m_FrameTaskStack.empty() && m_CurrentTaskCount < m_MaxTaskCount) {
        IFrameTask* task = m_FrameTaskStack.front();
        m_FrameTaskStack.pop_front();
        // Counted before the start because a task may finish inside StartCoroutine. With 7 running
        // the count goes to 8, the finish brings it back to 7, the nested call returns at the
        // guard, and this loop takes the next task.
        ++m_CurrentTaskCount;
        const Engine::CoroutineHandle handle = StartCoroutine(task->StartFrameTask(Run<>(this, &ResMgr::OnFrameTaskFinish)));
        if (!handle.IsValid()) {
            LOG_E("ResMgr: a load task could not start");
            --m_CurrentTaskCount;
        }
    }
    m_IsStartingTasks = false;
}

void ResMgr::OnFrameTaskFinish() {
    if (m_CurrentTaskCount > 0) --m_CurrentTaskCount;
    TryStartFrameTask();
}

void ResMgr::PostFrameTaskCallback(const FrameTaskCallback& callback) {
    if (callback) StartCoroutine(callback());
}

void ResMgr::PostFrameRoutine(Engine::Coroutine body) {
    if (body.IsValid()) StartCoroutine(std::move(body));
}

// ---------------------------------------------------------------- index and install check

void ResMgr::InitResMgr() {
    Log::i("Init[ResMgr]");
    ReloadABTable();
}

void ResMgr::LoadDownloadedIndex(AssetDataTable& table) {
    std::vector<std::string> files;
    FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), ResPathConfig::abConfigfileName(), files);
    for (const std::string& file : files) table.LoadPackageFromFile(file);
}

// The order matters: ProcessNewInstall must see a table with built-in packages alone, both to
// recognise the install and to compare builds. Downloaded index files are added last, after stale
// bundles have been deleted.
void ResMgr::ReloadABTable() {
    AssetDataTable& table = AssetDataTable::S();
    table.Reset();
    std::vector<std::string> inner;
    FileMgr::S().GetFileInInner(ResPathConfig::abConfigfileName(), inner);
    for (const std::string& file : inner) table.LoadPackageFromFile(file);
    ProcessNewInstall();
    LoadDownloadedIndex(table);
    table.SwitchLanguage("cn");
}

// An install counts as new when no key is stored, when the stored key names no package in the
// table, or when the build times differ by more than 1. A stored 1000 against 1001 is the same
// install, against 1002 a new one. The subtraction is done in 64 bits because two 32-bit values
// can lie further apart than 32 bits hold.
bool ResMgr::CheckIsNewInstall() const {
    const std::string key = Engine::Preferences::GetString(INNER_RES_PACKAGE, "");
    if (key.empty()) return true;
    const AssetDataPackage* package = AssetDataTable::S().GetAssetDataPackage(key);
    if (!package) return true;
    const auto packageTime = static_cast<std::int32_t>(package->buildTime());
    const std::int64_t storedTime = Engine::Preferences::GetInt(INNER_RES_BUILDTIME, 0);
    return std::llabs(static_cast<std::int64_t>(packageTime) - storedTime) > 1;
}

void ResMgr::ProcessNewInstall() {
    const bool isNewInstall = CheckIsNewInstall();
    Log::i("Check Is New Install:{0}", isNewInstall);
    if (!isNewInstall) return;
    const AssetDataTable& builtIn = AssetDataTable::S();
    AssetDataTable downloaded;
    LoadDownloadedIndex(downloaded);
    // Downloaded bundles that the new package carries in a newer build are stale now.
    for (const ABUnit& unit : ABUnitHelper::CalculateLateList(&downloaded, &builtIn, false)) {
        const std::optional<std::string> path = ResPathConfig::AssetBundleName2ExterUrl(unit.abName);
        if (!path) continue;
        std::error_code ec;
        // With the error code a missing or locked file does not throw; the loop goes on with the
        // next bundle.
        if (std::filesystem::is_regular_file(*path, ec)) std::filesystem::remove(*path, ec);
    }
    const auto& packages = builtIn.allAssetDataPackages();
    if (packages.empty()) return;
    // Stored after the deletions, so a run interrupted among them finds the old values and repeats
    // the work at the next start.
    Engine::Preferences::SetString(INNER_RES_PACKAGE, packages.front()->key());
    Engine::Preferences::SetInt(INNER_RES_BUILDTIME, static_cast<std::int32_t>(packages.front()->buildTime()));
    Engine::Preferences::Save();
}

// ---------------------------------------------------------------- diagnostics

TimeDebugger& ResMgr::timeDebugger() {
    if (!m_TimeDebugger) m_TimeDebugger = std::make_unique<TimeDebugger>("#Res");
    return *m_TimeDebugger;
}

void ResMgr::Dump() const {
    std::string text = "## BEGIN DUMP ALL AssetBundle State\n# ActiveCount:";
    text += std::to_string(AssetBundleRes::activeCount());
    for (const std::unique_ptr<IRes>& res : m_ResList) {
        if (!dynamic_cast<const AssetBundleRes*>(res.get())) continue;
        text += "\n    #ABName:";
        text += res->name();
    }
    text += "\n## END DUMP ALL AssetBundle State";
    Log::i("{0}", text);
}

}  // namespace Halvern
