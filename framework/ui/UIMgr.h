#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/core/EventSystem.h"
#include "framework/core/FrameOrder.h"
#include "framework/core/IntKey.h"
#include "framework/core/Run.h"
#include "framework/core/TComponentSingleton.h"
#include "framework/core/TComponentSingletonAttribute.h"
#include "framework/ui/PanelEventLogType.h"
#include "framework/ui/PanelHideMask.h"
#include "framework/ui/PanelType.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Halvern {

class AbstractPage;
class AbstractPanel;
class IPanelEventLogger;
class ResLoader;
class UIData;
class UIRoot;

// The game's panels the UI manager treats apart (HasTopPanelInPanel looks past them), set by
// the game at start-up from its own panel ids; -1 (no such panel) until then.
struct GamePanelIDs {
    int mainPanel = -1;
    int worldUIPanel = -1;
};

// Opens, stacks and closes panels by UI id, and owns the record of every live or cached
// panel. A panel is held open by its masters (itself when opened directly, the panels
// it depends on otherwise) and closes when the last one lets go; it is then cached for
// the next opening of its id or destroyed. Whenever something changed, the stack is
// re-sorted in the frame's update and again after the frame: sibling and canvas orders,
// hide masks from the top down, hidden panels parked off screen, pending open calls
// delivered, then OnPanelUpdate on the global bus. Open callbacks run at once for a
// panel that is already loaded and at the next re-sort for one loaded by the call.
// A component on "[Tools]/UIMgr"; main thread only.
class UIMgr : public TComponentSingleton<UIMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kUIMgr;  // "[Tools]/UIMgr"
    static constexpr int kExecutionOrder = FrameOrder::kUIMgr;
    static constexpr int CANVAS_OFFSET = 10;  // between the orders of two canvases of one panel

    class PanelInfo;
    using OpenCallback = Run<AbstractPanel*>;
    using PageCallback = Run<AbstractPage*>;
    using PanelCloseFilter = std::function<bool(int panelID, int uiID)>;
    // Names of the resources a panel class wants loaded with its template, from its open arguments.
    using DynamicResourceHook = std::function<std::vector<std::string>(const EventParam& args)>;

    UIMgr();
    ~UIMgr() override;

    // The live manager, never made by asking; null before the first S() and after it died.
    [[nodiscard]] static UIMgr* Find() { return s_Live; }

    // --- the game's hook (process-wide, kept across managers)
    static void SetGamePanelIDs(GamePanelIDs ids) { s_GamePanelIDs = ids; }
    [[nodiscard]] static const GamePanelIDs& gamePanelIDs() { return s_GamePanelIDs; }

    // --- parts
    // The private bus of view events, keyed by panel id.
    [[nodiscard]] EventSystem& uiEventSystem() { return *m_UIEventSystem; }
    [[nodiscard]] UIRoot* uiRoot() const;
    // Advances the panel-id counter and returns the new id.
    int nextPanelID() { return ++m_NextPanelID; }
    // Borrowed: whoever installs a logger takes it out again before it dies.
    [[nodiscard]] IPanelEventLogger* panelEventLogger() const { return m_PanelEventLogger; }
    void SetPanelEventLogger(IPanelEventLogger* logger) { m_PanelEventLogger = logger; }
    [[nodiscard]] PanelHideMask topPanelHideMask() const { return m_TopPanelHideMask; }
    void SetTopPanelHideMask(PanelHideMask mask);

    // --- opening (args go to the panel's OnPanelOpen; the callback receives the panel)
    template <IntKey T>
    void OpenPanel(T uiID, PanelType panelType, const OpenCallback& listener, const EventParam& args = {}) {
        OpenPanelByID(ToIntKey(uiID), panelType, listener, args);
    }
    template <IntKey T>
    void OpenPanel(T uiID, const EventParam& args = {}) {
        OpenPanelByID(ToIntKey(uiID), PanelType::Auto, nullptr, args);
    }
    template <IntKey T>
    void OpenPanel(T uiID, const OpenCallback& callBack, const EventParam& args = {}) {
        OpenPanelByID(ToIntKey(uiID), PanelType::Auto, callBack, args);
    }
    template <IntKey T>
    void OpenTopPanel(T uiID, const OpenCallback& callBack = nullptr, const EventParam& args = {}) {
        OpenPanelByID(ToIntKey(uiID), PanelType::Top, callBack, args);
    }
    template <IntKey T>
    void OpenBottomPanel(T uiID, const OpenCallback& callBack = nullptr, const EventParam& args = {}) {
        OpenPanelByID(ToIntKey(uiID), PanelType::Bottom, callBack, args);
    }
    // Opens uiID held by the live panel panelID, at that panel's sort index plus the offset.
    template <IntKey T>
    void OpenDependPanel(int panelID, T uiID, const OpenCallback& callBack, int sortIndexOffset,
                         const EventParam& args = {}) {
        OpenDependPanelByPanelID(panelID, ToIntKey(uiID), callBack, sortIndexOffset, args);
    }
    template <IntKey T>
    void OpenDependPanel(int panelID, T uiID, const OpenCallback& callBack, const EventParam& args = {}) {
        OpenDependPanelByPanelID(panelID, ToIntKey(uiID), callBack, 1, args);
    }
    void OpenDependPanel(int uiID, PanelInfo* masterInfo, const OpenCallback& listener, int sortIndexOffset,
                         const EventParam& args);

    // --- closing
    // Drops the panel's own hold (and the hold of the master that shows it).
    void ClosePanel(AbstractPanel* panel);
    template <IntKey T>
    void ClosePanelAsUIID(T uiID) {
        ClosePanelAsUIIDByID(ToIntKey(uiID));
    }
    // Drops the hold of master on every live panel of that id.
    template <IntKey T>
    void CloseDependPanel(int master, T uiID) {
        CloseDependPanelByID(master, ToIntKey(uiID));
    }
    // Closes the panel's master (or the root of its master chain).
    void CloseParentPanel(AbstractPanel* panel, bool allParent);
    // Destroys the live panels the filter accepts (all with a null filter), then every cached one.
    void DestroyAllPanel(const PanelCloseFilter& filter = {});
    // A top-level panel whose object is destroyed by something else than this manager.
    void OnPanelForceDestroy(AbstractPanel* panel);
    template <IntKey T>
    void ShortCachePanel(T uiID) {
        ShortCachePanelByID(ToIntKey(uiID));
    }
    template <IntKey T>
    void UnShortCachePanel(T uiID, bool clean) {
        UnShortCachePanelByID(ToIntKey(uiID), clean);
    }

    // --- queries
    // The panel of the last live record of that id (the topmost after a re-sort), or nullptr.
    template <IntKey T>
    [[nodiscard]] AbstractPanel* FindPanel(T uiID) const {
        return FindPanelByID(ToIntKey(uiID));
    }
    // The UI id of the last live record, or -1.
    [[nodiscard]] int FindTopPanel() const;
    // Walking down from the top: the first id in the filter (white) or not in it, or -1.
    template <IntKey T>
    [[nodiscard]] int FindTopPanel(const std::vector<T>& filter, bool white) const {
        std::vector<int> ids;
        ids.reserve(filter.size());
        for (T id : filter) ids.push_back(ToIntKey(id));
        return FindTopPanelByIDs(ids, white);
    }
    [[nodiscard]] PanelInfo* FindPanelInfoByPanelID(int panelID) const;
    [[nodiscard]] int GetActiveAndCachedUICount(int uiID) const;
    [[nodiscard]] bool HasTopPanelInPanel(int ui) const;
    [[nodiscard]] bool HasPanelActiveInScene(int ui) const;
    // Live records bottom to top (after a re-sort), and the cache in caching order.
    [[nodiscard]] int activePanelCount() const { return static_cast<int>(m_ActivePanelInfoList.size()); }
    [[nodiscard]] PanelInfo* GetActivePanelInfo(int index) const;
    [[nodiscard]] int cachedPanelCount() const { return static_cast<int>(m_CachedPanelList.size()); }
    [[nodiscard]] PanelInfo* GetCachedPanelInfo(int index) const;

    // --- panel-event reports (nothing for None or without a logger)
    void LogPanelOpen(std::string_view panelName, PanelEventLogType eventType);
    void LogPanelClose(std::string_view panelName, PanelEventLogType eventType);

    // --- the stack
    void SetPanelSortingOrderDirty() { m_PanelSortingOrderDirty = true; }
    [[nodiscard]] bool isPanelSortingOrderDirty() const { return m_PanelSortingOrderDirty; }
    void SetPanelStateDirtyByPanelId(int panelId);
    void SetPanelVisible(AbstractPanel* panel, bool visible);
    template <IntKey T>
    void SetPanelVisible(T uiID, bool visible) {
        SetPanelVisibleByID(ToIntKey(uiID), visible);
    }
    // The re-sort pass; the frame hooks run it whenever the stack is dirty.
    void ReSortPanel();

    // --- pages
    template <IntKey T>
    void AttachPage(int panelID, T uiID, Engine::Transform* parent, const PageCallback& listener, bool singleton) {
        LoadPageAsync(panelID, ToIntKey(uiID), parent, listener, singleton);
    }
    void LoadPageAsync(int panelID, int uiID, Engine::Transform* parent, const PageCallback& listener, bool singleton);
    template <IntKey T>
    [[nodiscard]] AbstractPage* FindPanelPage(int panelID, T uiID) const {
        return FindPanelPageByID(panelID, ToIntKey(uiID));
    }
    AbstractPage* ProcessAttachPage(int panelID, int uiID, Engine::GameObject* go);

    // --- back key: the panels are asked from the top down
    void OnBackKeyDownEvent(int key, const EventParam& args);

    // --- helpers shared with the records and the UI helpers
    // Moves go under parent keeping its rectangle layout (position, size, scale, rotation).
    static void InitOpenUIParam(Engine::GameObject* go, Engine::Transform* parent);
    void InitPanelParem(Engine::GameObject* go);
    // The resource hook of a panel or page class (keyed by the class a record names).
    static void SetDynamicResourceHook(const std::type_info& panelClass, DynamicResourceHook hook);
    static void CollectDynamicResource(const UIData* data, ResLoader& loader, const EventParam& args);

    void OnSingletonInit() override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class PanelInfo;

    // Keeps records that leave the manager alive until the outermost call returns, so a
    // hook that closes panels never frees a record whose method is still running.
    class BusyScope {
    public:
        explicit BusyScope(UIMgr& mgr);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        UIMgr& m_Mgr;
    };

    void OpenPanelByID(int uiID, PanelType panelType, const OpenCallback& listener, const EventParam& args);
    void OpenDependPanelByPanelID(int panelID, int uiID, const OpenCallback& listener, int sortIndexOffset,
                                  const EventParam& args);
    void ClosePanelAsUIIDByID(int uiID);
    void CloseDependPanelByID(int master, int uiID);
    void ShortCachePanelByID(int uiID);
    void UnShortCachePanelByID(int uiID, bool clean);
    [[nodiscard]] AbstractPanel* FindPanelByID(int uiID) const;
    [[nodiscard]] int FindTopPanelByIDs(const std::vector<int>& ids, bool white) const;
    void SetPanelVisibleByID(int uiID, bool visible);
    [[nodiscard]] AbstractPage* FindPanelPageByID(int panelID, int uiID) const;

    UIRoot* LoadUIRoot();
    // The record every open starts from: cached, live singleton, or new (added to the list).
    PanelInfo* LoadPanelInfo(int uiID);
    // Opens the record for the master just added: callback now when loaded, else load.
    void FinishOpen(PanelInfo* info, const OpenCallback& listener);
    void ClosePanelInfo(PanelInfo* info);
    void CheckNeedClosePanel(int panelID);
    // A record whose template did not load (or holds no panel) leaves the stack at once.
    void DropFailedPanelInfo(PanelInfo* info);
    void SortActivePanelInfo();
    void ProcessPanelSceneObjectActiveState();
    [[nodiscard]] bool ReSortIfDirty();
    // Takes the record off the live list and map; null when it is not live.
    std::unique_ptr<PanelInfo> RemoveActive(PanelInfo* info);
    [[nodiscard]] int IndexOfActive(const PanelInfo* info) const;
    void RecyclePanelInfo(std::unique_ptr<PanelInfo> info);
    void FlushPendingRecycle();
    void RecycleAll();

    std::unique_ptr<EventSystem> m_UIEventSystem;                    // pooled; view events by panel id
    Engine::Ref<UIRoot> m_UIRoot;
    int m_NextPanelID = 0;                                           // last panel id handed out
    std::vector<std::unique_ptr<PanelInfo>> m_ActivePanelInfoList;   // live; after a re-sort the last is the top
    std::unordered_map<int, PanelInfo*> m_ActivePanelInfoMap;        // the same by panel id
    std::vector<std::unique_ptr<PanelInfo>> m_CachedPanelList;       // closed, kept for reuse, in caching order
    std::vector<std::unique_ptr<PanelInfo>> m_PendingRecycleList;    // left the manager during a busy call
    int m_BusyDepth = 0;                                             // nesting of BusyScope
    bool m_PanelSortingOrderDirty = false;
    bool m_IsPanelInfoListChange = false;                            // a record came or went since the last re-sort
    PanelHideMask m_TopPanelHideMask = PanelHideMask::None;          // applied from above the top panel
    IPanelEventLogger* m_PanelEventLogger = nullptr;                 // borrowed
    static inline UIMgr* s_Live = nullptr;
    static inline GamePanelIDs s_GamePanelIDs;
};

}  // namespace Halvern
