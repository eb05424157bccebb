/*
 * Connects the ads manager to the mediation SDK: a registered creator builds the adapter,
 * initialisation copies the configuration and starts the SDK, and the factory methods hand out a
 * fresh handler for each unit. Tracker events arrive in static functions, so they depend on no
 * adapter instance. Those that matter to the game are turned into bus events and passed to the
 * main thread; the others are only logged.
 */
#include "services/ads/TaurusXAdsAdapter.h"

#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/TaurusXAdBannerHandler.h"
#include "services/ads/TaurusXAdCalls.h"
#include "services/ads/TaurusXAdInterstitialHandler.h"
#include "services/ads/TaurusXAdMixFullScreenHandler.h"
#include "services/ads/TaurusXAdMixViewHandler.h"
#include "services/ads/TaurusXAdRewardedVideoHandler.h"
#include "services/standins/TaurusXAds.h"

namespace Halvern {

void TaurusXAdsAdapter::Register() {
    AdsMgr::RegisterAdapterCreator(TaurusXAdsConfig::kAdapterClassName,
                                   [] { return std::unique_ptr<ISDKAdapter>(std::make_unique<TaurusXAdsAdapter>()); });
}

// Succeeds even with a configuration of another type: the shared copy then becomes null and the
// SDK is started with an empty application id. Each call replaces the shared copy, so a pointer
// taken from config() earlier must not be kept across it.
bool TaurusXAdsAdapter::DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig& adapterConfig) {
    const auto* own = dynamic_cast<const TaurusXAdsConfig*>(&adapterConfig);
    m_Config = own ? std::make_unique<TaurusXAdsConfig>(*own) : nullptr;
    const std::string appId = m_Config ? m_Config->appIDAndroid : std::string();
    TaurusX::TaurusXAds::SetLogEnable(true);
    // The tracker listeners are added before Init, so events raised during the start already find
    // them.
    TaurusX::TaurusXTracker::OnAdClosed.Add(&TaurusXAdsAdapter::OnAdClosed);
    TaurusX::TaurusXTracker::OnVideoCompleted.Add(&TaurusXAdsAdapter::OnVideoCompleted);
    TaurusX::TaurusXTracker::OnVideoStarted.Add(&TaurusXAdsAdapter::OnVideoStarted);
    TaurusX::TaurusXTracker::OnRewarded.Add(&TaurusXAdsAdapter::OnRewarded);
    TaurusX::TaurusXAds::SetGdprConsent(true);
    TaurusX::TaurusXAds::Init(appId);
    // Start failures are the network's own business: the adapter is registered either way.
    return true;
}

std::unique_ptr<AdHandler> TaurusXAdsAdapter::CreateBannerHandler() { return std::make_unique<TaurusXAdBannerHandler>(); }

std::unique_ptr<AdHandler> TaurusXAdsAdapter::CreateInterstitialHandler() { return std::make_unique<TaurusXAdInterstitialHandler>(); }

std::unique_ptr<AdHandler> TaurusXAdsAdapter::CreateRewardVideoHandler() { return std::make_unique<TaurusXAdRewardedVideoHandler>(); }

std::unique_ptr<AdHandler> TaurusXAdsAdapter::CreateMixViewHandler() { return std::make_unique<TaurusXAdMixViewHandler>(); }

std::unique_ptr<AdHandler> TaurusXAdsAdapter::CreateMixFullScreenHandler() { return std::make_unique<TaurusXAdMixFullScreenHandler>(); }

// Yields 0 when there is no line item. For AppLovin_Max or TradPlus with an inner item at 2.5 the
// result is 2.5; without an inner item it is 0, even if the outer item has a price.
float TaurusXAdsAdapter::ClosedAdEcpm(const TaurusX::TrackerEventArgs& args) {
    const TaurusX::LineItem* lineItem = args.info.GetLineItem();
    if (!lineItem) return 0.f;
    const TaurusX::Network network = lineItem->GetNetwork();
    if (network == TaurusX::Network::AppLovin_Max || network == TaurusX::Network::TradPlus) {
        // A mediating network's own line item carries no price: its chosen unit does.
        const TaurusX::SecondaryLineItem* inner = lineItem->GetSecondaryLineItem();
        return inner ? inner->GetEcpm() : 0.f;
    }
    return lineItem->GetEcpm();
}

// The parameter is moved into the queued step, so nothing of the caller's has to outlive this
// call. No life token is needed, as the step touches only the event system.
void TaurusXAdsAdapter::SendOnMainThread(SDKEventID id, EventParam param) {
    TaurusXAdCalls::OnMainThreadAlways([id, param = std::move(param)] { EventSystem::S().Send(id, param); });
}

// The price is worked out here, before the hand-over, so only a number crosses threads and not the
// reference to the tracker's arguments. A closed ad without a price still sends its event, with 0.
void TaurusXAdsAdapter::OnAdClosed(const TaurusX::TrackerEventArgs& args) {
    SendOnMainThread(SDKEventID::OnAdECPM, EventParam{Engine::Value(ClosedAdEcpm(args))});
}

void TaurusXAdsAdapter::OnVideoCompleted(const TaurusX::TrackerEventArgs& /*args*/) { SendOnMainThread(SDKEventID::OnAdECPM_R); }

void TaurusXAdsAdapter::OnVideoStarted(const TaurusX::TrackerEventArgs& args) {
    Log::i("AD-orvkit video started:{0}", args.info.GetAdUnitId());
}

void TaurusXAdsAdapter::OnRewarded(const TaurusX::TrackerEventArgs& args) { Log::i("AD-orvkit rewarded:{0}", args.info.GetAdUnitId()); }

}  // namespace Halvern
