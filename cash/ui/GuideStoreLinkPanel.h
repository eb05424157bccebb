#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Text;
class Toggle;
}  // namespace Engine

namespace Fenmark::Game {

// After the review in Indonesia and Brazil: asks the player to get a wallet, the DANA and OVO
// apps (their store pages) in Indonesia, the wallet binding in Brazil. Its close (and sure,
// unless a Brazilian wallet is still to bind) ends the review gate with
// EventID::OnCloseRatePanel. Decided once from the country when it is built. Main thread.
class GuideStoreLinkPanel : public Halvern::AbstractPanel {
public:
    static constexpr const char* kDanaStoreUrl = "market://details?id=id.dana";
    static constexpr const char* kOvoStoreUrl = "market://details?id=ovo.id";

    void ClosePanel();
    void OnDanaBtnClick();
    void OnOVOBtnClick();
    void OnWalletBtnClick();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    std::vector<Engine::Ref<Engine::Toggle>> m_StarToggles;  // as authored
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnSure;
    Engine::Ref<Engine::Button> m_BtnDana;
    Engine::Ref<Engine::Button> m_BtnOvo;
    Engine::Ref<Engine::Button> m_BtnWallet;
    Engine::Ref<Engine::Text> m_TextInfo;
    Engine::Ref<Engine::Text> m_TextTitle;
    Engine::Ref<Engine::Text> m_TextBtn;
    std::string dataURL = kDanaStoreUrl;  // the DANA app's store page
    std::string ovoURL = kOvoStoreUrl;    // the OVO app's store page
};

}  // namespace Fenmark::Game
