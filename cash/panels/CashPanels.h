#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <utility>
#include <vector>

namespace Fenmark::Game {

// The cash-out grade panel: star buttons and a close; registered, never opened by the game.
// Closing asks the red dots to refresh. Main thread.
class CashoutGradePanel : public Halvern::AbstractAnimPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void OnClickClose();
    void OnClickContinue() {}
    // Marks the first `count` stars (their "Off" child shows).
    void OnClickStar(int count);
    void UpdateUI() {}
    [[nodiscard]] int starCount() const { return m_StarCount; }
    void AddStarForTest(Engine::Button* star) { m_BtnStarList.emplace_back(star); }

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnGet;
    std::vector<Engine::Ref<Engine::Button>> m_BtnStarList;
    int m_StarCount = 0;
};

// The balance panel: a fixed balance and two buttons; it has no panel id. Main thread.
class BalancePanel : public Halvern::AbstractPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);
    static constexpr const char* kBalanceText = "Rp555k";

    void CloseBtnCallBack();
    void CashBtnCallBack() {}

protected:
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    Engine::Ref<Engine::Button> m_CloseBtn;
    Engine::Ref<Engine::Button> m_CashBtn;
    Engine::Ref<Engine::Text> m_CashValueText;
};

// A withdrawal choice in a list no panel builds: a prop's icon and count. Main thread.
class WithdrawalItem : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // A prop id and its count.
    void Init(std::pair<int, int> config, Halvern::AbstractPage* parent);
    // A count shown a hundred times over, with prop 0's icon.
    void Init(int count, Halvern::AbstractPage* parent);
    void OnClickChoose();
    void SetCountTextForTest(Engine::Text* text) { m_TxtCount = text; }

private:
    void SetUp(int propId, int shownCount, Halvern::AbstractPage* parent);

    Engine::Ref<Engine::Text> m_TxtCount;
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Button> m_BtnChoose;
    Engine::Ref<Halvern::AbstractPage> m_parent;
    std::pair<int, int> m_config{0, 0};
};

}  // namespace Fenmark::Game
