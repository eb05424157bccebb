/*
 * Builds the ad system from configuration and tables, and shows, hides and preloads ads by
 * placement id. Adapters are registered in Init; the interfaces, their handlers and the placements
 * are built once, when Init, InitAllAdData and MarkTablesRead have all been called, in whatever
 * order. A show resolves the placement id to its row, the row's interface name to an interface,
 * and leaves the choice of the unit to that interface. ShowAdByPlacement also files a listener
 * object that gathers the events of the show and hands the outcome to the caller when the ad
 * closes.
 */
#include "services/ads/AdsMgr.h"

#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "engine/platform/Preferences.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "framework/data/TDRemoteConfigTable.h"
#include "framework/ui/UIMgr.h"
#include "services/ads/AdBannerInterface.h"
#include "services/ads/AdFullScreenInterface.h"
#include "services/ads/AdHandler.h"
#include "services/ads/AdMixAdInterface.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/IAdAdapter.h"
#include "services/ads/IAdInterfaceEventListener.h"
#include "services/ads/TDAdConfigTable.h"
#include "services/ads/TDAdPlacementTable.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/config/ISDKAdapter.h"
#include "services/config/SDKConfig.h"
#include "services/standins/TaurusXAds.h"
#include "engine/platform/Screen.h"

#include <algorithm>

namespace Halvern {

namespace {
constexpr int kAdTestPanelId = 200001;  // SDKUI::AdTestPanel
}

// One show asked through ShowAdByPlacement: the interface's listener until the ad closes.
class AdsMgr::PlacementShow : public IAdInterfaceEventListener {
public:
    // Holds references to the manager and the interface, so it must not outlive either; the
    // manager owns it through m_PlacementShows.
    PlacementShow(AdsMgr& owner, AdInterface& adInterface, std::string placementId, ShowResult onResult)
        : m_Owner(owner), m_Interface(adInterface), m_PlacementId(std::move(placementId)), m_OnResult(std::move(onResult)) {}

    [[nodiscard]] AdInterface& adInterface() const { return m_Interface; }
    void OnAdLoadEvent() override {}
    void OnAdLoadFailedEvent() override {}
    // Reward and click are just noted here; the caller hears of them together, in the outcome
    // given at close.
    void OnAdRewardEvent() override { m_Outcome.isRewarded = true; }
    void OnAdClickEvent() override { m_Outcome.isClicked = true; }
    void OnOffwallCloseEvent(const std::string& /*rewardId*/, double /*amount*/) override {}
    void OnAdCloseEvent() override {
        m_Outcome.isShown = true;
        m_Outcome.rewardId = m_Interface.rewardID();
        // The interface lets go of this listener before the object is destroyed, or it would keep
        // a dangling pointer.
        m_Interface.SetAdEventListener(nullptr);
        // Callback and outcome move to locals because the next call destroys this object and its
        // members. The callback runs last, when the show is already off the books, so it may ask
        // for another show itself.
        const ShowResult onResult = std::move(m_OnResult);
        const AdShowOutcome outcome = m_Outcome;
        m_Owner.OnPlacementShowEnded(this);  // this object is gone from here on
        if (onResult) onResult(outcome);
    }
    [[nodiscard]] std::string adPlacementID() const override { return m_PlacementId; }
    // Lets ShowAdByPlacement keep the callback of a refused show past the end of this object.
    ShowResult TakeResult() { return std::move(m_OnResult); }

private:
    AdsMgr& m_Owner;
    AdInterface& m_Interface;
    std::string m_PlacementId;
    ShowResult m_OnResult;
    AdShowOutcome m_Outcome;
};

AdsMgr::AdsMgr() = default;

// Defined here, where PlacementShow is a complete type, as destroying the owned shows requires.
AdsMgr::~AdsMgr() = default;

std::map<std::string, AdsMgr::AdapterCreator>& AdsMgr::Creators() {
    // A function-local static is made on first use, so a creator can be registered even while
    // other static objects are still being set up.
    static std::map<std::string, AdapterCreator> s_Creators;
    return s_Creators;
}

void AdsMgr::RegisterAdapterCreator(const std::string& className, AdapterCreator creator) {
    // Registering a class name again replaces its earlier creator. Adapters are made in Init, so a
    // creator registered after that has no effect on them.
    Creators()[className] = std::move(creator);
}

void AdsMgr::UnregisterAdapterCreator(const std::string& className) { Creators().erase(className); }

// --- set-up

void AdsMgr::Init() {
    // Later calls do nothing, so the adapters are registered once. They have to be in place before
    // TryBuildAdData, which makes handlers through them.
    if (m_IsInit) return;
    m_IsInit = true;
    m_IsNoAds = Engine::Preferences::GetInt(KEY_NO_ADS, 0) > 0;
    InitSupportedAdapter(SDKConfig::S());
    Log::i("Init[AdsMgr]");
    TryBuildAdData();
}

void AdsMgr::InitAllAdData() {
    // Only records the wish; the build happens now or in whichever of Init and MarkTablesRead
    // completes the conditions.
    m_IsDataRequested = true;
    TryBuildAdData();
}

void AdsMgr::MarkTablesRead() {
    m_IsTablesRead = true;
    TryBuildAdData();
}

void AdsMgr::TryBuildAdData() {
    // Called from each of the three set-up steps. The build runs in the call that completes the
    // set, and this test keeps it from running twice.
    if (m_IsDataInit || !m_IsDataRequested) return;
    // Either caller may come first: the game's start process before the permission answer
    // registered the adapter, the SDK start-up before the tables were read.
    if (!m_IsInit || !m_IsTablesRead) {
        Log::i("AdsMgr: ad data wait for {0}", !m_IsInit ? "the ad adapter" : "the tables");
        return;
    }
    m_IsDataInit = true;
    // The order matters: the limits are set before interfaces exist to use them, the adapters get
    // their data before they are asked for handlers, and the placements come last because they
    // check their interface names against the finished interface map.
    InitRemoteConfig();
    InitAdapterData();
    InitAdInterfaceMap();
    InitAdPlacementMap();
    (void)EventSystem::S().Register(EngineEventID::OnApplicationFocusChange, OnEvent(this, &AdsMgr::OnFocusChange));
    // A preload asked for before the data existed is carried out now. The flag is cleared first,
    // and m_IsDataInit is already set, so PreloadAllAd goes through to the interfaces.
    if (m_IsPreloadPending) {
        m_IsPreloadPending = false;
        PreloadAllAd();
    }
}

void AdsMgr::ReInitAllAdData() {
    // The interface and placement maps are not rebuilt, so pointers to their objects stay valid;
    // the limits are read again and each interface is told to make its handler list anew.
    InitRemoteConfig();
    for (auto& [name, adInterface] : m_AdInterfaceMap) adInterface->InitAdHandlerList();
}

void AdsMgr::InitSupportedAdapter(const SDKConfig* sdkConfig) {
    m_PlatformCount = 0;
    m_AdAdapterMap.clear();
    if (!sdkConfig) return;  // the configuration's own error line said why
    if (!sdkConfig->adsConfig.isEnable) {
        Log::w("Ads System Is Not Enable.");
        return;
    }
    (void)RegisterAdapter(*sdkConfig, sdkConfig->adsConfig.taurusXAdAdsConfig);
    InitAfPlatformName();
}

bool AdsMgr::RegisterAdapter(const SDKConfig& sdkConfig, const SDKAdapterConfig& adapterConfig) {
    // The result tells whether an adapter could be made. The adapter map tells which ones are in
    // use, as it takes just those whose InitWithConfig succeeded.
    if (!adapterConfig.isEnable) return false;
    const std::string className = adapterConfig.adapterClassName();
    const auto it = Creators().find(className);
    if (it == Creators().end() || !it->second) {
        Log::w("Not Support Ads:{0}", className);
        return false;
    }
    std::unique_ptr<ISDKAdapter> made = it->second();
    // Creators hand out the general SDK adapter type; one that is not also an ad adapter is
    // destroyed on return.
    auto* adapter = dynamic_cast<IAdAdapter*>(made.get());
    if (!adapter) {
        Log::e("AdAdapter Create Failed:{0}", className);
        return false;
    }
    if (made->InitWithConfig(sdkConfig, adapterConfig)) {
        // The map borrows the pointer and m_Adapters owns the object. Moving the unique_ptr below
        // does not move the object, so the pointer stays good.
        m_AdAdapterMap[adapter->adPlatform()] = adapter;
        // Indexes follow the order of success, from 0 with no gaps, as a failed adapter uses none
        // up.
        adapter->SetPlatformIndex(m_PlatformCount++);
        Log::i("Success Register AdAdapter:{0}", adapter->adPlatform());
        m_Adapters.push_back(std::move(made));
    } else {
        Log::w("Failed Register AdAdapter:{0}", adapter->adPlatform());
    }
    return true;
}

void AdsMgr::InitAfPlatformName() {
    m_AfPlatformName.clear();
    for (const auto& [platform, adapter] : m_AdAdapterMap) {
        // Lower-cased first because the replacements compare lower-case names. A platform without
        // a replacement keeps its lower-case form, and the map key stays the platform's own
        // spelling.
        std::string name = Engine::ToLower(platform);
        if (name == "facebook") name = "fb";
        if (name == "orvane") name = "quenmar";
        m_AfPlatformName[platform] = name;
    }
}

void AdsMgr::InitRemoteConfig() {
    // These limits are static members shared by the ad interfaces. A missing remote value reads as
    // 0 and leaves the present limit alone. Counts are taken from 1 up, while the load offset and
    // the two waits must be above 1: an offset of 1.0 is ignored and 1.5 is taken.
    if (const int v = TDRemoteConfigTable::QueryInt("ad_max_loading_count", 0); v > 0) AdInterface::MAX_LOADING_AD_COUNT = v;
    if (const int v = TDRemoteConfigTable::QueryInt("ad_max_loaded_count", 0); v > 0) AdInterface::MAX_LOADED_AD_COUNT = v;
    if (const float v = TDRemoteConfigTable::QueryFloat("ad_fullscreen_load_offset", 0.f); v > 1.f) {
        AdInterface::FULLSCREEN_AD_LOAD_OFFSET = v;
    }
    if (const int v = TDRemoteConfigTable::QueryInt("ad_failed_wait_duration", 0); v > 1) AdInterface::AD_FAILED_WAIT_DURATION = v;
    if (const int v = TDRemoteConfigTable::QueryInt("ad_failed_wait_add_offset", 0); v > 1) AdInterface::AD_FAILED_ADD_OFFSET = v;
}

void AdsMgr::InitAdapterData() {
    for (const auto& [platform, adapter] : m_AdAdapterMap) adapter->InitWithData();
}

void AdsMgr::InitAdInterfaceMap() {
    // Interfaces go before the handlers, which they only borrow.
    m_AdInterfaceMap.clear();
    m_AdHandlerMap.clear();
    for (const TDAdConfig& row : TDAdConfigTable::dataList()) {
        const std::string name(row.adInterface());
        // Several rows may name the same interface, one for each ad unit. The first row makes it
        // and decides its type; the later ones are skipped here.
        if (m_AdInterfaceMap.contains(name)) continue;
        std::unique_ptr<AdInterface> made;
        switch (row.adType()) {
            case AdType::Banner: made = std::make_unique<AdBannerInterface>(); break;
            case AdType::Interstitial:
            case AdType::RewardedVideo:
            case AdType::AppWall: made = std::make_unique<AdFullScreenInterface>(); break;
            case AdType::SplashAD: made = std::make_unique<AdInterface>(); break;
            case AdType::MixView:
            case AdType::MixFullScreen: made = std::make_unique<AdMixAdInterface>(); break;
            // Types without an interface class, native ads among them, leave made empty; they are
            // reported below and the row is passed over.
            default: break;
        }
        if (!made) {
            if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEventWithAppsflyer("InterfaceInitFailed", Engine::Value(std::to_string(row.adType())));
            continue;
        }
        // Filed first: the interface's handlers are made while it builds itself.
        AdInterface& adInterface = *made;
        m_AdInterfaceMap.emplace(name, std::move(made));
        // Goes through the reference because made was emptied by the move into the map.
        adInterface.InitAdInterface(name, row.adType());
    }
}

AdHandler* AdsMgr::CreateAdHandler(const TDAdConfig& row) {
    // Null tells the caller that the row gives no new handler: it has no unit id, its eCPM is
    // below -99999, its key is already filed or its platform has no adapter.
    if (row.unitIDAndroid().empty() || row.ecpm() < -99999) return nullptr;
    // The key joins platform, type, unit and interface, so "p", 1, "u" and "main" give
    // "p_1_u_main". The same unit under another interface therefore gets a handler of its own.
    const std::string key = Engine::Format("{0}_{1}_{2}_{3}", row.adPlatform(), row.adType(), row.unitIDAndroid(), row.adInterface());
    if (m_AdHandlerMap.contains(key)) return nullptr;
    IAdAdapter* adapter = GetAdAdapter(row.adPlatform());
    if (!adapter) {
        Log::e("Not Find AdAdapter For Ad:{0}", row.id());
        return nullptr;
    }
    std::unique_ptr<AdHandler> handler;
    switch (row.adType()) {
        case AdType::Banner: handler = adapter->CreateBannerHandler(); break;
        case AdType::Interstitial: handler = adapter->CreateInterstitialHandler(); break;
        case AdType::RewardedVideo: handler = adapter->CreateRewardVideoHandler(); break;
        case AdType::NativeAD: handler = adapter->CreateNativeAdHandler(); break;
        case AdType::SplashAD: handler = adapter->CreateSplashAdHandler(); break;
        case AdType::AppWall: handler = adapter->CreateAppWallHandler(); break;
        case AdType::MixView: handler = adapter->CreateMixViewHandler(); break;
        case AdType::MixFullScreen: handler = adapter->CreateMixFullScreenHandler(); break;
        default: break;
    }
    if (handler) {
        handler->SetAdConfig(&row);
        handler->BindAdapter(adapter);
    }
    // The bare pointer is taken before ownership moves into the map; the caller borrows it.
    AdHandler* made = handler.get();
    // A null handler is filed too, so the same key is not tried again. Code that walks this map
    // has to expect null entries.
    m_AdHandlerMap.emplace(key, std::move(handler));
    Log::i("AD-Init Handle:{0}", row.id());
    return made;
}

void AdsMgr::InitAdPlacementMap() {
    m_AdPlacementMap.clear();
    for (const TDAdPlacement& row : TDAdPlacementTable::dataList()) {
        // The placement keeps the address of the row, so the loop must bind the table's own row by
        // reference and not a copy.
        auto placement = std::make_unique<AdPlacement>(&row);
        placement->CheckAdInterfaceValid();
        // With a repeated id the last row wins, in contrast to the interfaces, where the first one
        // does.
        m_AdPlacementMap[std::string(row.id())] = std::move(placement);
    }
}

// --- queries

AdInterface* AdsMgr::GetAdInterface(const std::string& name) const {
    const auto it = m_AdInterfaceMap.find(name);
    return it == m_AdInterfaceMap.end() ? nullptr : it->second.get();
}

AdPlacement* AdsMgr::GetAdPlacement(const std::string& placementId) const {
    const auto it = m_AdPlacementMap.find(placementId);
    return it == m_AdPlacementMap.end() ? nullptr : it->second.get();
}

AdInterface* AdsMgr::GetAdInterfaceByPlacementID(const std::string& placementId, int index) const {
    const AdPlacement* placement = GetAdPlacement(placementId);
    if (!placement) {
        Log::e("Not Find Placement:{0}", placementId);
        return nullptr;
    }
    // A placement without a first interface is refused whatever the index, even when it names a
    // second one.
    if (placement->data()->adInterface0().empty()) {
        Log::e("Invalid AdInterface For Ad:{0}", placementId);
        return nullptr;
    }
    // Any index other than 0 means the second interface. An empty second name is no error, but it
    // is logged as a warning and gives null.
    const std::string_view name = index == 0 ? placement->data()->adInterface0() : placement->data()->adInterface1();
    AdInterface* adInterface = name.empty() ? nullptr : GetAdInterface(std::string(name));
    if (!adInterface) Log::w("Not Find AdInterface For Ad:{0}", placementId);
    return adInterface;
}

IAdAdapter* AdsMgr::GetAdAdapter(const std::string& platform) const {
    const auto it = m_AdAdapterMap.find(platform);
    return it == m_AdAdapterMap.end() ? nullptr : it->second;
}

std::string AdsMgr::GetAfPlatformName(const std::string& platform) const {
    const auto it = m_AfPlatformName.find(platform);
    return it == m_AfPlatformName.end() ? std::string() : it->second;
}

INativeAdHandler* AdsMgr::GetNativeAdHandler(const std::string& /*name*/) const { return nullptr; }

void AdsMgr::SetIsNoAdsMode(bool isNoAds) {
    // Setting the present value again neither writes the preference nor sends the event.
    if (isNoAds == m_IsNoAds) return;
    // The flag changes before the ads are hidden and the event is sent, so a listener that asks
    // for a banner in response is judged by the new mode. Turning the mode off shows nothing again
    // from here.
    m_IsNoAds = isNoAds;
    Engine::Preferences::SetInt(KEY_NO_ADS, isNoAds ? 1 : 0);
    if (isNoAds) HideAllAd();
    EventSystem::S().Send(SDKEventID::OnNoAdModeChange);
}

// --- showing and hiding

void AdsMgr::ShowBannerAd(const std::string& placementId, AdSize size, AdPosition position, int x, int y, bool force) {
    // No-ads mode blocks the banner unless the caller forces it.
    if (m_IsNoAds && !force) return;
    AdInterface* adInterface = GetAdInterfaceByPlacementID(placementId, 0);
    if (!adInterface) return;
    // Size, position and offset are set before ShowAd so that they already hold for this show.
    adInterface->SetAdSize(size);
    adInterface->SetAdPosition(position);
    adInterface->SetAdCustomGrid({x, y});
    (void)adInterface->ShowAd(std::string());
}

void AdsMgr::SetBannerPosition(const std::string& placementId, AdPosition position, int x, int y) {
    AdInterface* adInterface = GetAdInterfaceByPlacementID(placementId, 0);
    if (!adInterface) return;
    adInterface->SetAdPosition(position);
    adInterface->SetAdCustomGrid({x, y});
    // No show follows the setters here, as it does in ShowBannerAd, so the new place is passed on
    // by this call.
    adInterface->SyncAdPosition();
}

void AdsMgr::HideBannerAd(const std::string& placementId) {
    if (AdInterface* adInterface = GetAdInterfaceByPlacementID(placementId, 0)) adInterface->HideAd();
}

void AdsMgr::HideAdById(const std::string& placementId) { HideBannerAd(placementId); }

void AdsMgr::HideAllAd() {
    for (auto& [name, adInterface] : m_AdInterfaceMap) adInterface->HideAd();
}

void AdsMgr::ShowMixFullscreenAd(const std::string& placementId, bool force) {
    if (m_IsNoAds && !force) return;
    if (AdPlacement* placement = GetAdPlacement(placementId)) {
        if (!placement->IsTimeShowAble()) return;
        placement->RecordShowTime();
    }
    AdInterface* adInterface = GetAdInterfaceByPlacementID(placementId, 0);
    // The cast also covers a missing interface, since casting null gives null. An interface of
    // another kind is left alone even if the placement names it.
    if (dynamic_cast<AdMixAdInterface*>(adInterface)) (void)adInterface->ShowAd(std::string());
}

void AdsMgr::ShowTestView() {
    if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(kAdTestPanelId);
}

void AdsMgr::ShowSpalshAD(const std::string& /*placementId*/) {
    const SDKConfig* config = SDKConfig::S();
    TaurusX::TaurusXAds::Init(config ? config->adsConfig.taurusXAdAdsConfig.appIDAndroid : std::string());
    // The splash goes straight to the SDK under a fixed unit name; placement rows, pacing and the
    // interface map play no part in it.
    const std::string unitId = TaurusX::TaurusXConfigUtil::GetAdUnitId("splash");
    if (unitId.empty()) return;
    const Engine::ScreenOrientation orientation = Engine::Screen::GetOrientation();
    // Both landscape directions count as landscape and any other orientation as portrait.
    const bool isLandscape =
        orientation == Engine::ScreenOrientation::kLandscapeLeft || orientation == Engine::ScreenOrientation::kLandscapeRight;
    TaurusX::SplashAd(unitId).Show(isLandscape ? TaurusX::SplashOrientation::Landscape : TaurusX::SplashOrientation::Portrait);
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEvent("ShowSplashAD", {});
}

bool AdsMgr::IsPlacementReady(const std::string& placementId) const {
    const AdPlacement* placement = GetAdPlacement(placementId);
    // The tests run in this order because the later ones use the placement. No-ads mode is not
    // among them, so a ready placement can show in that mode too.
    if (!placement || !placement->data()->isEnable() || !placement->IsTimeShowAble()) return false;
    const AdInterface* adInterface = GetAdInterfaceByPlacementID(placementId, 0);
    return adInterface && !adInterface->isShowing() && adInterface->isAdReady();
}

void AdsMgr::ShowAdByPlacement(const std::string& placementId, ShowResult onResult) {
    AdPlacement* placement = GetAdPlacement(placementId);
    // A ready placement implies that the row exists, which is why placement is used below without
    // a further test.
    AdInterface* adInterface = IsPlacementReady(placementId) ? GetAdInterfaceByPlacementID(placementId, 0) : nullptr;
    if (!adInterface) {
        // The caller gets an answer even when nothing can show: an outcome with its default
        // values, given before this call returns.
        if (onResult) onResult(AdShowOutcome{});
        return;
    }
    auto show = std::make_unique<PlacementShow>(*this, *adInterface, placementId, std::move(onResult));
    PlacementShow& listener = *show;
    m_PlacementShows.push_back(std::move(show));
    // Set before ShowAd so that events raised during the call reach the listener. The listener is
    // already owned by m_PlacementShows, and its address stays the same when that vector grows.
    adInterface->SetAdEventListener(&listener);
    if (adInterface->ShowAd(placementId)) {
        // The pacing starts with a show that was accepted; a refused one costs the placement no
        // waiting time.
        placement->RecordShowTime();
        return;
    }
    adInterface->SetAdEventListener(nullptr);
    // The callback is taken out before the listener is destroyed and called after the clean-up, so
    // it finds no trace of the refused show and may start another.
    ShowResult refused = listener.TakeResult();
    OnPlacementShowEnded(&listener);
    Log::w("AdsMgr: the ad of placement {0} did not show", placementId);
    if (refused) refused(AdShowOutcome{});
}

void AdsMgr::OnPlacementShowEnded(const PlacementShow* show) {
    // Erasing destroys the listener. PlacementShow calls this from its own member function and
    // must not touch its members afterwards.
    std::erase_if(m_PlacementShows, [show](const std::unique_ptr<PlacementShow>& s) { return s.get() == show; });
}

// --- preloading

void AdsMgr::PreloadAllAd() {
    if (!m_IsDataInit) {
        // Before the build there are no interfaces to load, so the request is remembered. Several
        // early calls still lead to one preload.
        m_IsPreloadPending = true;
        return;
    }
    for (auto& [name, adInterface] : m_AdInterfaceMap) {
        switch (adInterface->adType()) {
            case AdType::Interstitial:
            case AdType::RewardedVideo:
            case AdType::AppWall:
            case AdType::MixView:
            case AdType::MixFullScreen: adInterface->PreLoadAd(); break;
            // Banners and splash ads are not loaded ahead.
            default: break;
        }
    }
}

void AdsMgr::PreloadAdByType(int adType) {
    // Works on the interfaces that exist at the time of the call; unlike PreloadAllAd, it does not
    // remember an early request.
    for (auto& [name, adInterface] : m_AdInterfaceMap) {
        if (adInterface->adType() == adType) adInterface->PreLoadAd();
    }
}

void AdsMgr::OnFocusChange(int /*key*/, const EventParam& param) {
    bool hasFocus = false;
    // An event without a boolean first parameter is ignored, and so is a loss of focus; the
    // interfaces hear of a return to the foreground alone.
    if (param.empty() || !param[0].TryGet(hasFocus) || !hasFocus) return;
    for (auto& [name, adInterface] : m_AdInterfaceMap) adInterface->OnApplicationFocus(true);
}

}  // namespace Halvern
