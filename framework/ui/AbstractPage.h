#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "framework/core/EventRegisterHelper.h"
#include "framework/core/EventSystem.h"
#include "framework/core/IntKey.h"
#include "framework/core/OnEvent.h"
#include "framework/core/Run.h"
#include "framework/core/ViewEvent.h"
#include "framework/ui/AbstractUIElement.h"
#include "framework/ui/PanelEventLogType.h"

namespace Engine {
class Asset;
class ComponentRegistry;
class SpriteSet;
class Transform;
}  // namespace Engine

namespace Halvern {

class ResLoader;

// A sub-view of a panel (and the base of every panel): placed in a panel's template or
// attached at run time, it shares its root panel's id, so view events sent on the UI
// manager's bus under that id reach the panel and all its pages. Hooks run in a fixed
// order (OnUIInit once when the object first wakes; OnOpen / OnClose as the root panel
// opens and closes; OnParamUpdate after each open call), guarded so that a failing hook
// is logged and the sequence goes on. Owned by its scene object; main thread only.
class AbstractPage : public AbstractUIElement {
public:
    using PageCallback = Run<AbstractPage*>;

    AbstractPage();
    ~AbstractPage() override;

    // --- identity
    [[nodiscard]] int uiID() const { return m_UIID; }
    void SetUIID(int uiID) { m_UIID = uiID; }
    [[nodiscard]] AbstractPage* parentPage() const { return m_ParentPage.Get(); }
    void SetParentPage(AbstractPage* parent) { m_ParentPage = parent; }
    [[nodiscard]] bool hasOpen() const { return m_HasOpen; }
    [[nodiscard]] bool hasInitUI() const { return m_HasInitUI; }
    // The panel id of the root of the parent chain (-1 while unbound).
    [[nodiscard]] int panelID() const { return GetParentPanelID(); }
    // Stores this object's own panel id.
    void SetPanelID(int panelID) { m_PanelID = panelID; }
    [[nodiscard]] int GetParentPanelID() const;
    // A page with no parent page is the root of its chain (a top-level panel).
    [[nodiscard]] bool isRootPage() const { return !m_ParentPage; }
    // The short name of the registry record of uiID, or "" when there is none.
    [[nodiscard]] std::string uiName() const;
    [[nodiscard]] PanelEventLogType panelEventLogType() const { return m_PanelEventLogType; }
    void SetPanelEventLogType(PanelEventLogType type) { m_PanelEventLogType = type; }

    // --- sprites: this page's sets, then the parents', then (global) the atlas itself;
    // an invalid sprite and a warning when nothing has it
    [[nodiscard]] Engine::Sprite FindSprite(std::string_view spriteName, bool global);
    [[nodiscard]] Engine::Sprite FindSpriteFromParent(std::string_view spriteName, bool global);
    void SetSpritesData(std::vector<std::shared_ptr<const Engine::SpriteSet>> sets) { m_SpritesData = std::move(sets); }

    // --- resources held by the page's own loader
    std::shared_ptr<const Engine::Asset> LoadPageRes(const std::string& resName);
    void ReleasePageRes(const std::string& resName);
    void ReleaseAllGlobalRes();

    // --- global bus listeners, all dropped when the page closes
    template <IntKey K>
    void RegisterEvent(K key, const OnEvent& callback) {
        EnsureEventRegisterHelper().Register(key, callback);
    }
    void UnRegisterAllEvent();
    template <IntKey K>
    void SendEvent(K key, const EventParam& args = EventSystem::EmptyParam()) {
        EventSystem::S().Send(key, args);
    }

    // --- the root panel's view-event channel
    // Sends {key, args} on the UI manager's bus under the root panel id.
    void SendViewEvent(ViewEvent key, const EventParam& args = {});
    void CloseSelfPanel() { SendViewEvent(ViewEvent::Action_ClosePanel); }
    void HideSelfPanel() { SendViewEvent(ViewEvent::Action_HidePanel); }
    void ShowSelfPanel() { SendViewEvent(ViewEvent::Action_ShowPanel); }

    // --- panels and pages held by the root panel
    template <IntKey T>
    void OpenDependPanel(T uiID, int sortIndexOffset, const EventParam& args = {}) {
        OpenDependPanelByID(ToIntKey(uiID), sortIndexOffset, args);
    }
    template <IntKey T>
    void OpenDependPanel(T uiID, const EventParam& args = {}) {
        OpenDependPanelByID(ToIntKey(uiID), 1, args);
    }
    template <IntKey T>
    void CloseDependPanel(T uiID) {
        CloseDependPanelByID(ToIntKey(uiID));
    }
    template <IntKey T>
    void AttachPage(T uiID, Engine::Transform* parent, const PageCallback& listener, bool singleton) {
        AttachPageByID(ToIntKey(uiID), parent, listener, singleton);
    }
    // The root panel's single-instance page of that id, or nullptr.
    template <IntKey T>
    [[nodiscard]] AbstractPage* GetPage(T uiID) const {
        return GetPageByID(ToIntKey(uiID));
    }

    // --- opening and closing (view events, the UI manager, destruction); idempotent
    void OpenPage();
    void ClosePage();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    // --- hooks (empty by default; overrides need not call the base)
    virtual void BeforDestroy() {}
    virtual void OnUIInit() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnSortingLayerUpdate() {}
    virtual void OnParamUpdate() {}
    virtual void OnViewEvent(ViewEvent e, const EventParam& args) {
        (void)e;
        (void)args;
    }

    // --- the bases' own work at those moments, run just before the hook of the same name,
    // so a class overriding a hook cannot drop it (overridden by the framework's bases only)
    virtual void OnBaseUIInit() {}
    virtual void OnBaseOpen() {}
    virtual void OnBaseViewEvent(ViewEvent e, const EventParam& args) {
        (void)e;
        (void)args;
    }
    virtual void OnBaseBeforDestroy() {}

    // Runs a hook inside the guard: a failure is logged and the caller goes on.
    static void RunGuarded(const Run<>& hook);

    // Panels keep these for the lifecycle; pages never override them further.
    void Awake() final;
    void OnDestroy() final;

private:
    friend class AbstractPanel;

    void OnParentPanelEvent(int key, const EventParam& args);
    EventRegisterHelper& EnsureEventRegisterHelper();
    void OpenDependPanelByID(int uiID, int sortIndexOffset, const EventParam& args);
    void CloseDependPanelByID(int uiID);
    void AttachPageByID(int uiID, Engine::Transform* parent, const PageCallback& listener, bool singleton);
    [[nodiscard]] AbstractPage* GetPageByID(int uiID) const;
    [[nodiscard]] const AbstractPage* RootPage() const;

    Engine::Ref<AbstractPage> m_ParentPage;  // null for a top-level panel, the root of its chain
    std::vector<std::shared_ptr<const Engine::SpriteSet>> m_SpritesData;  // searched by FindSprite
    PanelEventLogType m_PanelEventLogType = PanelEventLogType::None;
    int m_PanelID = -1;                      // the live-panel id, -1 until bound
    std::unique_ptr<EventRegisterHelper> m_EventRegisterHelper;  // pooled; made by the first RegisterEvent
    bool m_HasInitUI = false;
    bool m_HasOpen = false;
    std::unique_ptr<ResLoader> m_GlobalResLoader;  // pooled; made by the first LoadPageRes
    int m_UIID = -1;
    int m_RegisteredPanelID = -1;            // the bus key OnParentPanelEvent is registered under
};

}  // namespace Halvern
