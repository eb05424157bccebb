#pragma once

#include "cash/ui/WithdrawalForm.h"
#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// The withdrawal form of players outside Indonesia and Brazil: a PayPal e-mail address,
// entered twice. Opened with the tier id; checks the entries, asks for the oversea
// withdrawal and shows the success group once paid. While the request waits, the confirm
// button is locked and a submit sends nothing. Main thread.
class CashoutPanelPaypal : public Halvern::AbstractPanel {
public:
    void OnBtnCashOutClick();
    void CloseSuccessGo();
    void ClosePanel() { CloseSelfPanel(); }
    [[nodiscard]] int cashOutLevel() const { return m_CashOutLevel; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    void OnAnswer(std::string_view refusalKey);
    void OnTimeout();
    void SetWaiting(bool isWaiting);

    Engine::Ref<Engine::Text> m_TxtTitle;
    Engine::Ref<Engine::Text> m_TxtDesc;
    Engine::Ref<Engine::Text> m_TxtChannel;
    Engine::Ref<Engine::Text> m_TxtInputIdNotice;
    Engine::Ref<Engine::Text> m_TxtInputIdAgainNotice;
    Engine::Ref<Engine::InputField> m_InputId;       // the e-mail address
    Engine::Ref<Engine::InputField> m_InputIdAgain;  // and its repetition
    Engine::Ref<Engine::Button> m_BtnBg;
    Engine::Ref<Engine::Button> m_BtnCancel;
    Engine::Ref<Engine::Button> m_BtnConfirm;
    Engine::Ref<Engine::GameObject> m_CashOutSucGo;
    Engine::Ref<Engine::Text> m_TextSucDesc;  // the template's own text
    Engine::Ref<Engine::Text> m_TextGoView;
    Engine::Ref<Engine::Text> m_TextTomorrow;
    Engine::Ref<Engine::Button> m_BtnBg2;
    Engine::Ref<Engine::Button> m_BtnClose2;
    Engine::Ref<Engine::Button> m_BtnTommow;
    int m_CashOutLevel = 0;  // the tier id
    std::string languagePrefix = "EN_";
};

}  // namespace Fenmark::Game
