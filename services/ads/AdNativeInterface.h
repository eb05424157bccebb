#pragma once

#include "services/ads/AdInterface.h"

namespace Halvern {

// Native ads: the first unit that has not failed is shown. The ads manager builds no
// native interface (type 3 gets none); the class is here for a native source. Main thread.
class AdNativeInterface : public AdInterface {
public:
    bool ShowAd(const std::string& rewardID) override;
    void HideAd() override;

    [[nodiscard]] AdHandler* currentHandler() const { return m_CurrentHandler; }

private:
    void SelectAd2Show();

    AdHandler* m_CurrentHandler = nullptr;  // owned by the ads manager
    bool m_IsNativeShow = false;
};

}  // namespace Halvern
