#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "framework/core/ICacheAble.h"
#include "framework/core/OnEvent.h"
#include "framework/ui/PanelHideMask.h"
#include "framework/ui/UIMgr.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Halvern {

// The UI manager's record of one live (or cached) panel: its ids, its masters with their
// open arguments, its sort index, its visibility state, the loader holding its template and
// pages, the open callbacks waiting for it and its single-instance pages. Pooled
// (ObjectPool<UIMgr::PanelInfo>, 10 kept); owned by the UI manager while live or cached.
// Main thread only.
class UIMgr::PanelInfo : public ICacheAble {
public:
    enum class ePanelState : std::uint8_t {
        UnInit = 0,
        Loading = 1,
        Ready = 2,
        UnVisible = 3,
        OnlyVisible = 4,
        Interactive = 5,
    };

    // One master's hold on the panel. Pooled (ObjectPool<OpenParam>, 20 kept).
    class OpenParam : public ICacheAble {
    public:
        int MasterID = -1;
        EventParam Args;          // the master's open arguments; empty for none
        int SortIndexOffset = 0;  // added to the master's sort index while it holds the panel

        OpenParam* Set(int masterID, int sortIndexOffset, const EventParam& args);
        void OnCacheReset() override;
        [[nodiscard]] bool cacheFlag() const override { return m_CacheFlag; }
        void SetCacheFlag(bool flag) override { m_CacheFlag = flag; }

    private:
        bool m_CacheFlag = false;
    };

    // A single-instance page of the panel and the requesters waiting for it.
    class PageWrap {
    public:
        explicit PageWrap(int uiID) : m_UIID(uiID) {}
        [[nodiscard]] int uiID() const { return m_UIID; }
        [[nodiscard]] AbstractPage* page() const;
        // Stores the page, then hands it to the waiting requesters in the order they came.
        void SetPage(AbstractPage* page);
        // Null is ignored; called at once when the page is there, else kept until it is.
        void AddListener(const PageCallback& listener);

    private:
        int m_UIID;
        Engine::Ref<AbstractPage> m_Page;  // null while loading
        PageCallback m_Listeners;
    };

    PanelInfo();
    ~PanelInfo() override;
    PanelInfo(const PanelInfo&) = delete;
    PanelInfo& operator=(const PanelInfo&) = delete;

    // --- identity
    [[nodiscard]] int panelID() const { return m_PanelID; }
    [[nodiscard]] int uiID() const { return m_UIID; }
    void Set(int uiID, int panelID);
    [[nodiscard]] AbstractPanel* abstractPanel() const;
    // Binds the loaded panel: its ids come from the record, its place becomes the default one.
    void SetAbstractPanel(AbstractPanel* panel);
    [[nodiscard]] bool isReady() const { return abstractPanel() != nullptr; }
    [[nodiscard]] ePanelState panelState() const { return m_PanelState; }
    [[nodiscard]] Engine::Vector3 defaultPos() const { return m_DefaultPos; }
    [[nodiscard]] ResLoader* resLoader() const { return m_ResLoader.get(); }

    // --- stack
    // The loaded panel's own index when greater than 0, else the one its masters gave.
    [[nodiscard]] int sortIndex() const;
    void SetSortIndex(int sortIndex) { m_SortIndex = sortIndex; }
    [[nodiscard]] PanelHideMask hideMask() const;
    [[nodiscard]] int maxSortingOrder() const;
    [[nodiscard]] bool customVisibleFlag() const { return m_CustomVisibleFlag; }
    void SetCustomVisibleFlag(bool visible);
    void SetStateDirty() { m_IsStateDirty = true; }
    void SetSortingOrderDirty();
    void SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder);
    // Shows (layer 5, raycasters by interactive, default place) or hides (layer 10, parked).
    void SetActive(bool visible, bool interactive);
    // Delivers the pending open call of the chosen master, then the waiting callbacks.
    void OpenPanel();

    // --- masters
    [[nodiscard]] int nextMaster() const { return m_NextMaster; }
    [[nodiscard]] int currentMaster() const { return m_CurrentMaster; }
    void AddMaster(int master, int sortIndexOffset, const EventParam& args);
    void RemoveMaster(int panelID);
    // The live master with the greatest sort index holds the panel (the latest among equals).
    void SelectNextMaster();
    [[nodiscard]] OpenParam* GetOpenInfo(int master) const;
    [[nodiscard]] int openInfoCount() const { return static_cast<int>(m_OpenInfoList.size()); }

    // --- open callbacks
    void AddOpenCallback(const OpenCallback& listener);
    void CallOpenCallbck();

    // --- loading and closing
    // Loads the template synchronously (a record that is not UnInit loads nothing).
    void LoadPanelResAsync();
    void OnPanelResLoadSuccess(const std::shared_ptr<const Engine::Template>& tmpl);
    // Closes the panel's pages, then destroys its object or hides it for the cache.
    void ClosePanel(bool destroy);

    // --- pages
    void LoadPageResAsync(int uiID, Engine::Transform* parent, bool singleton, const PageCallback& listener);
    void OnPageResLoadSuccess(int uiID, Engine::Transform* parent, const std::shared_ptr<const Engine::Template>& tmpl,
                              bool singleton, const PageCallback& listener);
    [[nodiscard]] AbstractPage* GetPage(int uiID) const;
    [[nodiscard]] PageWrap* FindPageWrap(int uiID) const;

    // --- pool contract
    void OnCacheReset() override;
    [[nodiscard]] bool cacheFlag() const override { return m_CacheFlag; }
    void SetCacheFlag(bool flag) override { m_CacheFlag = flag; }

private:
    friend class UIMgr;

    void EnsureResLoader();
    void RemoveOpenInfo(int master);
    void RemovePageWrap(int uiID);

    Engine::Ref<AbstractPanel> m_Panel;  // null until the template is loaded
    int m_PanelID = -1;
    int m_UIID = -1;
    int m_NextMaster = -1;               // panel id of the master holding the panel, or -1
    int m_CurrentMaster = -1;            // panel id of the master whose open call was delivered, or -1
    std::vector<std::unique_ptr<OpenParam>> m_OpenInfoList;  // one entry per master
    int m_SortIndex = -1;
    Engine::Vector3 m_DefaultPos;        // local position right after loading
    ePanelState m_PanelState = ePanelState::UnInit;
    bool m_CacheFlag = false;
    bool m_CustomVisibleFlag = true;
    bool m_IsStateDirty = false;         // the next visibility pass re-applies the state
    std::unique_ptr<ResLoader> m_ResLoader;  // pooled; template, pages and dynamic resources
    OpenCallback m_OpenListeners;        // waiting for the panel
    std::vector<std::unique_ptr<PageWrap>> m_PageWrapList;
    bool m_IsLoadAnswered = false;       // the template load reported back
    bool m_IsLeaving = false;            // handed back to the pool, waiting for the busy call to end
};

}  // namespace Halvern
