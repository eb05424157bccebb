/*
 * Turns the interface's native-view row into pixel sizes, a layout name and interactive areas, and
 * passes hide and move requests to the handlers while an ad is showing.
 */
#include "services/ads/AdMixAdInterface.h"

#include "engine/base/StringUtil.h"
#include "engine/platform/Screen.h"
#include "services/ads/AdHandler.h"
#include "services/ads/TDAdNativeViewTable.h"

namespace Halvern {

namespace {
// "Pixel": the value in whole pixels; "Ratio": that share of the screen side; else 0.
int SidePixels(std::string_view kind, float value, int screenPixels) {
    // The result is cut to whole pixels: "Ratio" 0.35 on a 1080 pixel side gives 378.
    if (kind == "Pixel") return static_cast<int>(value);
    if (kind == "Ratio") return static_cast<int>(value * static_cast<float>(screenPixels));
    return 0;
}
}  // namespace

void AdMixAdInterface::InitInterfaceView() {
    const TDAdNativeView* row = TDAdNativeViewTable::Find(m_AdInterfaceName);
    // Without a row the size stays 0 by 0 and the style empty. Sizes are worked out once, from the
    // screen as it is at set-up.
    if (!row) return;
    m_Width = SidePixels(row->widthType(), row->width(), Engine::Screen::GetWidth());
    m_Height = SidePixels(row->heightType(), row->height(), Engine::Screen::GetHeight());
    m_AdStyle = std::string(row->layoutName());
    m_AdInteractAreas.clear();
    if (!row->interactiveArea().empty()) {
        for (std::string_view area : Engine::SplitViews(row->interactiveArea(), '|')) m_AdInteractAreas.emplace_back(area);
    }
}

void AdMixAdInterface::HideAd() {
    if (!m_IsShowing) return;
    // Cleared before the handlers hide, so a ready-state callback run from the loop already sees
    // the ad as gone.
    m_IsShowing = false;
    OnShowEnded();
    for (AdHandler* handler : m_AdHandler) {
        handler->HideAd();
        CheckAdState();
    }
}

void AdMixAdInterface::SyncAdPosition() {
    if (!m_IsShowing) return;
    for (AdHandler* handler : m_AdHandler) handler->SyncAdPosition();
}

}  // namespace Halvern
