/*
 * Runs a page's lifecycle and gives it events, sprites and resources. Waking registers the page on
 * the UI manager's bus under the root panel's id, so that id has to be set first; view events
 * arriving there open, close or update the page and then go on to its view-event hooks. Global
 * listeners and loaded resources sit in a pooled helper and loader, made on first use. Closing
 * gives back the helper, destruction the loader.
 */
#include "framework/ui/AbstractPage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SpriteSet.h"
#include "framework/core/ComponentSingleton.h"
#include "framework/core/ERunner.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPool.h"
#include "framework/res/ResLoader.h"
#include "framework/ui/UIData.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/UIMgr.h"

namespace Halvern {

namespace {
// A parent chain longer than this comes from a broken template (a page that is its own
// ancestor); the walk stops there instead of running forever.
constexpr int kMaxParentDepth = 64;
}  // namespace

AbstractPage::AbstractPage() = default;

// The helper or loader can still be held here when OnDestroy returned early on quitting, or when a
// page registered listeners but never opened, since ClosePage then skips the clean-up.
AbstractPage::~AbstractPage() {
    if (m_GlobalResLoader) ResLoader::Recycle2Cache(std::move(m_GlobalResLoader));
    if (m_EventRegisterHelper) ObjectPool<EventRegisterHelper>::S().Recycle(std::move(m_EventRegisterHelper));
}

// --- identity

const AbstractPage* AbstractPage::RootPage() const {
    const AbstractPage* page = this;
    for (int depth = 0; depth < kMaxParentDepth; ++depth) {
        const AbstractPage* parent = page->m_ParentPage.Get();
        if (!parent) return page;
        page = parent;
    }
    return page;
}

int AbstractPage::GetParentPanelID() const { return RootPage()->m_PanelID; }

std::string AbstractPage::uiName() const {
    if (m_UIID < 0) return {};
    const UIData* data = UIDataTable::Get(m_UIID);
    return data ? data->shortName() : std::string();
}

// --- lifecycle

void AbstractPage::Awake() {
    if (m_HasInitUI) return;
    m_HasInitUI = true;
    const int panelID = GetParentPanelID();
    // A page that wakes while the id is still -1 is not registered later either, because
    // m_HasInitUI blocks a second pass.
    if (panelID > 0) {
        if (UIMgr* mgr = UIMgr::Find()) {
            mgr->uiEventSystem().Register(panelID, OnEvent(this, &AbstractPage::OnParentPanelEvent));
            // Kept because the parent chain may have changed by the time OnDestroy must unregister
            // under the same key.
            m_RegisteredPanelID = panelID;
        }
    }
    // Both hooks share one guard, so a failure in the base's part skips OnUIInit.
    RunGuarded([this] {
        OnBaseUIInit();
        OnUIInit();
    });
}

void AbstractPage::OnDestroy() {
    // While quitting the managers go down in any order: nothing is torn down by hand.
    if (ComponentSingleton::isApplicationQuit()) return;
    ClosePage();
    if (m_RegisteredPanelID > 0) {
        if (UIMgr* mgr = UIMgr::Find()) {
            mgr->uiEventSystem().UnRegister(m_RegisteredPanelID, OnEvent(this, &AbstractPage::OnParentPanelEvent));
        }
        m_RegisteredPanelID = -1;
    }
    OnBaseBeforDestroy();
    BeforDestroy();
    ReleaseAllGlobalRes();
    // Cleared last, because the steps above still ask for the root. Without its parent an attached
    // page would pass as a root page, and ClosePage would log a panel close for it.
    m_ParentPage = nullptr;
}

void AbstractPage::OpenPage() {
    if (m_HasOpen) return;
    // Set before the hooks, so an open request made from inside OnOpen returns at once.
    m_HasOpen = true;
    RunGuarded([this] {
        OnBaseOpen();
        OnOpen();
    });
    if (isRootPage()) {
        if (UIMgr* mgr = UIMgr::Find()) mgr->LogPanelOpen(uiName(), m_PanelEventLogType);
    }
}

void AbstractPage::ClosePage() {
    if (!m_HasOpen) return;
    m_HasOpen = false;
    // Dropped on each close, while OnUIInit runs only once; listeners needed again after a
    // reopening belong in OnOpen.
    UnRegisterAllEvent();
    RunGuarded([this] { OnClose(); });
    if (isRootPage()) {
        if (UIMgr* mgr = UIMgr::Find()) mgr->LogPanelClose(uiName(), m_PanelEventLogType);
    }
}

void AbstractPage::RunGuarded(const Run<>& hook) { ERunner::Run(hook); }

// --- view events

void AbstractPage::SendViewEvent(ViewEvent key, const EventParam& args) {
    UIMgr* mgr = UIMgr::Find();
    if (!mgr) return;
    // The arguments travel as one shared copy, so a hook receives a single value holding a pointer
    // to the list, not the arguments themselves. Sending a key with {5, 7} puts two values on the
    // bus, the key and the pointer, and OnViewEvent gets the second.
    const EventParam param{Engine::Value(key), Engine::Value(std::make_shared<const EventParam>(args))};
    mgr->uiEventSystem().Send(GetParentPanelID(), param);
}

void AbstractPage::OnParentPanelEvent(int key, const EventParam& args) {
    (void)key;
    if (args.empty()) return;
    ViewEvent e = ViewEvent::MIN;
    if (!args.front().TryGet(e)) return;
    // The lifecycle hooks go first and the same event then also reaches the view-event hooks, so
    // OnOpen has run before OnViewEvent sees OnPanelOpen. Action requests fall to default here and
    // are handled in OnBaseViewEvent.
    switch (e) {
        case ViewEvent::OnPanelOpen:
            OpenPage();
            break;
        case ViewEvent::OnPanelClose:
            ClosePage();
            break;
        case ViewEvent::OnParamUpdate:
            RunGuarded([this] { OnParamUpdate(); });
            break;
        case ViewEvent::OnSortingLayerUpdate:
            RunGuarded([this] { OnSortingLayerUpdate(); });
            break;
        default:
            break;
    }
    const EventParam rest(args.begin() + 1, args.end());
    RunGuarded([this, e, &rest] {
        OnBaseViewEvent(e, rest);
        OnViewEvent(e, rest);
    });
}

// --- global bus listeners

EventRegisterHelper& AbstractPage::EnsureEventRegisterHelper() {
    if (!m_EventRegisterHelper) {
        m_EventRegisterHelper = ObjectPool<EventRegisterHelper>::S().Allocate();
        if (!m_EventRegisterHelper) m_EventRegisterHelper = std::make_unique<EventRegisterHelper>();
        m_EventRegisterHelper->SetEventSystem(&EventSystem::S());
    }
    return *m_EventRegisterHelper;
}

void AbstractPage::UnRegisterAllEvent() {
    if (m_EventRegisterHelper) ObjectPool<EventRegisterHelper>::S().Recycle(std::move(m_EventRegisterHelper));
}

// --- panels and pages of the root panel

void AbstractPage::OpenDependPanelByID(int uiID, int sortIndexOffset, const EventParam& args) {
    // Filed under the root panel's id, so a panel opened by a nested page depends on the whole
    // panel, not on that page.
    if (UIMgr* mgr = UIMgr::S()) mgr->OpenDependPanel(GetParentPanelID(), uiID, nullptr, sortIndexOffset, args);
}

void AbstractPage::CloseDependPanelByID(int uiID) {
    if (UIMgr* mgr = UIMgr::S()) mgr->CloseDependPanel(GetParentPanelID(), uiID);
}

void AbstractPage::AttachPageByID(int uiID, Engine::Transform* parent, const PageCallback& listener, bool singleton) {
    if (UIMgr* mgr = UIMgr::S()) mgr->AttachPage(GetParentPanelID(), uiID, parent, listener, singleton);
}

AbstractPage* AbstractPage::GetPageByID(int uiID) const {
    UIMgr* mgr = UIMgr::Find();
    return mgr ? mgr->FindPanelPage(GetParentPanelID(), uiID) : nullptr;
}

// --- resources

std::shared_ptr<const Engine::Asset> AbstractPage::LoadPageRes(const std::string& resName) {
    if (!m_GlobalResLoader) m_GlobalResLoader = ResLoader::Allocate("AbstractPage");
    return m_GlobalResLoader->LoadSync(resName);
}

void AbstractPage::ReleasePageRes(const std::string& resName) {
    if (m_GlobalResLoader) m_GlobalResLoader->ReleaseRes(resName);
}

void AbstractPage::ReleaseAllGlobalRes() {
    if (m_GlobalResLoader) ResLoader::Recycle2Cache(std::move(m_GlobalResLoader));
}

// --- sprites

Engine::Sprite AbstractPage::FindSprite(std::string_view spriteName, bool global) {
    // "atlas/name" looks in the set of that atlas; a bare name in every set.
    std::string_view atlas;
    std::string_view bare = spriteName;
    // Split at the last slash: ui/icons/coin gives the atlas ui/icons and the name coin.
    if (const std::size_t slash = spriteName.rfind('/'); slash != std::string_view::npos) {
        atlas = spriteName.substr(0, slash);
        bare = spriteName.substr(slash + 1);
    }
    for (const auto& set : m_SpritesData) {
        if (!set || (!atlas.empty() && set->GetAtlasName() != atlas)) continue;
        if (const Engine::Sprite* sprite = set->Find(bare)) return *sprite;
    }
    // The parent gets the same global flag, so with a named atlas the topmost page tries the load
    // first; when it finds the sprite there, that page's loader holds the atlas.
    if (AbstractPage* parent = m_ParentPage.Get()) {
        Engine::Sprite fromParent = parent->FindSprite(spriteName, global);
        if (fromParent.IsValid()) return fromParent;
    }
    if (global && !atlas.empty()) {
        // The atlas is held by this page's loader, so the sprite stays loaded with the page.
        const auto set = std::dynamic_pointer_cast<const Engine::SpriteSet>(
            LoadPageRes(Engine::SpriteSet::AtlasResourceName(atlas)));
        if (set) {
            if (const Engine::Sprite* sprite = set->Find(bare)) return *sprite;
        }
    }
    Log::w("Not Find Sprite:{0}", spriteName);
    return {};
}

Engine::Sprite AbstractPage::FindSpriteFromParent(std::string_view spriteName, bool global) {
    AbstractPage* parent = m_ParentPage.Get();
    return parent ? parent->FindSprite(spriteName, global) : Engine::Sprite{};
}

void AbstractPage::RegisterComponent(Engine::ComponentRegistry& registry) {
    // Only these three are registered as fields; ids, flags and pooled objects are set at run
    // time.
    registry.Add<AbstractPage>()
        .Field("m_ParentPage", &AbstractPage::m_ParentPage)
        .Field("m_SpritesData", &AbstractPage::m_SpritesData)
        .Field("m_PanelEventLogType", &AbstractPage::m_PanelEventLogType);
}

}  // namespace Halvern
