/*
 * Runs the load cycle of a native ad component and passes each finished part to the bound
 * callbacks. LoadAd drops the old ad and marks the state, then a derived LoadAdInner does the
 * loading and answers through the protected On...Loaded methods. Text alone moves the state to
 * Loaded; icon and cover leave it as it is.
 */
#include "services/ads/NativeAdHandler.h"

#include "engine/assets/ComponentRegistry.h"

namespace Halvern {

void NativeAdHandler::LoadAd() {
    CleanCurrentAD();
    // Set before LoadAdInner, so a source that reports its text within that call ends as Loaded,
    // not Loading.
    m_AdState = AdState::Loading;
    LoadAdInner();
}

void NativeAdHandler::Bind(const PartLoaded& textLoad, const PartLoaded& iconLoad, const PartLoaded& coverImageLoad) {
    ++m_RefCount;
    On_AdTextLoadFinish += textLoad;
    On_AdIconLoadFinish += iconLoad;
    On_AdCoverImageLoadFinsh += coverImageLoad;
}

void NativeAdHandler::UnBind(const PartLoaded& textLoad, const PartLoaded& iconLoad, const PartLoaded& coverImageLoad) {
    --m_RefCount;
    On_AdTextLoadFinish -= textLoad;
    On_AdIconLoadFinish -= iconLoad;
    On_AdCoverImageLoadFinsh -= coverImageLoad;
}

void NativeAdHandler::OnTextLoaded() {
    m_AdState = AdState::Loaded;
    if (On_AdTextLoadFinish) On_AdTextLoadFinish(this);
}

void NativeAdHandler::OnIconLoaded() {
    if (On_AdIconLoadFinish) On_AdIconLoadFinish(this);
}

void NativeAdHandler::OnCoverImageLoaded() {
    if (On_AdCoverImageLoadFinsh) On_AdCoverImageLoadFinsh(this);
}

void NativeAdHandler::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<NativeAdHandler>().Field("m_AdName", &NativeAdHandler::m_AdName).Field("m_AdUnitID", &NativeAdHandler::m_AdUnitID);
}

}  // namespace Halvern
