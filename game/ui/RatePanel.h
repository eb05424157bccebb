#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Fenmark::Game {

// Asks for a star rating (five star toggles, star 1 first). Any star or the back key hides
// the panel; five stars also open the store's rating page. Once hidden, "HasRate" is stored
// as 1, which lets the small cash-out pay without asking for a review. Main thread only.
class RatePanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr std::string_view kHasRateKey = "HasRate";

    // Star index 0 to 4.
    void ShowStar(int index);

    // The store's rating page; with none installed, the store link of this application opens.
    static void SetOpenMarketRatePage(std::function<void()> open) { s_OpenMarketRatePage = std::move(open); }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnOpen() override;
    Halvern::BackKeyCodeResult OnBackKeyDown() override;
    void OnPanelHideComplete() override;

private:
    static void OpenMarketRatePage();

    std::vector<Engine::Ref<Engine::Toggle>> m_StarToggles;
    static inline std::function<void()> s_OpenMarketRatePage;
};

}  // namespace Fenmark::Game
