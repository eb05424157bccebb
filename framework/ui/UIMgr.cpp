/*
 * Panel opens go through LoadPanelInfo, which picks a record, then a master is added and
 * FinishOpen loads the panel or reports it ready. Closes drop a master's hold in ClosePanelInfo,
 * and CheckNeedClosePanel spreads the close to dependents. Both sides just edit the record lists
 * and raise dirty flags; ReSortPanel later sorts, sets visibility and delivers open calls. Panel
 * hooks may call back into the manager in the middle of this, so the work runs inside a BusyScope
 * and loops tolerate a list that shrinks under them. OnSingletonInit must find or load the UIRoot
 * before a panel can open.
 */
#include "framework/ui/UIMgr.h"

#include <algorithm>
#include <exception>
#include <typeindex>

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/IPanelEventLogger.h"
#include "framework/ui/KeyCodeEventInfo.h"
#include "framework/ui/PanelInfo.h"
#include "framework/ui/UIData.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIRoot.h"

namespace Halvern {

namespace {

// Limits on how many idle objects the two pools keep; OnSingletonInit applies them. They do not
// limit how many panels can be open.
constexpr int kPanelInfoCacheCount = 10;
constexpr int kOpenParamCacheCount = 20;

// A function-local static is built on the first call, so a hook can be registered during static
// initialisation, before a manager exists. It is keyed by type_index because type_info itself
// cannot be copied into a map.
std::unordered_map<std::type_index, UIMgr::DynamicResourceHook>& DynamicResourceHooks() {
    static std::unordered_map<std::type_index, UIMgr::DynamicResourceHook> hooks;
    return hooks;
}

}  // namespace

// --- busy scope

UIMgr::BusyScope::BusyScope(UIMgr& mgr) : m_Mgr(mgr) { ++m_Mgr.m_BusyDepth; }

// Scopes nest: a close hook that closes another panel takes the depth from 1 to 2 and back to 1,
// and nothing is recycled. The flush waits until the outermost scope brings it to 0, when no
// scoped call here still uses a raw record pointer.
UIMgr::BusyScope::~BusyScope() {
    if (--m_Mgr.m_BusyDepth == 0) m_Mgr.FlushPendingRecycle();
}

// --- set-up and teardown

UIMgr::UIMgr() {
    // The pool may return null when it has nothing to give, so a fresh bus is made then.
    // uiEventSystem() dereferences the pointer without a test and relies on this.
    m_UIEventSystem = ObjectPool<EventSystem>::S().Allocate();
    if (!m_UIEventSystem) m_UIEventSystem = std::make_unique<EventSystem>();
    s_Live = this;
}

// Records go back first, while the view event bus still exists, and the bus follows. After
// OnDestroy the lists are already empty, so the second RecycleAll finds nothing left to do.
UIMgr::~UIMgr() {
    RecycleAll();
    if (m_UIEventSystem) ObjectPool<EventSystem>::S().Recycle(std::move(m_UIEventSystem));
    // Tested first because a newer manager may have registered itself meanwhile; clearing without
    // the test would hide that one from Find().
    if (s_Live == this) s_Live = nullptr;
}

// A UIRoot already in the scene wins over loading the template. With neither, set-up still
// finishes, but later opens log an error and return before a record is made.
void UIMgr::OnSingletonInit() {
    if (!m_UIRoot) {
        UIRoot* root = Engine::Object::FindObjectOfType<UIRoot>();
        if (!root) root = LoadUIRoot();
        m_UIRoot = root;
    }
    if (!m_UIRoot) Log::e("Error:UIRoot Is Null.");
    ObjectPool<PanelInfo>::S().SetMaxCacheCount(kPanelInfoCacheCount);
    ObjectPool<PanelInfo::OpenParam>::S().SetMaxCacheCount(kOpenParamCacheCount);
    EventSystem::S().Register(EngineEventID::BackKeyDown, OnEvent(this, &UIMgr::OnBackKeyDownEvent));
}

void UIMgr::OnDestroy() {
    // The handler is identified by the same object and method pair used to register it, so the two
    // calls must stay in step. Left registered, the bus would call into a destroyed manager.
    EventSystem::S().UnRegister(EngineEventID::BackKeyDown, OnEvent(this, &UIMgr::OnBackKeyDownEvent));
    RecycleAll();
    if (s_Live == this) s_Live = nullptr;
}

// Loads the root's template synchronously, because OnSingletonInit needs the result at once.
// Returns null when the resource manager, the template, the instance or its UIRoot component is
// absent.
UIRoot* UIMgr::LoadUIRoot() {
    std::unique_ptr<ResLoader> loader = ResLoader::Allocate("UIMgr", nullptr);
    const std::string path = ProjectPathConfig::S().uiRootPath();
    loader->Add2Load(path);
    loader->LoadSync();
    ResMgr* resMgr = ResMgr::Find();
    // The shared pointer keeps the template alive while it is instantiated, and the loader is
    // handed back after that, so the asset is not released halfway.
    const std::shared_ptr<const Engine::Template> tmpl = resMgr ? resMgr->GetAsset<Engine::Template>(path) : nullptr;
    UIRoot* root = nullptr;
    if (tmpl) {
        if (Engine::GameObject* go = Engine::Instantiator::Instantiate(*tmpl, nullptr)) {
            root = go->GetComponent<UIRoot>();
            if (root) {
                // The root lives as long as the manager, across scene loads.
                Engine::Object::DontDestroyOnLoad(go);
            } else {
                // An instance without a UIRoot is of no use, and leaving it would litter the scene
                // with a stray object.
                Engine::Object::Destroy(go);
            }
        }
    }
    ResLoader::Recycle2Cache(std::move(loader));
    return root;
}

UIRoot* UIMgr::uiRoot() const { return m_UIRoot.Get(); }

void UIMgr::SetTopPanelHideMask(PanelHideMask mask) {
    // An unchanged mask returns early, which spares a re-sort and the OnPanelUpdate event that
    // comes with it.
    if (mask == m_TopPanelHideMask) return;
    m_TopPanelHideMask = mask;
    SetPanelSortingOrderDirty();
}

// --- records

UIMgr::PanelInfo* UIMgr::LoadPanelInfo(int uiID) {
    const UIData* data = UIDataTable::Get(uiID);
    if (!data) {
        Log::e("Failed to OpenPanel, Not Find UIData for UIID:{0}", uiID);
        return nullptr;
    }
    std::unique_ptr<PanelInfo> info;
    // Walks from the back, so erasing entry i leaves the entries still to visit in place. The loop
    // ends at the first ready record and discards matching dead ones on the way.
    for (std::size_t i = m_CachedPanelList.size(); i-- > 0 && !info;) {
        if (m_CachedPanelList[i]->m_UIID != uiID) continue;
        std::unique_ptr<PanelInfo> cached = std::move(m_CachedPanelList[i]);
        m_CachedPanelList.erase(m_CachedPanelList.begin() + static_cast<std::ptrdiff_t>(i));
        if (cached->isReady()) {
            info = std::move(cached);
        } else {
            // Its panel was destroyed while it sat in the cache: nothing left to reuse.
            RecyclePanelInfo(std::move(cached));
        }
    }
    if (!info) {
        if (data->isSingleton()) {
            for (auto it = m_ActivePanelInfoList.rbegin(); it != m_ActivePanelInfoList.rend(); ++it) {
                // The live record is already in the list and map, so it is returned as it is,
                // without passing through the insertion below.
                if ((*it)->m_UIID == uiID) return it->get();
            }
        }
        info = ObjectPool<PanelInfo>::S().Allocate();
        if (!info) info = std::make_unique<PanelInfo>();
        info->Set(uiID, nextPanelID());
    }
    // The map holds one record per panel id, and emplace would silently keep the old entry. On a
    // clash the new record is dropped and the live one returned, so list and map keep the same
    // contents.
    if (PanelInfo* existing = FindPanelInfoByPanelID(info->m_PanelID)) {
        Log::e("Already Add Panel to Mgr.");
        RecyclePanelInfo(std::move(info));
        return existing;
    }
    // The raw pointer is taken before ownership moves into the list. It stays valid when the
    // vector grows, since that moves the unique_ptrs and not the records they own.
    PanelInfo* raw = info.get();
    m_ActivePanelInfoMap.emplace(raw->m_PanelID, raw);
    m_ActivePanelInfoList.push_back(std::move(info));
    m_IsPanelInfoListChange = true;
    return raw;
}

// Ownership passes to the caller, who must cache or recycle the record. Raising the list-change
// flag here means a removal triggers a re-sort even if the caller does not ask for one.
std::unique_ptr<UIMgr::PanelInfo> UIMgr::RemoveActive(PanelInfo* info) {
    const int index = IndexOfActive(info);
    if (index < 0) return nullptr;
    // The entry is erased only if it points to this very record, so another record under the same
    // id would keep its place.
    if (auto it = m_ActivePanelInfoMap.find(info->m_PanelID); it != m_ActivePanelInfoMap.end() && it->second == info) {
        m_ActivePanelInfoMap.erase(it);
    }
    std::unique_ptr<PanelInfo> owned = std::move(m_ActivePanelInfoList[static_cast<std::size_t>(index)]);
    m_ActivePanelInfoList.erase(m_ActivePanelInfoList.begin() + index);
    m_IsPanelInfoListChange = true;
    return owned;
}

int UIMgr::IndexOfActive(const PanelInfo* info) const {
    for (std::size_t i = 0; i < m_ActivePanelInfoList.size(); ++i) {
        if (m_ActivePanelInfoList[i].get() == info) return static_cast<int>(i);
    }
    return -1;
}

// The leaving mark is set before the depth test, so code still holding the raw pointer can tell
// that the record is finished although its memory remains. FinishOpen relies on this after a load.
void UIMgr::RecyclePanelInfo(std::unique_ptr<PanelInfo> info) {
    if (!info) return;
    info->m_IsLeaving = true;
    if (m_BusyDepth > 0) {
        m_PendingRecycleList.push_back(std::move(info));
        return;
    }
    ObjectPool<PanelInfo>::S().Recycle(std::move(info));
}

void UIMgr::FlushPendingRecycle() {
    // Recycling a record may run code that queues more, so the batch is moved out before it is
    // walked and the loop repeats until no new entries appear.
    while (!m_PendingRecycleList.empty()) {
        std::vector<std::unique_ptr<PanelInfo>> pending = std::move(m_PendingRecycleList);
        m_PendingRecycleList.clear();
        for (auto& info : pending) ObjectPool<PanelInfo>::S().Recycle(std::move(info));
    }
}

// Gathers the live, cached and pending records into one local list and empties the members first.
// Code reached from a recycle then sees an empty manager instead of half-emptied lists.
void UIMgr::RecycleAll() {
    std::vector<std::unique_ptr<PanelInfo>> all = std::move(m_ActivePanelInfoList);
    m_ActivePanelInfoList.clear();
    m_ActivePanelInfoMap.clear();
    for (auto& info : m_CachedPanelList) all.push_back(std::move(info));
    m_CachedPanelList.clear();
    for (auto& info : m_PendingRecycleList) all.push_back(std::move(info));
    m_PendingRecycleList.clear();
    for (auto& info : all) ObjectPool<PanelInfo>::S().Recycle(std::move(info));
}

// --- opening

void UIMgr::OpenPanelByID(int uiID, PanelType panelType, const OpenCallback& listener, const EventParam& args) {
    BusyScope busy(*this);
    UIRoot* root = uiRoot();
    if (!root) {
        Log::e("Error:UIRoot Is Null.");
        return;
    }
    PanelInfo* info = LoadPanelInfo(uiID);
    if (!info) return;
    // A live singleton opened again moves to the new top of its layer; its old index stays taken.
    info->m_SortIndex = root->RequireNextPanelSortingOrder(panelType);
    // The panel becomes its own master at offset 0. That is the hold ClosePanelInfo removes, so a
    // panel opened directly and also held by another panel survives its own close.
    info->AddMaster(info->m_PanelID, 0, args);
    FinishOpen(info, listener);
}

void UIMgr::OpenDependPanelByPanelID(int panelID, int uiID, const OpenCallback& listener, int sortIndexOffset,
                                     const EventParam& args) {
    // The master has to be live. A cached or already closed panel is not in the map, so the
    // dependent is refused before a record is made for it.
    PanelInfo* master = FindPanelInfoByPanelID(panelID);
    if (!master) {
        Log::e("OpenDependPanel Not Find PanelID:{0}", panelID);
        return;
    }
    OpenDependPanel(uiID, master, listener, sortIndexOffset, args);
}

void UIMgr::OpenDependPanel(int uiID, PanelInfo* masterInfo, const OpenCallback& listener, int sortIndexOffset,
                            const EventParam& args) {
    BusyScope busy(*this);
    if (!masterInfo) {
        Log::e("DependPanel Can not open with null Parent.");
        return;
    }
    if (!uiRoot()) {
        Log::e("Error:UIRoot Is Null.");
        return;
    }
    PanelInfo* info = LoadPanelInfo(uiID);
    if (!info) return;
    // No index from the layer counters: a dependent follows its masters.
    info->AddMaster(masterInfo->m_PanelID, sortIndexOffset, args);
    FinishOpen(info, listener);
}

void UIMgr::FinishOpen(PanelInfo* info, const OpenCallback& listener) {
    // A loaded panel needs no new load, just a re-sort to take its new place. The flag goes up
    // before the callback is added, because that callback may run at once.
    if (info->isReady()) {
        SetPanelSortingOrderDirty();
        info->AddOpenCallback(listener);
        return;
    }
    info->AddOpenCallback(listener);
    info->LoadPanelResAsync();
    // A record still not ready when the load call returns counts as failed and is dropped. The
    // other two tests skip a record that a callback has meanwhile closed: it is then either marked
    // as leaving or no longer in the active list. Reading it is possible because the callers hold
    // a BusyScope.
    if (!info->m_IsLeaving && !info->isReady() && IndexOfActive(info) >= 0) DropFailedPanelInfo(info);
}

void UIMgr::DropFailedPanelInfo(PanelInfo* info) {
    // The sort index is read while the record is still live, before removal and the release of
    // dependents can change what it reports.
    const int sortIndex = info->sortIndex();
    std::unique_ptr<PanelInfo> owned = RemoveActive(info);
    if (!owned) return;
    if (UIRoot* root = uiRoot()) root->ReleasePanelSortingOrder(sortIndex);
    // Panels opened as dependents of the failed one lose that hold, and those left with no master
    // close too.
    CheckNeedClosePanel(owned->m_PanelID);
    RecyclePanelInfo(std::move(owned));
    SetPanelSortingOrderDirty();
}

// --- closing

void UIMgr::ClosePanel(AbstractPanel* panel) {
    if (!panel) return;
    BusyScope busy(*this);
    if (PanelInfo* info = FindPanelInfoByPanelID(panel->panelID())) {
        ClosePanelInfo(info);
        SetPanelSortingOrderDirty();
        return;
    }
    // A panel whose UI id is in the cache counts as closed, so a second close does nothing. A
    // panel unknown to both lists was not opened through a record; it is told to close and its
    // object destroyed directly.
    const bool isCached = std::any_of(m_CachedPanelList.begin(), m_CachedPanelList.end(),
                                      [panel](const auto& cached) { return cached->m_UIID == panel->uiID(); });
    if (isCached) return;
    Log::e("Not Find PanelInfo For Panel:{0}", panel->GetName());
    panel->OnPanelClose(true);
    Engine::Object::Destroy(panel->GetGameObject());
}

// Drops the panel's hold on itself and goes on only if no other master is left. The record leaves
// the live list before its close hook runs, so a nested close cannot find it there. Dependents are
// released after the panel itself has closed.
void UIMgr::ClosePanelInfo(PanelInfo* info) {
    if (!info) return;
    BusyScope busy(*this);
    // The index the panel holds now, before its own hold goes: that is what the layer gets back.
    const int sortIndex = info->sortIndex();
    info->RemoveMaster(info->m_PanelID);
    // Panel ids start at 1, so a next master of 0 or below means that nobody holds the panel.
    if (info->m_NextMaster > 0) return;  // another master holds it; its index follows that master

    const UIData* data = UIDataTable::Get(info->m_UIID);
    // Counted before removal, so the closing record is included. With a cache count of 1, a lone
    // panel gives 1 <= 1 and is cached; with two live ones the first close gives 2 <= 1 and
    // destroys it, and the second is then cached.
    const bool cache = data && data->cacheCount() > 0 && GetActiveAndCachedUICount(info->m_UIID) <= data->cacheCount();
    std::unique_ptr<PanelInfo> owned = RemoveActive(info);
    if (!owned) {
        // Closed already (a walk reached it twice): closing it again would free it twice.
        Log::w("Already Remove Panel:{0}", info->m_UIID);
        return;
    }
    if (UIRoot* root = uiRoot()) root->ReleasePanelSortingOrder(sortIndex);
    const int panelID = info->m_PanelID;
    if (!cache) {
        info->ClosePanel(true);
        CheckNeedClosePanel(panelID);
        RecyclePanelInfo(std::move(owned));
        return;
    }
    // Ownership moves to the cache, yet info still points to the same heap object. If the close
    // hook empties the cache, the BusyScope keeps the record alive until the outermost call ends.
    m_CachedPanelList.push_back(std::move(owned));
    info->ClosePanel(false);
    CheckNeedClosePanel(panelID);
}

// Removes the given master from the live records, then closes those with none left. Closing one
// comes back here with its own id, so a chain unwinds: if 1 holds 2 and 2 holds 3, closing 1
// closes 2, which closes 3.
void UIMgr::CheckNeedClosePanel(int panelID) {
    BusyScope busy(*this);
    for (std::size_t i = 0; i < m_ActivePanelInfoList.size(); ++i) m_ActivePanelInfoList[i]->RemoveMaster(panelID);
    std::vector<int> orphans;
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        if (m_ActivePanelInfoList[i]->m_NextMaster <= 0) orphans.push_back(m_ActivePanelInfoList[i]->m_PanelID);
    }
    // The ids were gathered from the top down, so reading them backwards closes from the bottom
    // up. Ids are kept instead of pointers because closing one orphan may already have closed
    // another; the lookup then returns null and it is skipped.
    for (std::size_t i = orphans.size(); i-- > 0;) {
        if (PanelInfo* orphan = FindPanelInfoByPanelID(orphans[i])) ClosePanelInfo(orphan);
    }
}

void UIMgr::CloseDependPanelByID(int master, int uiID) {
    BusyScope busy(*this);
    // Holds are released in a first pass and panels closed in a second, so close hooks cannot
    // change the list while it is being walked. Panels with another master stay open.
    std::vector<int> released;
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        PanelInfo* info = m_ActivePanelInfoList[i].get();
        if (info->m_UIID != uiID) continue;
        info->RemoveMaster(master);
        if (info->m_NextMaster < 1) released.push_back(info->m_PanelID);
    }
    for (std::size_t i = released.size(); i-- > 0;) {
        if (PanelInfo* info = FindPanelInfoByPanelID(released[i])) ClosePanelInfo(info);
    }
    SetPanelSortingOrderDirty();
}

void UIMgr::ClosePanelAsUIIDByID(int uiID) {
    BusyScope busy(*this);
    bool isAnyClosed = false;
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        // With five records, if closing index 4 takes three away, the size is 2: indexes 3 and 2
        // are skipped and the walk resumes at 1.
        if (i >= m_ActivePanelInfoList.size()) continue;  // closing shortened the list
        PanelInfo* info = m_ActivePanelInfoList[i].get();
        if (info->m_UIID != uiID) continue;
        ClosePanelInfo(info);
        isAnyClosed = true;
    }
    if (isAnyClosed) SetPanelSortingOrderDirty();
}

void UIMgr::OnPanelForceDestroy(AbstractPanel* panel) {
    if (!panel) return;
    BusyScope busy(*this);
    PanelInfo* info = FindPanelInfoByPanelID(panel->panelID());
    if (!info) return;
    // Not null here, since the lookup just found the record and the map and list are changed
    // together. The cache is bypassed because the panel object is going away and could not be
    // reused.
    std::unique_ptr<PanelInfo> owned = RemoveActive(info);
    CheckNeedClosePanel(owned->m_PanelID);
    RecyclePanelInfo(std::move(owned));
    SetPanelSortingOrderDirty();
}

void UIMgr::CloseParentPanel(AbstractPanel* panel, bool allParent) {
    if (!panel) return;
    BusyScope busy(*this);
    PanelInfo* info = FindPanelInfoByPanelID(panel->panelID());
    if (!info) return;
    // Bounded by the stack height, so a ring of masters cannot loop.
    for (std::size_t steps = 0; steps <= m_ActivePanelInfoList.size() && info->m_CurrentMaster != info->m_PanelID;
         ++steps) {
        PanelInfo* master = FindPanelInfoByPanelID(info->m_CurrentMaster);
        if (!master) break;
        info = master;
        if (!allParent) break;
    }
    ClosePanel(info->abstractPanel());
}

void UIMgr::DestroyAllPanel(const PanelCloseFilter& filter) {
    BusyScope busy(*this);
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        if (i >= m_ActivePanelInfoList.size()) continue;
        PanelInfo* info = m_ActivePanelInfoList[i].get();
        if (filter && !filter(info->m_PanelID, info->m_UIID)) continue;
        const int sortIndex = info->sortIndex();
        // Masters are not consulted: an accepted panel goes even while others hold it. It leaves
        // the list before its close hook runs, so the hook cannot close it a second time.
        std::unique_ptr<PanelInfo> owned = RemoveActive(info);
        if (UIRoot* root = uiRoot()) root->ReleasePanelSortingOrder(sortIndex);
        info->ClosePanel(true);
        RecyclePanelInfo(std::move(owned));
    }
    // The cache is moved out first, so code run by a destroy cannot alter the list being walked.
    // These panels had their close call when they were cached, so just the object is destroyed.
    std::vector<std::unique_ptr<PanelInfo>> cached = std::move(m_CachedPanelList);
    m_CachedPanelList.clear();
    for (auto& info : cached) {
        if (AbstractPanel* panel = info->abstractPanel()) Engine::Object::Destroy(panel->GetGameObject());
        RecyclePanelInfo(std::move(info));
    }
    SetPanelSortingOrderDirty();
}

void UIMgr::ShortCachePanelByID(int uiID) {
    // A counter and not a switch, so several callers can ask for the same panel to be kept; each
    // request needs one matching UnShortCachePanelByID.
    if (UIData* data = UIDataTable::Get(uiID)) data->SetShortCacheCount(data->shortCacheCount() + 1);
}

void UIMgr::UnShortCachePanelByID(int uiID, bool clean) {
    UIData* data = UIDataTable::Get(uiID);
    if (!data) return;
    data->SetShortCacheCount(data->shortCacheCount() - 1);
    // Asked after the decrement: while this id may still be cached, nothing is cleaned.
    if (!clean || data->cacheCount() > 0) return;
    BusyScope busy(*this);
    for (std::size_t i = m_CachedPanelList.size(); i-- > 0;) {
        const UIData* own = UIDataTable::Get(m_CachedPanelList[i]->m_UIID);
        // The sweep covers the whole cache and not just uiID. A record stays if its own id still
        // allows caching, and one whose data cannot be found is removed.
        if (own && own->cacheCount() > 0) continue;
        std::unique_ptr<PanelInfo> info = std::move(m_CachedPanelList[i]);
        m_CachedPanelList.erase(m_CachedPanelList.begin() + static_cast<std::ptrdiff_t>(i));
        if (AbstractPanel* panel = info->abstractPanel()) Engine::Object::Destroy(panel->GetGameObject());
        RecyclePanelInfo(std::move(info));
    }
}

// --- queries

AbstractPanel* UIMgr::FindPanelByID(int uiID) const {
    for (auto it = m_ActivePanelInfoList.rbegin(); it != m_ActivePanelInfoList.rend(); ++it) {
        // Stops at the topmost record of this id even if its panel is not loaded yet, so null does
        // not prove that no record exists.
        if ((*it)->m_UIID == uiID) return (*it)->abstractPanel();
    }
    return nullptr;
}

int UIMgr::FindTopPanel() const {
    return m_ActivePanelInfoList.empty() ? -1 : m_ActivePanelInfoList.back()->m_UIID;
}

int UIMgr::FindTopPanelByIDs(const std::vector<int>& ids, bool white) const {
    for (auto it = m_ActivePanelInfoList.rbegin(); it != m_ActivePanelInfoList.rend(); ++it) {
        const bool isListed = std::find(ids.begin(), ids.end(), (*it)->m_UIID) != ids.end();
        // With ids 5, 7, 9 from bottom to top and a filter of 7, white gives 7 and non-white gives
        // 9. An empty filter gives -1 for white and the top panel for non-white.
        if (isListed == white) return (*it)->m_UIID;
    }
    return -1;
}

UIMgr::PanelInfo* UIMgr::FindPanelInfoByPanelID(int panelID) const {
    const auto it = m_ActivePanelInfoMap.find(panelID);
    return it == m_ActivePanelInfoMap.end() ? nullptr : it->second;
}

int UIMgr::GetActiveAndCachedUICount(int uiID) const {
    const auto isOfID = [uiID](const auto& info) { return info->m_UIID == uiID; };
    return static_cast<int>(std::count_if(m_ActivePanelInfoList.begin(), m_ActivePanelInfoList.end(), isOfID) +
                            std::count_if(m_CachedPanelList.begin(), m_CachedPanelList.end(), isOfID));
}

bool UIMgr::HasTopPanelInPanel(int ui) const {
    const AbstractPanel* target = FindPanelByID(ui);
    if (!target) return false;
    const GamePanelIDs& game = gamePanelIDs();
    for (const auto& info : m_ActivePanelInfoList) {
        const int id = info->m_UIID;
        if (id == game.mainPanel || id == game.worldUIPanel || id == ToIntKey(EngineUI::FloatMessagePanel) ||
            id == ToIntKey(EngineUI::MaskPanel)) {
            continue;
        }
        const AbstractPanel* panel = info->abstractPanel();
        // Compares canvas orders and not list positions, so the answer reflects the last re-sort.
        // The strict comparison keeps the target from counting as above itself, and a panel not
        // yet opened does not count.
        if (panel && panel->maxSortingOrder() > target->maxSortingOrder() && panel->hasOpen()) return true;
    }
    return false;
}

bool UIMgr::HasPanelActiveInScene(int ui) const {
    if (!FindPanelByID(ui)) return false;
    return std::any_of(m_ActivePanelInfoList.begin(), m_ActivePanelInfoList.end(),
                       [ui](const auto& info) { return info->m_UIID == ui; });
}

UIMgr::PanelInfo* UIMgr::GetActivePanelInfo(int index) const {
    if (index < 0 || index >= activePanelCount()) return nullptr;
    return m_ActivePanelInfoList[static_cast<std::size_t>(index)].get();
}

UIMgr::PanelInfo* UIMgr::GetCachedPanelInfo(int index) const {
    if (index < 0 || index >= cachedPanelCount()) return nullptr;
    return m_CachedPanelList[static_cast<std::size_t>(index)].get();
}

// --- reports

void UIMgr::LogPanelOpen(std::string_view panelName, PanelEventLogType eventType) {
    if (eventType == PanelEventLogType::None || !m_PanelEventLogger) return;
    m_PanelEventLogger->LogPanelOpen(panelName, eventType);
}

void UIMgr::LogPanelClose(std::string_view panelName, PanelEventLogType eventType) {
    if (eventType == PanelEventLogType::None || !m_PanelEventLogger) return;
    m_PanelEventLogger->LogPanelClose(panelName, eventType);
}

// --- the stack

void UIMgr::SetPanelStateDirtyByPanelId(int panelId) {
    if (PanelInfo* info = FindPanelInfoByPanelID(panelId)) info->SetStateDirty();
}

void UIMgr::SetPanelVisible(AbstractPanel* panel, bool visible) {
    if (!panel) return;
    if (PanelInfo* info = FindPanelInfoByPanelID(panel->panelID())) info->SetCustomVisibleFlag(visible);
}

void UIMgr::SetPanelVisibleByID(int uiID, bool visible) {
    for (std::size_t i = 0; i < m_ActivePanelInfoList.size(); ++i) {
        if (m_ActivePanelInfoList[i]->m_UIID == uiID) m_ActivePanelInfoList[i]->SetCustomVisibleFlag(visible);
    }
}

void UIMgr::Update() { static_cast<void>(ReSortIfDirty()); }

// Runs the same check later in the frame, so changes made after this manager's Update are applied
// without waiting for the next frame.
void UIMgr::LateUpdate() { static_cast<void>(ReSortIfDirty()); }

bool UIMgr::ReSortIfDirty() {
    if (!m_PanelSortingOrderDirty && !m_IsPanelInfoListChange) return false;
    ReSortPanel();
    return true;
}

void UIMgr::ReSortPanel() {
    BusyScope busy(*this);
    bool isPassDone = false;
    while (!isPassDone) {
        // Flags are cleared before the work, so whatever a hook raises afterwards belongs to a new
        // change. If the second of three panels opens a fourth, the list flag goes up, the loop
        // breaks, and the next pass sorts four.
        m_PanelSortingOrderDirty = false;
        m_IsPanelInfoListChange = false;
        SortActivePanelInfo();
        ProcessPanelSceneObjectActiveState();
        isPassDone = true;
        // Open calls run bottom to top; one that opens or closes a panel, or moves one,
        // starts the pass again (records already opened are not opened twice).
        for (std::size_t i = 0; i < m_ActivePanelInfoList.size(); ++i) {
            m_ActivePanelInfoList[i]->OpenPanel();
            if (m_IsPanelInfoListChange || m_PanelSortingOrderDirty) {
                isPassDone = false;
                break;
            }
        }
    }
    // Sent once, after the passes have settled. A listener that changes the stack raises the flags
    // again, and the next frame hook picks that up.
    EventSystem::S().Send(EngineEventID::OnPanelUpdate);
}

void UIMgr::SortActivePanelInfo() {
    // Stable, so panels of equal index keep their order from pass to pass instead of flipping.
    std::stable_sort(m_ActivePanelInfoList.begin(), m_ActivePanelInfoList.end(),
                     [](const auto& a, const auto& b) { return a->sortIndex() < b->sortIndex(); });
    int siblingIndex = 0;
    int sortingOrder = 0;
    for (std::size_t i = 0; i < m_ActivePanelInfoList.size(); ++i) {
        PanelInfo* info = m_ActivePanelInfoList[i].get();
        // Records still loading take no sibling slot. The next panel starts from the highest order
        // of the one below: if the first ends at 20, the second gets sibling 1 and order 20.
        if (!info->isReady()) continue;
        info->SetSiblingIndexAndSortingOrder(siblingIndex, sortingOrder);
        sortingOrder = info->maxSortingOrder();
        ++siblingIndex;
    }
}

void UIMgr::ProcessPanelSceneObjectActiveState() {
    // Starts from the manager's own mask, as if a panel lay above the top one, and collects masks
    // on the way down.
    PanelHideMask mask = m_TopPanelHideMask;
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        if (i >= m_ActivePanelInfoList.size()) continue;  // a hook closed panels
        PanelInfo* info = m_ActivePanelInfoList[i].get();
        // A negative sort index keeps the panel inactive, and its hide mask is left out, so it
        // cannot hide those below.
        if (info->sortIndex() < 0) {
            info->SetActive(false, false);
            continue;
        }
        const bool isHidden = HasMask(mask, PanelHideMask::Hide);
        info->SetActive(!isHidden, !isHidden && !HasMask(mask, PanelHideMask::UnInteractive));
        // Added after the panel's own state is set, so a mask affects just the panels beneath.
        // With A, B, C from the bottom and Hide on B, both C and B show and A is hidden.
        mask |= info->hideMask();
    }
}

// --- pages

void UIMgr::LoadPageAsync(int panelID, int uiID, Engine::Transform* parent, const PageCallback& listener,
                          bool singleton) {
    BusyScope busy(*this);
    if (!parent) {
        Log::e("Failed to Open Page, parent is Null.");
        return;
    }
    PanelInfo* info = FindPanelInfoByPanelID(panelID);
    if (!info) {
        Log::e("Not Find Panel To Attach Page:{0}", panelID);
        return;
    }
    info->LoadPageResAsync(uiID, parent, singleton, listener);
}

AbstractPage* UIMgr::FindPanelPageByID(int panelID, int uiID) const {
    const PanelInfo* info = FindPanelInfoByPanelID(panelID);
    return info ? info->GetPage(uiID) : nullptr;
}

// Binds an instantiated page object to a loaded panel. Without a page component the object is
// still shown, but null is returned.
AbstractPage* UIMgr::ProcessAttachPage(int panelID, int uiID, Engine::GameObject* go) {
    if (!go) return nullptr;
    BusyScope busy(*this);
    PanelInfo* info = FindPanelInfoByPanelID(panelID);
    if (!info || !info->isReady()) {
        Log::e("AttachPage Failed To Find Panel:{0}", panelID);
        return nullptr;
    }
    // The page's canvases get their orders at the next pass.
    info->SetSortingOrderDirty();
    AbstractPage* page = go->GetComponent<AbstractPage>();
    if (!page) {
        Log::e("Failed To Find Page In UI:{0}", uiID);
        go->SetActive(true);
    } else {
        const UIData* data = UIDataTable::Get(uiID);
        // typeid on the dereferenced pointer gives the object's real class, so a subclass of the
        // registered one is reported too. The mismatch is logged and the page still opens.
        if (data && data->panelClassType() && typeid(*page) != *data->panelClassType()) {
            Log::e("The Class Bound To The UI Is Not The Registered Class:{0}", data->name());
        }
        // Id and parent are set before activation, so code that runs when the object becomes
        // active can already read them; OpenPage comes last.
        page->SetUIID(uiID);
        page->SetParentPage(info->abstractPanel());
        go->SetActive(true);
        page->OpenPage();
    }
    SetPanelSortingOrderDirty();
    return page;
}

// --- back key

void UIMgr::OnBackKeyDownEvent(int key, const EventParam& args) {
    (void)key;
    if (args.empty()) return;
    const std::shared_ptr<KeyCodeEventInfo> info = args.front().GetShared<KeyCodeEventInfo>();
    if (!info) return;
    BusyScope busy(*this);
    for (std::size_t i = m_ActivePanelInfoList.size(); i-- > 0;) {
        if (i >= m_ActivePanelInfoList.size()) continue;  // a panel closed itself
        AbstractPanel* panel = m_ActivePanelInfoList[i]->abstractPanel();
        if (!panel) continue;
        const BackKeyCodeResult result = panel->OnBackKeyDown();
        // The two results are separate flags. PROCESS marks the key as handled but still lets
        // lower panels see it, BLOCK stops the walk, and a panel may return both.
        if (HasResult(result, BackKeyCodeResult::PROCESS)) info->Process();
        if (HasResult(result, BackKeyCodeResult::BLOCK)) break;
    }
}

// --- helpers

void UIMgr::InitOpenUIParam(Engine::GameObject* go, Engine::Transform* parent) {
    if (!go) return;
    Engine::Transform* transform = go->GetTransform();
    Engine::RectTransform* rect = Engine::RectTransform::From(transform);
    const Engine::Vector2 anchoredPosition = rect ? rect->GetAnchoredPosition() : Engine::Vector2{};
    const Engine::Vector2 sizeDelta = rect ? rect->GetSizeDelta() : Engine::Vector2{};
    const Engine::Vector3 scale = rect ? transform->GetLocalScale() : Engine::Vector3::One();
    const Engine::Quaternion rotation = rect ? transform->GetLocalRotation() : Engine::Quaternion::Identity();
    transform->SetParent(parent, false);
    if (rect) {
        rect->SetAnchoredPosition(anchoredPosition);
        rect->SetSizeDelta(sizeDelta);
    }
    transform->SetLocalScale(scale);
    transform->SetLocalRotation(rotation);
}

void UIMgr::InitPanelParem(Engine::GameObject* go) {
    UIRoot* root = uiRoot();
    // With no root the parent is null, so the object is left without a parent instead of under the
    // panel root.
    InitOpenUIParam(go, root ? root->panelRoot() : nullptr);
}

void UIMgr::SetDynamicResourceHook(const std::type_info& panelClass, DynamicResourceHook hook) {
    // Registering again for the same class replaces the earlier hook, and an empty hook switches
    // it off, because CollectDynamicResource skips empty ones.
    DynamicResourceHooks()[std::type_index(panelClass)] = std::move(hook);
}

void UIMgr::CollectDynamicResource(const UIData* data, ResLoader& loader, const EventParam& args) {
    if (!data || !data->panelClassType()) return;
    const auto& hooks = DynamicResourceHooks();
    const auto it = hooks.find(std::type_index(*data->panelClassType()));
    if (it == hooks.end() || !it->second) return;
    std::vector<std::string> names;
    // The hook is game code. If it throws, the error is logged and no extra names are added, so
    // the exception does not break off the load that called this.
    try {
        names = it->second(args);
    } catch (const std::exception& e) {
        Log::e(e, "PrepareDynamicResource");
        return;
    } catch (...) {
        Log::e("PrepareDynamicResource failed for {0}", data->name());
        return;
    }
    if (names.size() == 1) {
        loader.Add2Load(names.front(), {}, true);
    } else if (!names.empty()) {
        loader.Add2Load(names);
    }
}

}  // namespace Halvern
