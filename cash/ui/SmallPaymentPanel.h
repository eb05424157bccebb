#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "framework/ui/AbstractAnimPanel.h"
#include "game/core/SmallCashoutTaskKind.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class SmallPaymentItem;

// What the info area (and the warning panel) show of one tier's first open condition.
struct SmallPaymentProgress {
    std::string info;      // the condition text, or "CashOut_button" when all are met
    float fill = 0.f;      // the bar's fill amount
    std::string progress;  // "current/goal", or "met/count"
};

// The small cash-out panel: one item per unpaid tier of the ladder, the selected tier's
// condition and progress, the player's money, and the claim. A claim with a condition open
// shows the warning panel; with all met it passes the review once, then pays by country
// (the Brazilian wallet, the DANA/OVO form or the PayPal form). A paid tier's item leaves
// once the ladder has recorded it. Built afresh on every opening. Main thread.
class SmallPaymentPanel : public Halvern::AbstractAnimPanel {
public:
    // How long the claim button rests after a form opens (real time).
    static constexpr float kClaimLockSeconds = 1.f;

    void OnBackBtnClick();
    void OnClaimBtnClick();
    void OnItemClick(int id);
    [[nodiscard]] int curSelectItemId() const { return m_CurSelectItemId; }
    [[nodiscard]] const std::vector<Engine::Ref<SmallPaymentItem>>& itemList() const { return m_ItemList; }
    [[nodiscard]] bool IsFirstCompleteClaimItem(int itemId) const;

    // --- texts
    // The info area of a tier: its first open condition, or all met.
    [[nodiscard]] static SmallPaymentProgress ProgressOf(int tierId);
    // A number as the game prints a plain float (5, 2.5).
    [[nodiscard]] static std::string PlainText(float value);
    // The value in thousands with at most two decimals and "k" (5k, 0.3k, 1.23k).
    [[nodiscard]] static std::string KText(float value);
    // A condition's goal and current measure as the panel prints them: cash goals above 0 in
    // k-text, cash measures from 1000 on in k-text, everything else plain.
    [[nodiscard]] static std::string GoalText(SmallCashoutTaskKind kind, float goal);
    [[nodiscard]] static std::string CurrentText(SmallCashoutTaskKind kind, float current);
    // The language text of a key (the key itself when missing) with one argument.
    [[nodiscard]] static std::string LangFormat(std::string_view key, const std::string& arg = {});

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void OnPanelHideComplete() override;
    void Update() override;

private:
    void OnWithDrawTaskSuccess(int key, const Halvern::EventParam& args);
    void OnCloseRatePanel(int key, const Halvern::EventParam& args);
    void CreateItems();
    void SelectFirst();
    void UpdateCurSelectItemShow();
    void DoDifferentCashOutByLug();
    void DoCashOut();
    void DoBrazilCashOut();
    void LockClaim(float seconds);
    void SetClaimShown(bool isShown);

    Engine::Ref<Engine::GameObject> m_ItemTemplate;  // inactive; copied under m_Layout
    Engine::Ref<Engine::Button> m_BtnBack;
    Engine::Ref<Engine::Button> m_BtnClaim;
    Engine::Ref<Engine::Button> m_BtnWallet;  // shown as authored
    Engine::Ref<Engine::Transform> m_Layout;
    Engine::Ref<Engine::Image> m_Slider;      // its fill shows the progress
    Engine::Ref<Engine::Text> m_TextProgressInfoNum;
    Engine::Ref<Engine::Text> m_TextBalanceNum;
    Engine::Ref<Engine::Text> m_TextInfoContent;
    std::vector<Engine::Ref<SmallPaymentItem>> m_ItemList;  // in table order
    int m_CurSelectItemId = -1;
    bool m_IsListening = false;
    bool m_IsWaitingBrazil = false;  // the Brazilian payout waits for its answer
    float m_ClaimUnlockAt = -1.f;    // real time the claim button comes back; < 0: not locked
};

}  // namespace Fenmark::Game
