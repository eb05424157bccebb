/*
 * Converts layout coordinates from the reference resolution to the canvas's current size.
 * Initialisation looks up the scaler and canvas rectangle once; the factors are then computed
 * afresh on each request, so a resized canvas is followed without a new setup. Both scaling
 * methods take their factors from the same place and so share its fallback of 1.
 */
#include "framework/ui/ResolutionHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Log.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIRoot.h"

#include <algorithm>

namespace Halvern {

void ResolutionHelper::OnSingletonInit() {
    UIMgr* mgr = UIMgr::S();
    UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    Engine::Canvas* canvas = root ? root->rootCanvas() : nullptr;
    if (!canvas) {
        Log::e("ResolutionHelper: the UI root has no root canvas; positions stay unscaled");
        return;
    }
    m_CanvasScaler = canvas->GetComponent<Engine::CanvasScaler>();
    m_CanvasRoot = canvas->GetRectTransform();
    if (!m_CanvasScaler) Log::e("ResolutionHelper: the root canvas has no canvas scaler; positions stay unscaled");
}

Engine::Vector2 ResolutionHelper::GetScaleFactors(int mode) const {
    const Engine::CanvasScaler* scaler = m_CanvasScaler.Get();
    const Engine::RectTransform* rect = m_CanvasRoot.Get();
    if (!scaler || !rect) return Engine::Vector2::One();
    const Engine::Vector2 reference = scaler->GetReferenceResolution();
    // A broken reference resolution would turn every position into infinity.
    if (!(reference.x > 0.f) || !(reference.y > 0.f)) return Engine::Vector2::One();
    const Engine::Rect size = rect->GetRect();
    Engine::Vector2 factors{size.width / reference.x, size.height / reference.y};
    // With a reference of 1280 by 720 and a canvas of 1600 by 720 the factors are (1.25, 1);
    // uniform mode makes them (1, 1).
    if (mode == kUniformMode) factors.x = factors.y = std::min(factors.x, factors.y);
    return factors;
}

Engine::Vector3 ResolutionHelper::TranslateScale(Engine::Vector3 position, int mode) const {
    const Engine::Vector2 factors = GetScaleFactors(mode);
    return {position.x * factors.x, position.y * factors.y, position.z};
}

void ResolutionHelper::AdapterResolution(Engine::RectTransform& element, int mode) const {
    const Engine::Vector2 factors = GetScaleFactors(mode);
    const Engine::Vector3 scale = element.GetLocalScale();
    // The current values are multiplied in place, so this must run once per element: a factor of
    // 1.5 applied twice gives 2.25.
    element.SetLocalScale({scale.x * factors.x, scale.y * factors.y, scale.z});
    const Engine::Vector2 position = element.GetAnchoredPosition();
    element.SetAnchoredPosition({position.x * factors.x, position.y * factors.y});
}

}  // namespace Halvern
