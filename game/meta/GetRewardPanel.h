#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"
#include "game/meta/GetRewardItem.h"

namespace Engine {
class Button;
class GameObject;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

// The popup that shows rewards a feature has just granted: cells in rows of three (two
// rows of two for four entries) that pop in one after another every kPopInterval seconds of
// real time; the close buttons come back after the last one. Opened with [GetRewardList].
// Made anew at every opening; its delayed steps are its own and end with it. Main thread.
class GetRewardPanel : public Halvern::AbstractAnimPanel {
public:
    static constexpr float kPopInterval = 0.5f;    // real seconds between two cells
    static constexpr float kPopScale = 1.3f;       // the cell's overshoot
    static constexpr float kPopUpSeconds = 0.3f;
    static constexpr float kPopDownSeconds = 0.2f;
    static constexpr float kHeadIconScale = 0.6f;  // a hero's head icon in its cell
    static constexpr const char* kHeroSound = "【12】获得伙伴音效";
    static constexpr const char* kItemSound = "【4】领取奖励";

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    // Lays the list out in rows and starts the pop-ins, the close buttons' wait and the sound.
    void UpdateUI();
    void OnClickClose();
    // How many cells a row holds for a list of n entries.
    [[nodiscard]] static int CellsPerRow(int n) { return n == 4 ? 2 : 3; }

    [[nodiscard]] const GetRewardList& rewards() const;
    [[nodiscard]] Engine::Transform* rewardRoot() const;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;

private:
    // Fills a cell for one entry; true when the entry is a hero.
    bool FillCell(Engine::GameObject& cell, const GetRewardItem& item);
    void PopIn(const Engine::Ref<Engine::GameObject>& cell);
    void GiveCloseBack();

    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnCloseBg;          // the whole area behind the box
    Engine::Ref<Engine::GameObject> m_ObjItem;         // cell template: child 0 a text, child 1 an image
    Engine::Ref<Engine::GameObject> m_PnlHorizontal;   // row template with a horizontal layout
    Engine::Ref<Engine::Transform> m_PnlReward;        // the rows' parent
    std::shared_ptr<GetRewardList> m_LstReward;        // the list shown; empty in a new panel
};

}  // namespace Fenmark::Game
