/*
 * Gathers steps that ad handlers share: a readiness test that accepts null, showing with or
 * without a scene, building a mixed ad's layout, and moving work to the main thread. The two
 * posting functions drop the step with a warning when there is no main thread handler.
 */
#include "services/ads/TaurusXAdCalls.h"

#include "framework/core/IThreadHandler.h"
#include "framework/core/Log.h"
#include "framework/core/ThreadMgr.h"
#include "services/ads/AdInterface.h"
#include "services/ads/AdMixAdInterface.h"
#include "services/standins/TaurusXAds.h"

#include <map>
#include <string>

namespace Halvern::TaurusXAdCalls {

bool IsReady(const TaurusX::Ad* ad) { return ad && ad->IsReady(); }

void ShowInScene(TaurusX::Ad& ad, const AdInterface* adInterface) {
    if (!adInterface || adInterface->adSceneId().empty()) {
        ad.Show();
    } else {
        ad.Show(adInterface->adSceneId());
    }
}

TaurusX::NativeAdLayout MixLayout(const AdInterface* adInterface) {
    const auto* mix = dynamic_cast<const AdMixAdInterface*>(adInterface);
    // A null interface, or one of another kind, gets an empty style name and no tappable areas.
    TaurusX::NativeAdLayout layout(mix ? mix->adStyle() : std::string());
    if (!mix) return layout;
    using Adder = TaurusX::InteractiveArea& (TaurusX::InteractiveArea::*)();
    // Built on the first call that gets this far and shared afterwards; it turns an area's name
    // into the member function that adds it.
    static const std::map<std::string, Adder> s_Adders = {
        {"title", &TaurusX::InteractiveArea::AddTitle},
        {"subtitle", &TaurusX::InteractiveArea::AddSubTitle},
        {"body", &TaurusX::InteractiveArea::AddBody},
        {"adv", &TaurusX::InteractiveArea::AddAdvertiser},
        {"action", &TaurusX::InteractiveArea::AddCallToAction},
        {"icon", &TaurusX::InteractiveArea::AddIconLayout},
        {"media", &TaurusX::InteractiveArea::AddMediaViewLayout},
        {"ratebar", &TaurusX::InteractiveArea::AddRatingBar},
        {"ratetext", &TaurusX::InteractiveArea::AddRatingTextView},
        {"price", &TaurusX::InteractiveArea::AddPrice},
        {"store", &TaurusX::InteractiveArea::AddStore},
        {"choice", &TaurusX::InteractiveArea::AddAdChoicesLayout},
        {"root", &TaurusX::InteractiveArea::AddRootLayout},
    };
    // Names are matched exactly and unknown ones are skipped: title, Icon, store adds the title
    // and store areas but not the icon.
    for (const std::string& name : mix->adInteractAreas()) {
        auto it = s_Adders.find(name);
        if (it != s_Adders.end()) (layout.interactiveArea().*(it->second))();
    }
    return layout;
}

void OnMainThread(std::function<void()> step, LifeWatch watch) {
    IThreadHandler* mainThread = ThreadMgr::S().mainThread();
    if (!mainThread) {
        Log::w("AD-orvkit: no main thread to take the network's answer; dropped");
        return;
    }
    // The watch is tested when the step runs, not when it is posted, since the object may go away
    // in between.
    mainThread->PostAction(Run<>([watch = std::move(watch), step = std::move(step)] {
        if (watch) step();
    }));
}

// With no watch, whatever the step captures has to stay valid until it runs.
void OnMainThreadAlways(std::function<void()> step) {
    IThreadHandler* mainThread = ThreadMgr::S().mainThread();
    if (!mainThread) {
        Log::w("AD-orvkit: no main thread to take the network's answer; dropped");
        return;
    }
    mainThread->PostAction(Run<>(std::move(step)));
}

}  // namespace Halvern::TaurusXAdCalls
