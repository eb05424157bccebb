#pragma once

#include "services/ads/AdFullScreenInterface.h"

#include <string>
#include <vector>

namespace Halvern {

// Mixed (native-layout) ads in a view or full screen: loaded and shown as full-screen ads,
// sized from their "ad_native_view" row. Main thread.
class AdMixAdInterface : public AdFullScreenInterface {
public:
    void InitInterfaceView() override;
    void SyncAdPosition() override;
    void HideAd() override;

    // The screen anchor of the ad; -1 for the custom grid point.
    [[nodiscard]] int adMixPos() const { return m_AdMixPos; }
    void SetAdMixPos(int position) { m_AdMixPos = position; }
    [[nodiscard]] const std::string& adStyle() const { return m_AdStyle; }
    [[nodiscard]] const std::vector<std::string>& adInteractAreas() const { return m_AdInteractAreas; }
    [[nodiscard]] int width() const { return m_Width; }
    [[nodiscard]] int height() const { return m_Height; }

private:
    int m_AdMixPos = 0;
    std::string m_AdStyle;                     // the layout name handed to the network
    std::vector<std::string> m_AdInteractAreas;
    int m_Width = 0;                           // pixels
    int m_Height = 0;
};

}  // namespace Halvern
