#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "game/meta/HomelandPopupBase.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// The notice that the build queue is full, offering to finish the first queued upgrade for
// diamonds. Closes by itself once a finished upgrade frees the queue. Opened without
// arguments; main thread.
class BuildListTipsPanel : public HomelandPopupBase {
public:
    void CheckedList();
    void OnClickQuicken();
    virtual void OnRefreshBuilding(int key, const Halvern::EventParam& args);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void BindButtons() override;
    void OnPopupOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void BeforDestroy() override;

private:
    void StopListening();

    Engine::Ref<Engine::Button> m_BtnQuciken;
    Engine::Ref<Engine::Text> m_TxtTips;
    Engine::Ref<Engine::Text> m_TxtPrice;
    Halvern::OnEvent m_OnRefreshBuilding{this, &BuildListTipsPanel::OnRefreshBuilding};
};

}  // namespace Fenmark::Game
