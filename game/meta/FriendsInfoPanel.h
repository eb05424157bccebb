#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Fenmark::Game {

class FriendsInfoPanel_BreakThroughCtrller;
class FriendsInfoPanel_InfoCtrller;

// One hero's screen, opened with [hero id] from the fight-team screen: the info page (values,
// costs, level-up) in front and the break-through page loaded behind it; the pages swap with
// their show and hide animations. An id without a hero record or row is logged and the panel
// closes. Made anew at every opening. Main thread.
class FriendsInfoPanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr const char* kInfoElement = "FriendsInfoPanel_Info";
    static constexpr const char* kBreakThroughElement = "FriendsInfoPanel_BreakThrough";

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] FriendsInfoPanel_InfoCtrller* infoCtrller() const { return m_InfoCtrller.Get(); }
    [[nodiscard]] FriendsInfoPanel_BreakThroughCtrller* breakThroughCtrller() const { return m_BreakThroughCtrller.Get(); }

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;
    void OnPanelHideComplete() override;

private:
    Engine::Ref<FriendsInfoPanel_InfoCtrller> m_InfoCtrller;
    Engine::Ref<FriendsInfoPanel_BreakThroughCtrller> m_BreakThroughCtrller;
    bool m_IsPagesOpen = false;  // the pages were opened (a refused id opens none)
};

}  // namespace Fenmark::Game
