/*
 * Carries one panel from its masters' requests through loading, showing and closing. AddMaster and
 * RemoveMaster change who holds the panel and SelectNextMaster elects m_NextMaster;
 * LoadPanelResAsync then builds the object and binds it through SetAbstractPanel. SetActive turns
 * the wanted visibility into layer, position and hooks, and OpenPanel delivers the open call while
 * m_NextMaster differs from m_CurrentMaster. A master must be elected before a load, since both
 * load handlers give up when m_NextMaster is negative. Pages use the same loader as the panel, and
 * single-instance ones are shared through their PageWrap.
 */
#include "framework/ui/PanelInfo.h"

#include <typeinfo>

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/ERunner.h"
#include "framework/core/LayerDefine.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"
#include "framework/res/IRes.h"
#include "framework/res/ResLoader.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/UIData.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/UITools.h"

namespace Halvern {

namespace {

// Makes a template's object under the hide root without waking it: the record binds the
// panel's ids before the first activation. Null (logged) without a root or a buildable template.
Engine::GameObject* InstantiateHidden(const Engine::Template& tmpl) {
    UIMgr* mgr = UIMgr::Find();
    UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    if (!root) {
        Log::e("Error:UIRoot Is Null.");
        return nullptr;
    }
    Engine::Instantiator::Options options;
    options.keepInactive = true;
    Engine::GameObject* go = Engine::Instantiator::Instantiate(tmpl, root->hideRoot(), options);
    // The object's own flag has to be off as well: SetActive and OpenPanel read IsActiveSelf to
    // recognise a panel that was never shown.
    if (go) go->SetActive(false);
    return go;
}

// Gives null for a failed load, a missing resource or an asset of another type, so the load
// handlers have a single failure case to check.
std::shared_ptr<const Engine::Template> TemplateOf(bool success, IRes* res) {
    if (!success || !res) return nullptr;
    return std::dynamic_pointer_cast<const Engine::Template>(res->asset());
}

}  // namespace

// --- OpenParam

UIMgr::PanelInfo::OpenParam* UIMgr::PanelInfo::OpenParam::Set(int masterID, int sortIndexOffset, const EventParam& args) {
    MasterID = masterID;
    SortIndexOffset = sortIndexOffset;
    Args = args;
    return this;
}

// SortIndexOffset keeps its value here; AddMaster calls Set on each entry it takes, which
// overwrites it.
void UIMgr::PanelInfo::OpenParam::OnCacheReset() {
    MasterID = -1;
    Args.clear();
}

// --- PageWrap

AbstractPage* UIMgr::PanelInfo::PageWrap::page() const { return m_Page.Get(); }

// The page is stored and the waiting list emptied before anyone is called. A requester that asks
// for the page again from its callback is then answered at once by AddListener, and is not added
// to the list being run.
void UIMgr::PanelInfo::PageWrap::SetPage(AbstractPage* page) {
    m_Page = page;
    if (m_Listeners.IsEmpty()) return;
    const PageCallback waiting = std::move(m_Listeners);
    m_Listeners = {};
    waiting(page);
}

void UIMgr::PanelInfo::PageWrap::AddListener(const PageCallback& listener) {
    if (listener.IsEmpty()) return;
    if (AbstractPage* loaded = m_Page.Get()) {
        listener(loaded);
        return;
    }
    m_Listeners += listener;
}

// --- record

UIMgr::PanelInfo::PanelInfo() = default;

UIMgr::PanelInfo::~PanelInfo() {
    if (m_ResLoader) ResLoader::Recycle2Cache(std::move(m_ResLoader));
}

void UIMgr::PanelInfo::Set(int uiID, int panelID) {
    m_UIID = uiID;
    m_PanelID = panelID;
}

AbstractPanel* UIMgr::PanelInfo::abstractPanel() const { return m_Panel.Get(); }

// Set must have run before, because the ids are copied from the record. The position is read now,
// before SetActive can park the panel elsewhere, as each later showing puts the panel back there.
// Null only clears the reference.
void UIMgr::PanelInfo::SetAbstractPanel(AbstractPanel* panel) {
    m_Panel = panel;
    if (!panel) return;
    panel->SetPanelID(m_PanelID);
    panel->SetUIID(m_UIID);
    m_DefaultPos = panel->GetTransform()->GetLocalPosition();
}

int UIMgr::PanelInfo::sortIndex() const {
    if (const AbstractPanel* panel = abstractPanel()) {
        const int own = panel->sortIndex();
        if (own > 0) return own;
    }
    return m_SortIndex;
}

// A panel that is not loaded, or that is switched off by its custom flag, must not hide or block
// the panels below it.
PanelHideMask UIMgr::PanelInfo::hideMask() const {
    const AbstractPanel* panel = abstractPanel();
    if (!panel || !m_CustomVisibleFlag) return PanelHideMask::None;
    return panel->hideMask();
}

int UIMgr::PanelInfo::maxSortingOrder() const {
    const AbstractPanel* panel = abstractPanel();
    return panel ? panel->maxSortingOrder() : -1;
}

// The record keeps the flag too, so a value set before the template is loaded is not lost:
// OnPanelResLoadSuccess copies it to the new panel.
void UIMgr::PanelInfo::SetCustomVisibleFlag(bool visible) {
    m_CustomVisibleFlag = visible;
    if (AbstractPanel* panel = abstractPanel()) panel->SetCustomVisibleFlag(visible);
}

void UIMgr::PanelInfo::SetSortingOrderDirty() {
    if (AbstractPanel* panel = abstractPanel()) panel->SetSortingOrderDirty();
}

void UIMgr::PanelInfo::SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder) {
    if (AbstractPanel* panel = abstractPanel()) panel->SetSiblingIndexAndSortingOrder(siblingIndex, sortingOrder);
}

// --- visibility and the open call

void UIMgr::PanelInfo::SetActive(bool visible, bool interactive) {
    // The panel's custom flag can veto the request: visible and interactive gives Interactive,
    // visible alone gives OnlyVisible, and either of them with the custom flag off gives
    // UnVisible.
    AbstractPanel* panel = abstractPanel();
    if (!panel) return;
    const bool shown = visible && panel->customVisibleFlag();
    const ePanelState state =
        shown ? (interactive ? ePanelState::Interactive : ePanelState::OnlyVisible) : ePanelState::UnVisible;
    // An unchanged state does no work and calls no hook unless SetStateDirty asked for it. After
    // loading the state is Ready, which equals none of the three results, so the first pass goes
    // through.
    if (state == m_PanelState && !m_IsStateDirty) return;
    // Stored before the hooks run, so a nested call with the same request ends at the check above.
    m_PanelState = state;
    m_IsStateDirty = false;

    Engine::GameObject* go = panel->GetGameObject();
    Engine::Transform* transform = go->GetTransform();
    UIMgr* mgr = UIMgr::Find();
    UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    if (shown) {
        // The first activation wakes the panel (OnUIInit); hidden panels stay active.
        if (!go->IsActiveSelf()) go->SetActive(true);
        UITools::SetSceneObjectLayer(go, LayerDefine::LAYER_UI);
        UITools::SetGraphicRaycasterState(go, interactive);
        // The parked place is given back while the transform still holds it; the next line
        // overwrites it with the default position.
        if (root) root->ReleaseFreePos(transform->GetLocalPosition());
        transform->SetLocalPosition(m_DefaultPos);
        panel->OnBecomeVisible();
        return;
    }
    // A freshly loaded panel that was never shown stays inactive and untouched.
    if (!go->IsActiveSelf()) return;
    // The object is hidden by its layer and by a parked position while staying active, so
    // IsActiveSelf keeps meaning "has been shown once".
    UITools::SetSceneObjectLayer(go, LayerDefine::LAYER_HIDE_UI);
    if (root) transform->SetLocalPosition(root->RequireNextFreePos());
    panel->OnBecomeHide();
}

// A call is pending while the two masters differ. SelectNextMaster resets m_CurrentMaster to -1,
// so a master that is elected again has its arguments delivered again.
void UIMgr::PanelInfo::OpenPanel() {
    if (m_NextMaster == m_CurrentMaster) return;
    if (m_NextMaster < 0) {
        m_CurrentMaster = m_NextMaster;
        return;
    }
    AbstractPanel* panel = abstractPanel();
    // The call waits until the panel has been shown at least once.
    if (!panel || !panel->GetGameObject()->IsActiveSelf()) return;
    // Marked as delivered before the hook runs, so an OpenPanel call from inside the hook returns
    // at its first line unless a new election took place.
    m_CurrentMaster = m_NextMaster;
    const OpenParam* entry = GetOpenInfo(m_CurrentMaster);
    if (!entry) {
        m_NextMaster = -1;
        m_CurrentMaster = -1;
        return;
    }
    const EventParam args = entry->Args;  // the hook may change the masters
    ERunner::Run(Run<>([panel, &args] { panel->OnPanelOpen(true, args); }));
    // A panel that closed for good inside its open hook has no callbacks left to run.
    if (m_IsLeaving) return;
    ERunner::Run(Run<>([this] { CallOpenCallbck(); }));
}

// --- masters

void UIMgr::PanelInfo::AddMaster(int master, int sortIndexOffset, const EventParam& args) {
    // Ids of 0 and below never become masters, which leaves -1 free to mean none.
    if (master <= 0) return;
    // A master that asks again replaces its old hold, so there is one entry per master and the
    // newest request stands last. Adding 7, 9 and then 7 again leaves 9, 7, with the second
    // arguments of 7.
    RemoveOpenInfo(master);
    std::unique_ptr<OpenParam> entry = ObjectPool<OpenParam>::S().Allocate();
    if (!entry) entry = std::make_unique<OpenParam>();
    entry->Set(master, sortIndexOffset, args);
    m_OpenInfoList.push_back(std::move(entry));
    SelectNextMaster();
}

void UIMgr::PanelInfo::RemoveOpenInfo(int master) {
    for (auto it = m_OpenInfoList.begin(); it != m_OpenInfoList.end(); ++it) {
        if ((*it)->MasterID != master) continue;
        // Taken out of the list before the erase, which would otherwise destroy the entry instead
        // of letting it return to the pool.
        std::unique_ptr<OpenParam> entry = std::move(*it);
        m_OpenInfoList.erase(it);
        ObjectPool<OpenParam>::S().Recycle(std::move(entry));
        return;
    }
}

// Drops one master's hold, or, when given the panel's own id, closes the panel for whoever shows
// it now. If panel 5 is held by 3 and 8 and 8 is elected, RemoveMaster(5) removes the entry of 8,
// and 3 can then take over.
void UIMgr::PanelInfo::RemoveMaster(int panelID) {
    if (panelID <= 0) return;
    const bool wasNextMaster = panelID == m_NextMaster;
    // Closing the panel also releases the hold of the master that shows it.
    if (panelID == m_PanelID && m_NextMaster != panelID) RemoveOpenInfo(m_NextMaster);
    RemoveOpenInfo(panelID);
    // Losing a master that was not elected changes nothing for the panel, and a new election would
    // reset m_CurrentMaster and repeat the open call.
    if (wasNextMaster || panelID == m_PanelID) SelectNextMaster();
}

void UIMgr::PanelInfo::SelectNextMaster() {
    m_NextMaster = -1;
    m_CurrentMaster = -1;
    int best = -1;
    const OpenParam* chosen = nullptr;
    UIMgr* mgr = UIMgr::Find();
    // Walking backwards lets an entry be erased without shifting those still to be visited, and
    // together with the strict comparison below it prefers the later of two equals. Without a
    // manager no master is found, so every entry is dropped.
    for (std::size_t i = m_OpenInfoList.size(); i-- > 0;) {
        const PanelInfo* master = mgr ? mgr->FindPanelInfoByPanelID(m_OpenInfoList[i]->MasterID) : nullptr;
        if (!master) {
            // A master that is gone holds nothing any more.
            std::unique_ptr<OpenParam> entry = std::move(m_OpenInfoList[i]);
            m_OpenInfoList.erase(m_OpenInfoList.begin() + static_cast<std::ptrdiff_t>(i));
            ObjectPool<OpenParam>::S().Recycle(std::move(entry));
            continue;
        }
        const int masterIndex = master->sortIndex();
        // best starts at -1, so a master whose index is still -1 is not elected, though its entry
        // stays for a later election.
        if (masterIndex > best) {
            best = masterIndex;
            m_NextMaster = master->m_PanelID;
            chosen = m_OpenInfoList[i].get();
        }
    }
    // With masters at 20 and 30 and an offset of 2 on the second, the panel gets 32. A panel that
    // is its own master gets no offset: the index just read may be its own m_SortIndex, which
    // would then grow with each election.
    if (chosen && m_NextMaster != m_PanelID) best += chosen->SortIndexOffset;
    m_SortIndex = best;
}

// Returns null for a master without a hold, -1 included. The list keeps ownership, so the pointer
// is good only until that master's entry is removed.
UIMgr::PanelInfo::OpenParam* UIMgr::PanelInfo::GetOpenInfo(int master) const {
    for (auto it = m_OpenInfoList.rbegin(); it != m_OpenInfoList.rend(); ++it) {
        if ((*it)->MasterID == master) return it->get();
    }
    return nullptr;
}

// --- open callbacks

void UIMgr::PanelInfo::AddOpenCallback(const OpenCallback& listener) {
    if (listener.IsEmpty()) return;
    // Being loaded is enough here: the listener does not wait for the panel to be shown or for its
    // open hook.
    if (AbstractPanel* panel = abstractPanel()) {
        listener(panel);
        return;
    }
    m_OpenListeners += listener;
}

void UIMgr::PanelInfo::CallOpenCallbck() {
    if (m_OpenListeners.IsEmpty()) return;
    // Cleared first: a callback that opens the panel again gets called at once, not twice.
    const OpenCallback waiting = std::move(m_OpenListeners);
    m_OpenListeners = {};
    waiting(abstractPanel());
}

// --- loading and closing

void UIMgr::PanelInfo::EnsureResLoader() {
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("PanelInfo", nullptr);
}

void UIMgr::PanelInfo::LoadPanelResAsync() {
    if (m_PanelState != ePanelState::UnInit) return;
    // Leaving UnInit before any work keeps a second call, even one made during the load, from
    // starting another.
    m_PanelState = ePanelState::Loading;
    const UIData* data = UIDataTable::Get(m_UIID);
    if (!data) return;
    // The elected master's arguments take part in choosing the dynamic resources, so AddMaster has
    // to come before the load.
    const OpenParam* entry = GetOpenInfo(m_NextMaster);
    const EventParam args = entry ? entry->Args : EventParam{};
    EnsureResLoader();
    UIMgr::CollectDynamicResource(data, *m_ResLoader, args);
    const std::string path = data->fullPath();
    // Cleared before the listener is registered, so an answer given at any moment from then on is
    // counted.
    m_IsLoadAnswered = false;
    // The loader belongs to this record and drops the listener when it lets the template go.
    m_ResLoader->Add2Load(path, ResListener([this, path](bool success, IRes* res) {
                              m_IsLoadAnswered = true;
                              if (!success) {
                                  Log::e("Failed to load panel template, UIID:{0}, Path:{1}", m_UIID, path);
                                  return;
                              }
                              OnPanelResLoadSuccess(TemplateOf(success, res));
                          }),
                          true);
    m_ResLoader->LoadSync();
    // Covers only a load that never reported back; a failed answer was already logged by the
    // listener.
    if (!m_IsLoadAnswered) Log::e("Failed to load panel template, UIID:{0}, Path:{1}", m_UIID, path);
}

void UIMgr::PanelInfo::OnPanelResLoadSuccess(const std::shared_ptr<const Engine::Template>& tmpl) {
    // The last master let go before the template arrived. Returning to UnInit allows a later open
    // to load again.
    if (m_NextMaster < 0) {
        Log::i("PanelInfo Already Close\xEF\xBC\x8C" "But Still Call OnPanelResLoadSuccess");
        m_PanelState = ePanelState::UnInit;
        return;
    }
    const UIData* data = UIDataTable::Get(m_UIID);
    if (!tmpl) {
        Log::e("Failed to load panel template, UIID:{0}, Path:{1}", m_UIID, data ? data->fullPath() : std::string());
        return;
    }
    m_PanelState = ePanelState::Ready;
    Engine::GameObject* go = InstantiateHidden(*tmpl);
    if (!go) return;
    UIMgr* mgr = UIMgr::Find();
    mgr->InitPanelParem(go);
    AbstractPanel* panel = go->GetComponent<AbstractPanel>();
    if (!panel) {
        // A broken template: nothing would ever hold or close the object, so it goes.
        Log::e("Not Find AbstractPanel In UI:{0}", m_UIID);
        Engine::Object::Destroy(go);
        return;
    }
    // SetActive asks the panel for this flag, not the record, so a value set before loading must
    // be handed over here.
    panel->m_CustomVisibleFlag = m_CustomVisibleFlag;
    // Compares the object's actual class with the registered one. A mismatch is only logged and
    // the panel is still bound.
    if (data && data->panelClassType() && typeid(*panel) != *data->panelClassType()) {
        Log::e("The Class Bound To The UI Is Not The Registered Class:{0}", data->name());
    }
    // From here on isReady is true and new open callbacks run at once; those already waiting are
    // run by OpenPanel.
    SetAbstractPanel(panel);
    mgr->SetPanelSortingOrderDirty();
}

// Does nothing while no panel is loaded. The close hook runs first, while the object is still
// there, and a panel kept for the cache is then hidden through the normal SetActive path.
void UIMgr::PanelInfo::ClosePanel(bool destroy) {
    AbstractPanel* panel = abstractPanel();
    if (!panel) return;
    panel->OnPanelClose(destroy);
    if (destroy) {
        Engine::Object::Destroy(panel->GetGameObject());
        m_Panel.Reset();
        return;
    }
    SetActive(false, false);
}

// --- pages

void UIMgr::PanelInfo::LoadPageResAsync(int uiID, Engine::Transform* parent, bool singleton,
                                        const PageCallback& listener) {
    const UIData* data = UIDataTable::Get(uiID);
    if (!data) {
        Log::e("Failed to load UI, Not Find UIData For:{0}", uiID);
        return;
    }
    // The first request for a single-instance page creates its wrap and loads; later ones join the
    // wrap and load nothing. Other pages get a new instance per request.
    if (singleton) {
        if (PageWrap* wrap = FindPageWrap(uiID)) {
            wrap->AddListener(listener);
            return;
        }
        auto wrap = std::make_unique<PageWrap>(uiID);
        wrap->AddListener(listener);
        // Listed before the load starts, so a request for the same page made during the load finds
        // the wrap.
        m_PageWrapList.push_back(std::move(wrap));
    }
    EnsureResLoader();
    UIMgr::CollectDynamicResource(data, *m_ResLoader, {});
    const std::string path = data->fullPath();
    struct LoadState {
        bool isAnswered = false;
        bool isLoaded = false;
    };
    // Shared with the listener, which can still be called after this function has returned.
    const auto state = std::make_shared<LoadState>();
    // The parent may be destroyed before the answer comes; the reference then yields null instead
    // of a dangling pointer.
    const Engine::Ref<Engine::Transform> parentRef(parent);
    // The loader belongs to this record and drops the listener when it lets the page go.
    m_ResLoader->Add2Load(path,
                          ResListener([this, uiID, parentRef, singleton, listener, state](bool success, IRes* res) {
                              if (state->isAnswered) return;
                              state->isAnswered = true;
                              state->isLoaded = success;
                              if (success) {
                                  OnPageResLoadSuccess(uiID, parentRef.Get(), TemplateOf(success, res), singleton,
                                                       listener);
                              }
                          }),
                          true);
    m_ResLoader->LoadSync();
    // A late answer of someone else's asynchronous load stays out of this finished request.
    const bool isLoaded = state->isLoaded;
    state->isAnswered = true;
    if (!isLoaded) {
        Log::e("Failed to load page template, UIID:{0}, Path:{1}", uiID, path);
        // Let go of the failed template, so the next request loads it afresh.
        if (m_ResLoader) m_ResLoader->ReleaseRes(path);
    }
    // A callback may have given the whole record back during the load; its page list is then left
    // alone.
    if (m_IsLeaving || !singleton) return;
    // A single-instance page that did not come out of its template is forgotten, so the
    // next request loads it again instead of waiting for ever.
    if (const PageWrap* wrap = FindPageWrap(uiID); wrap && !wrap->page()) RemovePageWrap(uiID);
}

void UIMgr::PanelInfo::OnPageResLoadSuccess(int uiID, Engine::Transform* parent,
                                            const std::shared_ptr<const Engine::Template>& tmpl, bool singleton,
                                            const PageCallback& listener) {
    // The panel has no master any more, so the page is not built and its requesters are not
    // called.
    if (m_NextMaster < 0) {
        Log::i("PanelInfo Already Close\xEF\xBC\x8C" "But Still Call OnPageResLoadSuccess");
        return;
    }
    if (!tmpl) {
        Log::e("Failed to Attach Page!");
        return;
    }
    Engine::GameObject* go = InstantiateHidden(*tmpl);
    if (!go) return;
    UIMgr::InitOpenUIParam(go, parent);
    AbstractPage* page = UIMgr::Find()->ProcessAttachPage(m_PanelID, uiID, go);
    // A single-instance request already has its listener in the wrap, so SetPage reaches it;
    // calling it here too would run it twice. The direct call below serves the other pages, and a
    // wrap that has gone meanwhile.
    if (singleton) {
        if (PageWrap* wrap = FindPageWrap(uiID)) {
            wrap->SetPage(page);
            return;
        }
    }
    if (!listener.IsEmpty()) listener(page);
}

AbstractPage* UIMgr::PanelInfo::GetPage(int uiID) const {
    const PageWrap* wrap = FindPageWrap(uiID);
    return wrap ? wrap->page() : nullptr;
}

UIMgr::PanelInfo::PageWrap* UIMgr::PanelInfo::FindPageWrap(int uiID) const {
    for (auto it = m_PageWrapList.rbegin(); it != m_PageWrapList.rend(); ++it) {
        if ((*it)->uiID() == uiID) return it->get();
    }
    return nullptr;
}

// Requesters still waiting in the wrap are dropped with it, without being called.
void UIMgr::PanelInfo::RemovePageWrap(int uiID) {
    for (auto it = m_PageWrapList.end(); it != m_PageWrapList.begin();) {
        --it;
        if ((*it)->uiID() == uiID) {
            m_PageWrapList.erase(it);
            return;
        }
    }
}

// --- pool

void UIMgr::PanelInfo::OnCacheReset() {
    // Puts every field except the pool's own m_CacheFlag back to its initial value, so the next
    // user can load from UnInit. The panel object is only let go here, not destroyed; that is the
    // work of ClosePanel.
    m_NextMaster = -1;
    m_CurrentMaster = -1;
    m_SortIndex = -1;
    m_Panel.Reset();
    m_PanelID = -1;
    m_UIID = -1;
    m_PanelState = ePanelState::UnInit;
    m_OpenListeners = {};
    m_CustomVisibleFlag = true;
    m_IsStateDirty = false;
    m_DefaultPos = {};
    // The loader's listeners capture this record, so it goes back before the record serves another
    // panel.
    if (m_ResLoader) ResLoader::Recycle2Cache(std::move(m_ResLoader));
    m_PageWrapList.clear();
    m_OpenInfoList.clear();
    m_IsLoadAnswered = false;
    m_IsLeaving = false;
}

}  // namespace Halvern
