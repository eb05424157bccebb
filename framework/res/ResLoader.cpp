/*
 * Loads a set of named resources with their dependencies and holds references to them until
 * release. Add2Load gets resources from ResMgr and queues those not ready; LoadSync drains the
 * queue in order, while LoadAsync starts what has its dependencies and continues from
 * OnResLoadFinish. m_LoadingCount covers both waiting and started resources, and reaching zero
 * ends an asynchronous load. Callbacks may recycle or destroy the loader, so the loading loops
 * check a LifeWatch before touching members again.
 */
#include "framework/res/ResLoader.h"

#include "framework/core/ComponentSingleton.h"
#include "framework/core/ERunner.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"
#include "framework/res/DefaultLoaderStrategy.h"
#include "framework/res/IResLoaderStrategy.h"
#include "framework/res/ResMgr.h"
#include "framework/res/eResState.h"

#include <algorithm>

namespace Halvern {

// ---------------------------------------------------------------- CallBackWrap

bool ResLoader::CallBackWrap::IsRes(const IRes* res) const {
    // A null matches only another null; otherwise resources are compared by name, not by address.
    if (!res || !m_Res) return res == m_Res;
    return m_Res->name() == res->name();
}

void ResLoader::CallBackWrap::Release() {
    if (m_Res) m_Res->UnRegisteResListener(m_Listener);
}

// ---------------------------------------------------------------- pool and life

ResLoader::ResLoader() = default;

ResLoader::~ResLoader() {
    // The active list holds bare pointers, so the loader has to leave it before its memory goes.
    RemoveActive(this);
    // A loader dropped without being recycled still gives its resources back, so no
    // listener of it stays on a resource.
    if (!m_ResArray.empty() || !m_CallbackRecardList.empty()) {
        if (ResMgr::Find()) {
            ReleaseAllRes();
        } else {
            ForgetAllRes();
        }
    }
}

std::vector<ResLoader*>& ResLoader::ActiveLoaderList() {
    // Never deleted, so a loader destroyed during program exit can still take itself off the list.
    static auto* s_ActiveLoaderList = new std::vector<ResLoader*>();
    return *s_ActiveLoaderList;
}

std::unique_ptr<ResLoader> ResLoader::Allocate(std::string name, IResLoaderStrategy* strategy) {
    std::unique_ptr<ResLoader> loader = ObjectPool<ResLoader>::S().Allocate();
    if (!loader) return nullptr;
    loader->m_LoaderName = std::move(name);
    ActiveLoaderList().push_back(loader.get());
    // Set on every allocation, because a pooled loader may still carry the strategy of its last
    // use; null selects the default.
    loader->SetStrategy(strategy);
    return loader;
}

void ResLoader::Recycle2Cache(std::unique_ptr<ResLoader> loader) {
    if (!loader) return;
    ObjectPool<ResLoader>::S().Recycle(std::move(loader));
}

void ResLoader::SetStrategy(IResLoaderStrategy* strategy) { m_Strategy = strategy ? strategy : defaultStrategy(); }

IResLoaderStrategy* ResLoader::defaultStrategy() {
    static auto* s_DefaultStrategy = new DefaultLoaderStrategy();
    return s_DefaultStrategy;
}

void ResLoader::OnCacheReset() {
    RemoveActive(this);
    ReleaseAllRes();
}

void ResLoader::Dispose() {
    ReleaseAllRes();
    DisposableObject::Dispose();
}

void ResLoader::RemoveActive(const ResLoader* loader) {
    std::vector<ResLoader*>& list = ActiveLoaderList();
    auto it = std::find(list.begin(), list.end(), loader);
    // A loader that is not listed is no error: one taken off in OnCacheReset comes here again from
    // its destructor.
    if (it != list.end()) list.erase(it);
}

int ResLoader::activeResLoaderCount() { return static_cast<int>(ActiveLoaderList().size()); }

// ---------------------------------------------------------------- queueing

bool ResLoader::Add2Load(const std::string& name, const ResListener& listener, bool lastOrder) {
    CHECK_OR_RETURN(!name.empty(), false, "Res Name Is Null.");
    // A name already held gets no second reference and no second place in the queue; only the
    // listener is added.
    if (auto found = m_ResIndex.find(name); found != m_ResIndex.end()) {
        if (!listener.IsEmpty()) {
            m_CallbackRecardList.emplace_back(listener, found->second);
            found->second->RegisteResListener(listener);
        }
        return true;
    }
    ResMgr* mgr = ResMgr::S();
    if (!mgr) return false;
    IRes* res = mgr->GetRes(name, true);
    if (!res) return false;
    if (!listener.IsEmpty()) {
        // The record keeps the listener and resource together, so that releasing the resource can
        // unregister exactly this listener.
        m_CallbackRecardList.emplace_back(listener, res);
        res->RegisteResListener(listener);
    }
    // Copied: adding a dependency may create resources, never change this list, but the
    // list is the resource's own.
    const std::vector<std::string> depends = res->GetDependResList();
    // Dependencies are added, with their own dependencies, before the resource itself. If A needs
    // B and B needs C, appending gives the queue C, B, A, which is the order LoadSync needs. A
    // dependency that cannot be made does not stop the resource from being added.
    for (const std::string& depend : depends) Add2Load(depend, {}, true);
    AddRes2Array(res, lastOrder);
    return true;
}

void ResLoader::Add2Load(const std::vector<std::string>& names) {
    // Walked backwards while appending, so a, b, c are queued as c, b, a.
    for (auto it = names.rbegin(); it != names.rend(); ++it) Add2Load(*it, {}, true);
}

void ResLoader::AddRes2Array(IRes* res, bool lastOrder) {
    if (m_ResIndex.contains(res->name())) return;
    // The array owns the reference and the index only finds the resource by name; the two must
    // change together.
    m_ResArray.emplace_back(res);
    m_ResIndex.emplace(res->name(), res);
    // A ready resource is held but neither queued nor counted. Adding three resources of which one
    // is ready raises the count by two.
    if (res->resState() == eResState::kReady) return;
    ++m_LoadingCount;
    if (lastOrder) {
        m_WaitLoadList.push_back(res);
    } else {
        m_WaitLoadList.push_front(res);
    }
}

// ---------------------------------------------------------------- loading

void ResLoader::LoadSync() {
    const LifeWatch alive = m_Life.Watch();
    while (!m_WaitLoadList.empty()) {
        IRes* res = m_WaitLoadList.front();
        m_WaitLoadList.pop_front();
        // LoadSync can run inside a callback of WalkWaitList; the new version tells that walk that
        // its saved position may be gone.
        ++m_WaitListVersion;
        // Counted off here because a synchronous load registers no finish listener, so
        // OnResLoadFinish will not do it.
        --m_LoadingCount;
        if (res->LoadSync()) {
            if (!alive) return;
            res->AcceptLoaderStrategySync(this, m_Strategy);
        }
        // Checked after a failed load as well, since that too may have ended the loader.
        if (!alive) return;
    }
    // Runs even when nothing was waiting. The listener given to LoadAsync is not called from here.
    m_Strategy->OnAllTaskFinish(this);
}

std::shared_ptr<const Engine::Asset> ResLoader::LoadSync(const std::string& name) {
    Add2Load(name, {}, true);
    // Loads everything that is waiting, not just this name. The loader may be gone afterwards, so
    // the lines below use no member of it.
    LoadSync();
    ResMgr* mgr = ResMgr::Find();
    IRes* res = mgr ? mgr->GetRes(name, false) : nullptr;
    if (!res) {
        Log::e("Failed to Load Res:{0}", name);
        return {};
    }
    // A resource that exists but failed to load gives whatever asset it has, without the error
    // above.
    return res->asset();
}

void ResLoader::LoadAsync(Run<> listener) {
    // Replaces a listener that has not run yet; the earlier one is then not called.
    m_Listener = std::move(listener);
    DoLoadAsync();
}

void ResLoader::DoLoadAsync() {
    // With nothing left to load, the listener runs before LoadAsync returns.
    if (m_LoadingCount == 0) {
        FinishLoadListener();
        return;
    }
    const LifeWatch alive = m_Life.Watch();
    WalkWaitList();
    if (!alive) return;
    // The walk itself can bring the count to zero, when the last entries turn out to be ready and
    // no finish callback follows. If a nested finish has already run the listener, it is empty by
    // now and this does nothing.
    if (m_LoadingCount == 0) FinishLoadListener();
}

void ResLoader::WalkWaitList() {
    const LifeWatch alive = m_Life.Watch();
    auto it = m_WaitLoadList.begin();
    while (it != m_WaitLoadList.end()) {
        auto next = std::next(it);
        IRes* res = *it;
        // Stays in the queue; the walk made after another resource finishes looks at it again.
        if (!res->IsDependResLoadFinish() && !HasUnknownDepend(*res)) {
            it = next;
            continue;
        }
        m_WaitLoadList.erase(it);
        // Say this makes the version 7. If it reads 8 after LoadAsync, something else changed the
        // queue and next may point to a removed entry.
        const std::uint32_t version = ++m_WaitListVersion;
        // It can have become ready since it was queued, for example through another loader, so it
        // is counted off without a load.
        if (res->resState() == eResState::kReady) {
            --m_LoadingCount;
            it = next;
            continue;
        }
        // Registered before the load starts, so that a load ending inside LoadAsync is still
        // reported to this loader.
        res->LoaderRegisteListener(LoadFinishListener());
        res->LoadAsync();
        if (!alive) return;
        // A load that ended at once may have changed the list under us: start over, the
        // entries already started are gone from it.
        it = version == m_WaitListVersion ? next : m_WaitLoadList.begin();
    }
}

bool ResLoader::HasUnknownDepend(const IRes& res) {
    // A dependency that no resource kind could make (a stale index) is never going to be
    // ready: waiting for it would hold the loader forever, so the resource loads without it
    // and fails or not on its own.
    ResMgr* mgr = ResMgr::Find();
    // Without a manager nothing can be looked up, so the resource goes on waiting.
    if (!mgr) return false;
    const std::vector<std::string>& depends = res.GetDependResList();
    return std::any_of(depends.begin(), depends.end(),
                       [mgr](const std::string& name) { return mgr->GetRes(name, false) == nullptr; });
}

void ResLoader::OnResLoadFinish(bool, IRes* res) {
    const LifeWatch alive = m_Life.Watch();
    // Success and failure count alike: a failed resource is finished too and must not hold up the
    // rest.
    --m_LoadingCount;
    res->AcceptLoaderStrategyAsync(this, m_Strategy);
    if (!alive) return;
    if (m_LoadingCount == 0) {
        // The listeners have fired; taking them off is only a safeguard.
        ReleaseCallbackRecords(nullptr);
        m_Strategy->OnAllTaskFinish(this);
        if (!alive) return;
        FinishLoadListener();
    } else {
        // This resource may have been the dependency that others in the queue were waiting for, so
        // the queue is walked again.
        DoLoadAsync();
    }
}

void ResLoader::FinishLoadListener() {
    if (m_Listener.IsEmpty()) return;
    // Taken out of the member before it runs, so the listener may give LoadAsync a new one or
    // recycle the loader. The explicit reset is needed because a moved-from object is not certain
    // to be empty.
    const Run<> listener = std::move(m_Listener);
    m_Listener = Run<>();
    ERunner::Run(listener);
}

// ---------------------------------------------------------------- release

bool ResLoader::RemoveFromWaitList(const IRes* res) {
    auto it = std::find(m_WaitLoadList.begin(), m_WaitLoadList.end(), res);
    if (it == m_WaitLoadList.end()) return false;
    m_WaitLoadList.erase(it);
    ++m_WaitListVersion;
    return true;
}

// Hands the reference to the caller instead of dropping it during the erase, so the caller decides
// when the resource is let go.
ResRef ResLoader::TakeFromResArray(const IRes* res) {
    ResRef taken;
    auto it = std::find_if(m_ResArray.begin(), m_ResArray.end(), [res](const ResRef& held) { return held.Holds(res); });
    if (it != m_ResArray.end()) {
        taken = std::move(*it);
        m_ResArray.erase(it);
    }
    m_ResIndex.erase(res->name());
    return taken;
}

void ResLoader::ReleaseCallbackRecords(const IRes* res) {
    // A null res selects all records. Going from the end keeps the indices still to be visited
    // valid after an erase.
    for (std::size_t i = m_CallbackRecardList.size(); i-- > 0;) {
        if (res && !m_CallbackRecardList[i].IsRes(res)) continue;
        CallBackWrap record = std::move(m_CallbackRecardList[i]);
        // Erased before the release, so the list no longer shows the record when the resource is
        // called.
        m_CallbackRecardList.erase(m_CallbackRecardList.begin() + static_cast<std::ptrdiff_t>(i));
        record.Release();
    }
}

void ResLoader::ReleaseRes(const std::string& name) {
    if (name.empty()) return;
    ResMgr* mgr = ResMgr::Find();
    if (!mgr) return;
    IRes* res = mgr->GetRes(name, false);
    if (!res) return;
    const bool wasWaiting = RemoveFromWaitList(res);
    if (wasWaiting) {
        --m_LoadingCount;
        // The listener is dropped, not called: running out of work through a release does not
        // count as a finished load.
        if (m_LoadingCount == 0) m_Listener = Run<>();
    }
    auto indexed = m_ResIndex.find(name);
    if (indexed == m_ResIndex.end() || indexed->second != res) return;
    // A resource released while in flight no longer counts as loading for this loader,
    // or the loader would wait for it forever.
    const bool wasInFlight = res->LoaderUnRegisteListener(LoadFinishListener());
    // A resource is counted once, so one already counted off as waiting must not be counted off
    // again. With a count of 3, either path leaves 2.
    if (wasInFlight && !wasWaiting) {
        --m_LoadingCount;
        if (m_LoadingCount == 0) m_Listener = Run<>();
    }
    ResRef held = TakeFromResArray(res);
    // The caller's listeners given through this loader go with the resource.
    ReleaseCallbackRecords(res);
    // The reference goes last because the steps before it still use res.
    held.Reset();
    mgr->SetResMapDirty();
}

void ResLoader::ReleaseRes(const std::vector<std::string>& names) {
    for (auto it = names.rbegin(); it != names.rend(); ++it) ReleaseRes(*it);
}

void ResLoader::ReleaseAllRes() {
    if (ComponentSingleton::isApplicationQuit()) {
        // The engine tears everything down; only make sure no listener outlives its owner.
        if (ResMgr::Find()) {
            for (const ResRef& held : m_ResArray) {
                if (IRes* res = held.Get()) res->LoaderUnRegisteListener(LoadFinishListener());
            }
            ReleaseCallbackRecords(nullptr);
        }
        return;
    }
    // Cleared before any resource is let go, so that nothing called during the release can find a
    // listener to run or a load to continue.
    m_Listener = Run<>();
    m_LoadingCount = 0;
    if (!m_WaitLoadList.empty()) {
        m_WaitLoadList.clear();
        ++m_WaitListVersion;
    }
    ResMgr* mgr = ResMgr::Find();
    if (!mgr) {
        ForgetAllRes();
        return;
    }
    if (!m_ResArray.empty()) {
        // Moved into a local with array and index emptied first, so code called during the release
        // sees a loader that holds nothing.
        std::vector<ResRef> held = std::move(m_ResArray);
        m_ResArray.clear();
        m_ResIndex.clear();
        for (ResRef& ref : held) {
            if (IRes* res = ref.Get()) res->LoaderUnRegisteListener(LoadFinishListener());
            ref.Reset();
        }
        mgr->SetResMapDirty();
        // Records last: their resources are still registered until the next clean-up.
        for (std::size_t i = m_CallbackRecardList.size(); i-- > 0;) m_CallbackRecardList[i].Release();
        m_CallbackRecardList.clear();
        return;
    }
    // Reached when no resource is held; records can still be left over and are unregistered here.
    ReleaseCallbackRecords(nullptr);
}

void ResLoader::ForgetAllRes() {
    // The handles read null by now (their resources went with the manager): they give nothing back.
    m_ResArray.clear();
    m_ResIndex.clear();
    if (!m_WaitLoadList.empty()) {
        m_WaitLoadList.clear();
        ++m_WaitListVersion;
    }
    m_CallbackRecardList.clear();
    m_Listener = Run<>();
    m_LoadingCount = 0;
}

void ResLoader::UnloadImage(bool flag) {
    if (m_ResArray.empty()) return;
    // From the end, because entries are erased on the way.
    for (std::size_t i = m_ResArray.size(); i-- > 0;) {
        IRes* res = m_ResArray[i].Get();
        // Only a resource that answers true is given up; the others stay held with their
        // listeners.
        if (!res || !res->UnloadImage(flag)) continue;
        if (RemoveFromWaitList(res)) --m_LoadingCount;
        ReleaseCallbackRecords(res);
        res->LoaderUnRegisteListener(LoadFinishListener());
        m_ResIndex.erase(res->name());
        ResRef held = std::move(m_ResArray[i]);
        m_ResArray.erase(m_ResArray.begin() + static_cast<std::ptrdiff_t>(i));
        held.Reset();
    }
    if (ResMgr* mgr = ResMgr::Find()) mgr->SetResMapDirty();
}

// ---------------------------------------------------------------- state

bool ResLoader::IsAllResLoadSuccess() const {
    // An empty loader counts as a success, while a handle that reads null counts as a failure.
    return std::all_of(m_ResArray.begin(), m_ResArray.end(), [](const ResRef& held) {
        return held && held->resState() == eResState::kReady;
    });
}

// The pointers are borrowed and carry no reference, so they must not be kept beyond the loader's
// hold on the resources.
std::vector<IRes*> ResLoader::resArray() const {
    std::vector<IRes*> list;
    list.reserve(m_ResArray.size());
    for (const ResRef& held : m_ResArray) {
        if (IRes* res = held.Get()) list.push_back(res);
    }
    return list;
}

float ResLoader::progress() const {
    if (m_WaitLoadList.empty()) return 1.0f;
    // Waiting resources are also held, so the array is not empty here and the division is defined.
    // With four held and two waiting at 0.5 and 0, unit is 0.25: the two finished give 0.5, the
    // waiting ones add 0.125, and the result is 0.625.
    const float unit = 1.0f / static_cast<float>(m_ResArray.size());
    float result = unit * static_cast<float>(static_cast<int>(m_ResArray.size()) - m_LoadingCount);
    for (const IRes* res : m_WaitLoadList) result += unit * res->progress();
    return result;
}

void ResLoader::Dump() const {
    for (const ResRef& held : m_ResArray) {
        if (held) Log::i("{0}", held->name());
    }
}

void ResLoader::DumpAllResLoaderState() {
    std::string text = "## BEGIN DUMP ALL ResLoader State\n# ActiveCount:";
    const std::vector<ResLoader*>& list = ActiveLoaderList();
    text += std::to_string(list.size());
    for (const ResLoader* loader : list) {
        text += "\n    #LoaderName:";
        text += loader->m_LoaderName;
    }
    text += "\n## END DUMP ALL ResLoader State";
    // Passed as an argument and not as the format, so braces in a loader name are not read as
    // placeholders.
    Log::i("{0}", text);
}

}  // namespace Halvern

