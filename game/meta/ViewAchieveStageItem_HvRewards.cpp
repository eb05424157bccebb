/*
 * Shows one achievement rank with its texts, icon, stars and reward cells. Init looks up the
 * rank's row, picks the reward list by the item's panel kind and then calls RefreshUI, which draws
 * from the stored row and list. The reward cells are filled by ViewAchieveItem and the sub-stage
 * text is painted by ViewAchieveStageItem_NoRewards, so changes there show here too.
 */
#include "game/meta/ViewAchieveStageItem_HvRewards.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/AbstractPanel.h"
#include "game/meta/ViewAchieveItem.h"
#include "game/meta/ViewAchieveStageItem_NoRewards.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"

namespace Fenmark::Game {
namespace {

constexpr const char* kSubStageKey = "Achieve_Stage_Lv";

// A missing rank and an empty reward text both give an empty list, which hides all reward cells.
std::vector<std::string> SplitRewards(const TDAchievementStageConfig* rank) {
    if (rank == nullptr || rank->reward().empty()) return {};
    return Engine::Split(rank->reward(), '|');
}

}  // namespace

void ViewAchieveStageItem_HvRewards::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewAchieveStageItem_HvRewards>()
        .Field("m_TxtName", &ViewAchieveStageItem_HvRewards::m_TxtName)
        .Field("m_TxtDesc", &ViewAchieveStageItem_HvRewards::m_TxtDesc)
        .Field("m_TxtSubStage", &ViewAchieveStageItem_HvRewards::m_TxtSubStage)
        .Field("m_ImgIcon", &ViewAchieveStageItem_HvRewards::m_ImgIcon)
        .Field("m_ImgIconBg", &ViewAchieveStageItem_HvRewards::m_ImgIconBg)
        .Field("m_GoRwdRoot", &ViewAchieveStageItem_HvRewards::m_GoRwdRoot)
        .Field("m_LstStars", &ViewAchieveStageItem_HvRewards::m_LstStars)
        .Field("m_PanelType", &ViewAchieveStageItem_HvRewards::m_PanelType);
}

bool ViewAchieveStageItem_HvRewards::Init(int rankId, Halvern::AbstractPanel* panel) {
    m_CurStageId = rankId;
    m_HoldingPanel = panel;
    m_Conf = TDAchievementStageConfigTable::Find(rankId);
    // On failure nothing is redrawn, but m_CurStageId already holds the new id, and with m_Conf
    // null a later RefreshUI does nothing.
    if (m_Conf == nullptr) return false;
    switch (m_PanelType) {
        case PanelType::Stage: m_RwdList = SplitRewards(m_Conf); break;
        case PanelType::Reward:
            // Relies on consecutive ids: rank 12 shows the rewards of rank 11. When no row has the
            // id before, the list is empty.
            m_ConfLast = TDAchievementStageConfigTable::Find(rankId - 1);
            m_RwdList = SplitRewards(m_ConfLast);
            break;
        case PanelType::None: break;
    }
    RefreshUI();
    return true;
}

void ViewAchieveStageItem_HvRewards::RefreshUI() {
    if (m_Conf == nullptr) return;
    // Sub-stage 3 looks up "Achieve_Stage_Lv3"; the result ends the name and also fills the
    // sub-stage text.
    const std::string subStage = Halvern::TDLanguageTable::Get(kSubStageKey + std::to_string(m_Conf->subStage()));
    if (Engine::Text* name = m_TxtName.Get()) {
        name->SetText(Engine::Format("{0}{1}", Halvern::TDLanguageTable::Get(m_Conf->title()), subStage));
    }
    if (Engine::Text* desc = m_TxtDesc.Get()) {
        desc->SetText(Engine::Format(Halvern::TDLanguageTable::Get(m_Conf->des()), m_Conf->questGoal()));
    }
    Halvern::AbstractPanel* panel = m_HoldingPanel.Get();
    if (const TDAchievementMainConfig* main = m_Conf->GetMainConfig(); main != nullptr && panel != nullptr) {
        if (Engine::Image* icon = m_ImgIcon.Get()) {
            icon->SetSprite(panel->FindSprite(main->icon(), false));
            // Follows SetSprite because the native size is taken from the sprite just set.
            icon->SetNativeSize();
        }
        if (Engine::Image* background = m_ImgIconBg.Get()) {
            // The background's sprite name is the icon's name plus the stage number: icon "medal"
            // at stage 2 gives "medal2".
            background->SetSprite(panel->FindSprite(std::string(main->icon()) + std::to_string(m_Conf->stage()), false));
            background->SetNativeSize();
        }
    }
    ViewAchieveItem::ShowRewards(m_GoRwdRoot.Get(), m_RwdList, panel, ViewPropItem::IconType::Normal);
    for (std::size_t i = 0; i < m_LstStars.size(); ++i) {
        // With lv 2 and three stars, stars 0 and 1 are on and star 2 is off. An lv above the
        // number of stars turns them all on.
        if (Engine::Image* star = m_LstStars[i].Get()) star->GetGameObject()->SetActive(static_cast<int>(i) < m_Conf->lv());
    }
    if (Engine::Text* text = m_TxtSubStage.Get()) {
        text->SetText(subStage);
        ViewAchieveStageItem_NoRewards::PaintRank(text, m_Conf->stage());
    }
}

}  // namespace Fenmark::Game
