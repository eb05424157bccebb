#pragma once

#include "framework/core/LifeToken.h"

#include <functional>

namespace Halvern {

class AdInterface;
namespace TaurusX {
class Ad;
class NativeAdLayout;
}  // namespace TaurusX

// The calls the mediation network's handlers share. Main thread unless said otherwise.
namespace TaurusXAdCalls {

// The object exists and holds an ad.
[[nodiscard]] bool IsReady(const TaurusX::Ad* ad);
// The scene-less show when the interface has no ad scene id, else the show in that scene.
void ShowInScene(TaurusX::Ad& ad, const AdInterface* adInterface);
// The mixed interface's layout: its style name and the tappable areas it lists.
[[nodiscard]] TaurusX::NativeAdLayout MixLayout(const AdInterface* adInterface);
// Runs the step on the main thread after what was handed there before (any thread); a step
// whose watched object is gone by then does nothing.
void OnMainThread(std::function<void()> step, LifeWatch watch = {});
// Runs the step on the main thread, unconditionally (any thread).
void OnMainThreadAlways(std::function<void()> step);

}  // namespace TaurusXAdCalls

}  // namespace Halvern
