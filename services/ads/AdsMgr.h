#pragma once

#include "framework/core/OnEvent.h"
#include "framework/core/ServiceHooks.h"
#include "framework/core/TSingleton.h"
#include "services/ads/AdDefine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Halvern {

class AdHandler;
class INativeAdHandler;
class AdInterface;
class AdPlacement;
class IAdAdapter;
class ISDKAdapter;
class SDKAdapterConfig;
class SDKConfig;
class TDAdConfig;

// The ads' entry: registers the ad adapter the SDK configuration names, builds one interface
// per "ad_config" interface name with its units' handlers and one placement per
// "ad_placement" row, applies the remote limits, keeps the no-ads switch, and shows, hides
// and preloads by placement. The data are built once both the adapter registration (Init)
// and the table read have happened, whichever comes last; a request made earlier (and a
// preload asked meanwhile) is remembered. Owns adapters, interfaces, handlers and
// placements for the run. Main thread.
class AdsMgr : public TSingleton<AdsMgr> {
public:
    static constexpr std::string_view KEY_NO_ADS = "key_noads";
    using AdapterCreator = std::function<std::unique_ptr<ISDKAdapter>()>;
    // What a show by placement reports once the ad is gone (or was never shown).
    using ShowResult = std::function<void(const AdShowOutcome&)>;

    // --- ad adapter classes (class name -> creator), process-wide
    static void RegisterAdapterCreator(const std::string& className, AdapterCreator creator);
    static void UnregisterAdapterCreator(const std::string& className);

    // --- set-up
    // First call only: the no-ads switch from the preferences, the configured adapter.
    void Init();
    // Asks for the ad data; built at once when the adapter and the tables are both there.
    void InitAllAdData();
    // The start-up read of the tables is done (the game's start process says so).
    void MarkTablesRead();
    void ReInitAllAdData();
    bool RegisterAdapter(const SDKConfig& sdkConfig, const SDKAdapterConfig& adapterConfig);
    // The handler of a row, made once per key; null for rows without one.
    AdHandler* CreateAdHandler(const TDAdConfig& row);

    // --- queries
    [[nodiscard]] AdInterface* GetAdInterface(const std::string& name) const;
    [[nodiscard]] AdInterface* GetInterfaceByName(const std::string& name) const { return GetAdInterface(name); }
    [[nodiscard]] AdPlacement* GetAdPlacement(const std::string& placementId) const;
    // The placement's first interface (index 0) or its second (any other index).
    [[nodiscard]] AdInterface* GetAdInterfaceByPlacementID(const std::string& placementId, int index) const;
    [[nodiscard]] IAdAdapter* GetAdAdapter(const std::string& platform) const;
    [[nodiscard]] std::string GetAfPlatformName(const std::string& platform) const;
    // Native ads are not served: always null.
    [[nodiscard]] INativeAdHandler* GetNativeAdHandler(const std::string& name) const;
    [[nodiscard]] int platformCount() const { return m_PlatformCount; }
    [[nodiscard]] bool isNoAdsMode() const { return m_IsNoAds; }
    void SetIsNoAdsMode(bool isNoAds);
    [[nodiscard]] bool isInit() const { return m_IsInit; }
    [[nodiscard]] bool isAdDataInit() const { return m_IsDataInit; }
    [[nodiscard]] bool isAdDataRequested() const { return m_IsDataRequested; }
    [[nodiscard]] const std::map<std::string, std::unique_ptr<AdInterface>>& interfaces() const { return m_AdInterfaceMap; }

    // --- showing and hiding
    void ShowBannerAd(const std::string& placementId, AdSize size, AdPosition position, int x, int y, bool force);
    void SetBannerPosition(const std::string& placementId, AdPosition position, int x, int y);
    void HideBannerAd(const std::string& placementId);
    void HideAdById(const std::string& placementId);
    void HideAllAd();
    void ShowMixFullscreenAd(const std::string& placementId, bool force);
    // Opens the ad test panel.
    void ShowTestView();
    // Starts the network's SDK with the configured application id and shows its splash ad on
    // the SDK's own "splash" unit, landscape on a landscape screen (nothing calls it).
    void ShowSpalshAD(const std::string& placementId);

    // --- the game's plain rewarded and interstitial entry
    // True when the placement exists, is on, its interval has passed and its first
    // interface has an ad loaded.
    [[nodiscard]] bool IsPlacementReady(const std::string& placementId) const;
    // Shows the placement's ad (forced: the no-ads switch does not stop it); onResult runs
    // once on the main thread: at once, not shown, when nothing is ready, else when the ad
    // closes, with whether it rewarded and was clicked.
    void ShowAdByPlacement(const std::string& placementId, ShowResult onResult);

    // --- preloading
    // Interstitial, rewarded, app-wall and mixed interfaces; asked before the data are
    // built, it runs right after they are.
    void PreloadAllAd();
    void PreloadAdByType(int adType);

private:
    friend class TSingleton<AdsMgr>;
    class PlacementShow;
    AdsMgr();

public:
    ~AdsMgr() override;

private:

    static std::map<std::string, AdapterCreator>& Creators();
    void InitSupportedAdapter(const SDKConfig* sdkConfig);
    void InitAfPlatformName();
    void InitRemoteConfig();
    void InitAdapterData();
    void InitAdInterfaceMap();
    void InitAdPlacementMap();
    // Builds the data when every condition holds; once.
    void TryBuildAdData();
    void OnFocusChange(int key, const EventParam& param);
    void OnPlacementShowEnded(const PlacementShow* show);

    bool m_IsNoAds = false;
    bool m_IsInit = false;
    bool m_IsDataInit = false;
    bool m_IsDataRequested = false;   // InitAllAdData was asked
    bool m_IsTablesRead = false;
    bool m_IsPreloadPending = false;  // PreloadAllAd was asked before the data were built
    std::vector<std::unique_ptr<ISDKAdapter>> m_Adapters;          // the registered adapters
    std::map<std::string, IAdAdapter*> m_AdAdapterMap;             // platform -> adapter
    int m_PlatformCount = 0;
    std::map<std::string, std::string> m_AfPlatformName;
    std::map<std::string, std::unique_ptr<AdInterface>> m_AdInterfaceMap;
    std::map<std::string, std::unique_ptr<AdPlacement>> m_AdPlacementMap;
    std::map<std::string, std::unique_ptr<AdHandler>> m_AdHandlerMap;  // key -> handler (may be null)
    std::vector<std::unique_ptr<PlacementShow>> m_PlacementShows;      // shows waiting for their close
};

}  // namespace Halvern
