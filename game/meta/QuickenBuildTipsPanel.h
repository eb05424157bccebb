#pragma once

#include "engine/scene/Ref.h"
#include "game/meta/HomelandPopupBase.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// The diamond offer for an upgrade: the rest of a running one, or a whole upgrade bought at
// once. Opened with [key, buy at once]; with "do not ask again" set for the run it pays and
// closes at once. Nothing is spent unless the upgrade can start or still runs. Main thread.
class QuickenBuildTipsPanel : public HomelandPopupBase {
public:
    void OnClickQuicken();
    void OnClickNoAsk();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void BindButtons() override;
    void OnPopupOpen(const Halvern::EventParam& args) override;

private:
    void ShowBuildingInfo();
    // The seconds being bought: the whole upgrade when buying at once, else the time left.
    [[nodiscard]] int SecondsToBuy() const;
    void Finish();

    Engine::Ref<Engine::Button> m_BtnQuciken;
    Engine::Ref<Engine::Text> m_TxtTips;
    Engine::Ref<Engine::Text> m_TxtDiamond;
    Engine::Ref<Engine::Text> m_TxtPrice;
    Engine::Ref<Engine::Button> m_BtnDonotAsk;
    Engine::Ref<Engine::Image> m_ImgTrue;  // the do-not-ask tick
    bool m_isBuild = false;                // buying an upgrade at once
    bool m_IsFinished = false;             // the popup asked to close itself
};

}  // namespace Fenmark::Game
