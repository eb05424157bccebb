#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Fenmark::Game {

class ViewMenuButtonItem;

// The row of large buttons along the bottom of the home screen that switches the main pages
// (the level map, heroes, tasks, shop, settings, homeland). The "Bottom" menu rows decide
// which buttons exist and in which order; one is selected at a time and takes more room.
// Each opening selects the level map's button. Cache count 0. Main thread only.
class MenuBarPanel : public Halvern::AbstractAnimPanel {
public:
    void InitBtns();
    // Lays the buttons out from the left edge by their current half widths.
    void OnRefreshBtnsPos(int key, const Halvern::EventParam& args);
    void OnClickClose();
    // The bar's button with this instance id, or nullptr.
    [[nodiscard]] const ViewMenuButtonItem* FindButton(std::int64_t instanceId) const;
    [[nodiscard]] const std::vector<Engine::Ref<ViewMenuButtonItem>>& buttons() const { return m_viewBtnsList; }

    static constexpr int kMaxOpenButtons = 5;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    std::vector<Engine::Ref<ViewMenuButtonItem>> m_viewBtnsList;  // left to right
    float m_StartPosX = -375.f;  // the row's left edge, in the panel's local units
};

}  // namespace Fenmark::Game
