#pragma once

#include "cash/ui/WithdrawalForm.h"
#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class InputField;
class Text;
class Toggle;
}  // namespace Engine

namespace Fenmark::Game {

// The withdrawal form of Indonesian players: the DANA or OVO e-wallet (toggle 0 or 1), the
// account twice and, for OVO, the account's name. Opened with the tier id; checks the
// entries, asks for the oversea withdrawal and shows the success group once paid. While the
// request waits, the cash-out button is locked and a submit sends nothing. Main thread.
class CashoutPanelDanaOvo : public Halvern::AbstractPanel {
public:
    // The cash-out button's label: "Rp" and the cash, in thousands with "k" when whole.
    [[nodiscard]] static std::string CashLabel(float cash);

    void OnBtnCashOutClick();
    void OnToggle1Change(bool isOn);
    void ClosePanel() { CloseSelfPanel(); }
    [[nodiscard]] int cashOutLevel() const { return m_CashOutLevel; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    // The index of the first toggle that is on, -1 when none is.
    [[nodiscard]] int FirstToggleOn() const;
    void OnAnswer(std::string_view refusalKey);
    void OnTimeout();
    void SetWaiting(bool isWaiting);

    Engine::Ref<Engine::Text> m_TxtTitle;
    Engine::Ref<Engine::Text> m_TxtDesc;
    Engine::Ref<Engine::Text> m_TxtChannel;
    Engine::Ref<Engine::Text> m_TxtInputNameNotice;
    Engine::Ref<Engine::Text> m_TxtInputIdNotice;
    Engine::Ref<Engine::Text> m_TxtInputIdNoticeAgain;
    Engine::Ref<Engine::Text> m_TxtBtnCashOut;
    std::vector<Engine::Ref<Engine::Toggle>> m_ChannelToggleList;  // 0 DANA, 1 OVO
    Engine::Ref<Engine::InputField> m_InputName;
    Engine::Ref<Engine::GameObject> m_InputNameGo;  // shown for OVO only
    Engine::Ref<Engine::InputField> m_InputId;
    Engine::Ref<Engine::InputField> m_InputIdAgain;
    Engine::Ref<Engine::Button> m_BtnBg;
    Engine::Ref<Engine::Button> m_BtnCashOut;
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::GameObject> m_CashOutSucGo;
    Engine::Ref<Engine::Text> m_TextSucDesc;
    Engine::Ref<Engine::Text> m_TextGoView;
    Engine::Ref<Engine::Text> m_TextTomorrow;
    Engine::Ref<Engine::Button> m_BtnBg2;
    Engine::Ref<Engine::Button> m_BtnClose2;
    Engine::Ref<Engine::Button> m_BtnTommow;
    int m_CashOutLevel = 0;  // the tier id
    std::string languagePrefix = "ID_";
};

}  // namespace Fenmark::Game
