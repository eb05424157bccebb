#pragma once

#include "engine/scene/Ref.h"
#include "game/meta/HomelandPopupBase.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// The notice that a harvest would not fit under the wallet's cap: with room left the player
// may collect anyway (ore past the cap is lost, coins are all added); a full wallet only
// tells. Opened with [key, wallet has room]; main thread.
class SourceLimitTipsPanel : public HomelandPopupBase {
public:
    void OnClickContinue();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void BindButtons() override;
    void OnPopupOpen(const Halvern::EventParam& args) override;

private:
    Engine::Ref<Engine::Button> m_BtnContinue;
    Engine::Ref<Engine::Text> m_TxtTips;
};

}  // namespace Fenmark::Game
