/*
 * Drives a resource through its load states and tells the waiting listeners how the load ended.
 * PostLoadTask moves it to kLoading and queues it with the manager; the load then ends in kReady
 * through SetResState or back in kWaiting through OnResLoadFaild, and both ends empty the two
 * listener slots. Giving back the last reference releases a ready resource at once but leaves a
 * running load to finish.
 */
#include "framework/res/AbstractRes.h"

#include "framework/core/ERunner.h"
#include "framework/core/Log.h"
#include "framework/res/IResLoaderStrategy.h"
#include "framework/res/ResMgr.h"

namespace Halvern {

namespace {

const std::vector<std::string> kNoDepends;

}  // namespace

void AbstractRes::SetResState(short state) {
    m_ResState = state;
    // The state is stored before the listeners run, so one that asks for it sees kReady, and one
    // that registers again is answered at once.
    if (state == eResState::kReady) {
        m_ResListener.FireAndClear(true, this);
        m_LoaderListener.FireAndClear(true, this);
    }
}

float AbstractRes::progress() const {
    if (m_ResState == eResState::kLoading) return CalculateProgress();
    return m_ResState == eResState::kReady ? 1.0f : 0.0f;
}

void AbstractRes::RegisteResListener(const ResListener& listener) {
    if (listener.IsEmpty()) return;
    // The slots fire when the resource becomes ready, so a listener that comes later is answered
    // here instead of being stored.
    if (m_ResState == eResState::kReady) {
        ERunner::Run(listener, true, static_cast<IRes*>(this));
        return;
    }
    m_ResListener.Add(listener);
}

void AbstractRes::UnRegisteResListener(const ResListener& listener) { m_ResListener.Remove(listener); }

void AbstractRes::LoaderRegisteListener(const ResListener& listener) {
    if (listener.IsEmpty()) return;
    if (m_ResState == eResState::kReady) {
        ERunner::Run(listener, true, static_cast<IRes*>(this));
        return;
    }
    m_LoaderListener.Add(listener);
}

bool AbstractRes::LoaderUnRegisteListener(const ResListener& listener) { return m_LoaderListener.Remove(listener); }

bool AbstractRes::UnloadImage(bool) { return false; }

const std::vector<std::string>& AbstractRes::GetDependResList() const { return kNoDepends; }

bool AbstractRes::IsDependResLoadFinish() const {
    const std::vector<std::string>& depends = GetDependResList();
    if (depends.empty()) return true;
    ResMgr* mgr = ResMgr::Find();
    if (!mgr) return false;
    for (auto it = depends.rbegin(); it != depends.rend(); ++it) {
        IRes* res = mgr->GetRes(*it, false);
        // A dependency that is not registered counts as unfinished, just like one still loading.
        if (!res || res->resState() != eResState::kReady) return false;
    }
    return true;
}

bool AbstractRes::ReleaseRes() {
    m_ResListener.Clear();
    m_LoaderListener.Clear();
    // The slots are already empty here, so a refused release still silences everyone who was
    // waiting for the running load.
    if (m_ResState == eResState::kLoading) return false;
    if (m_ResState == eResState::kReady) {
        OnReleaseRes();
        m_ResState = eResState::kWaiting;
    }
    return true;
}

void AbstractRes::AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnSyncLoadFinish(loader, static_cast<IRes*>(this));
}

void AbstractRes::AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnAsyncLoadFinish(loader, static_cast<IRes*>(this));
}

Engine::Coroutine AbstractRes::StartFrameTask(Run<> finishCallback) {
    if (finishCallback) ERunner::Run(finishCallback);
    co_return;
}

void AbstractRes::Recycle2Cache(std::unique_ptr<IRes> self) { self.reset(); }

void AbstractRes::OnCacheReset() {
    m_Name.clear();
    m_ResListener.Clear();
    // A pooled object comes back neutral, whatever its last owner left in it.
    m_LoaderListener.Clear();
    m_Asset.reset();
    m_ResState = eResState::kWaiting;
    ResetRefCount();
}

void AbstractRes::OnZeroRef() {
    // Listeners stay during a load so that they still hear its result; the kind's task has to
    // check the count when it ends.
    if (m_ResState == eResState::kLoading) return;
    m_ResListener.Clear();
    m_LoaderListener.Clear();
    if (m_ResState == eResState::kReady) {
        OnReleaseRes();
        m_ResState = eResState::kWaiting;
    }
}

void AbstractRes::OnResLoadFaild() {
    // The state goes back first, so a listener that retries from its callback passes
    // CheckLoadAble.
    m_ResState = eResState::kWaiting;
    m_ResListener.FireAndClear(false, this);
    m_LoaderListener.FireAndClear(false, this);
}

bool AbstractRes::SettleLoad(std::shared_ptr<const Engine::Asset> loaded, const std::string& failure) {
    if (!loaded) {
        Log::e("{0}", failure);
        OnResLoadFaild();
        return false;
    }
    // The asset must be in place before the state changes, because SetResState runs the listeners,
    // which may read it.
    SetAsset(std::move(loaded));
    SetResState(eResState::kReady);
    return true;
}

void AbstractRes::PostLoadTask() {
    SetResState(eResState::kLoading);
    ResMgr* mgr = ResMgr::S();
    // Without a manager no task would ever end the load, and a resource left in kLoading could not
    // be loaded again.
    if (!mgr) {
        OnResLoadFaild();
        return;
    }
    mgr->PostFrameTask(this);
}

void AbstractRes::FailTask(const Run<>& finishCallback) {
    OnResLoadFaild();
    ERunner::Run(finishCallback);
}

std::vector<ResRef> AbstractRes::HoldDependRes() const {
    std::vector<ResRef> held;
    const std::vector<std::string>& depends = GetDependResList();
    ResMgr* mgr = depends.empty() ? nullptr : ResMgr::Find();
    if (!mgr) return held;
    held.reserve(depends.size());
    for (auto it = depends.rbegin(); it != depends.rend(); ++it) {
        // Unregistered names are skipped, so the result can be shorter than the dependency list.
        if (IRes* res = mgr->GetRes(*it, false)) held.emplace_back(res);
    }
    return held;
}

}  // namespace Halvern
