#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/EventSystem.h"
#include "game/ui/UIBaseCtrller.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

class GameData;

// The summon buttons of the summon screen: a single summon for a stone (or a rewarded ad once
// per ad wait), a ten summon for diamonds, the ad-wait countdown and the high-star counter.
// Every draw is applied to the save at once; the reveal panel then shows the results. The
// draw favours completing the collection: missing elements first, then unowned heroes while
// the player owns fewer than "Stone_Repeat_Freak_Count", then the whole hero table; an owned
// hero drawn again turns into its element's awakening items. Lives in the summon panel's
// template. Main thread only.
class StoneNormalCtrller : public UIBaseCtrller {
public:
    // One draw: the hero and whether it was already owned (and so turned into items).
    struct SummonEntry {
        int heroId = 0;
        bool converted = false;
        bool operator==(const SummonEntry&) const = default;
    };
    // The draws of one summon, in draw order; passed to the reveal and result panels.
    struct SummonResult {
        std::vector<SummonEntry> entries;
        [[nodiscard]] std::string ToString() const;  // "3:False,7:True"
    };
    static constexpr int kTenCount = 10;
    static constexpr int kSeniorTimesMax = 10;  // the high-star counter reads "n/10"

    // --- the draw, on the live save record (no panel needed)
    // One draw: counts the summon, picks the pool, grants the hero or its items, reports it.
    static SummonEntry GetSummonRewrd(GameData& data, bool isSenior);
    // The single summon paid with one stone of the mode: empty when none was spent.
    static std::vector<SummonEntry> SummonOnceWithStone(GameData& data, bool isSenior);
    // The ten summon paid with diamonds: empty (and logged) when the price is missing or not
    // above 0, or the spend is refused, so no summon is free by accident.
    static std::vector<SummonEntry> SummonTen(GameData& data, bool isSenior);
    // The price of a ten summon, or 0 when its constant is missing or not above 0 (logged).
    [[nodiscard]] static int TenPrice(bool isSenior);
    // A weighted pick over a pool: one row gives 0; weights that sum to 0 or less pick
    // uniformly (logged) instead of reaching outside the pool.
    [[nodiscard]] static int PickIndex(std::span<const int> weights);

    // --- buttons and views
    void OnInit(Halvern::AbstractPanel* panel) override;
    void OnOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    virtual void OnOpenStoneAgain(int eventId, const Halvern::EventParam& args);
    virtual void OnUpdateSeniorTimes(int eventId, const Halvern::EventParam& args);
    void OnClickOpenOnce();
    void OnClickOpenTen();
    void UpdateUI();
    void UpdateSeniorTimes();
    [[nodiscard]] static std::string GetFreeTime(int seconds);
    [[nodiscard]] std::string GetFreeTime() const;
    void OnStartTick();
    void CleanTimer();
    void UpdateTimeSec(int count);

    [[nodiscard]] bool isSenior() const { return m_isSenior; }
    void SetIsSenior(bool senior) { m_isSenior = senior; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    void OnAdRewarded();
    void ShowResult(std::vector<SummonEntry> entries);

    bool m_isSenior = false;  // from the template: senior stones instead of stones
    Engine::Ref<Engine::Button> m_BtnOpenOnce;
    Engine::Ref<Engine::Button> m_BtnOpenTen;
    Engine::Ref<Engine::GameObject> m_ObjStoneOnce;  // shown when a stone pays the single summon
    Engine::Ref<Engine::GameObject> m_ObjAd;         // shown when the single summon needs an ad
    Engine::Ref<Engine::Text> m_AdText;              // the ad wait
    Engine::Ref<Engine::Image> m_ImgTimesFill;       // high-star counter, filled count / 10
    Engine::Ref<Engine::Text> m_TxtTimes;
    Engine::Ref<Engine::Text> m_TxtStoneCount;       // stones of the mode held (display only)
    Engine::Ref<Engine::Text> m_TxtPriceTen;         // the ten summon's price (display only)
    int m_Timer = -1;                                // the one-second refresh, -1 when none
};

}  // namespace Fenmark::Game
