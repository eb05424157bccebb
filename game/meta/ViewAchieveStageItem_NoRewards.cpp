/*
 * Draws one achievement type's rank entry and lets a ready rank be claimed by touch. Init binds
 * the entry to a main id and a panel and must come before OnOpen, which subscribes through that
 * panel and draws for the first time. RefeshUI rebuilds the picture from the save record and the
 * config tables, and OnStageLvUp runs it again when the event carries this id. A touch goes
 * through OnClickThis, which either opens the type's page or leads to GetReward, depending on the
 * panel type set on the component.
 */
#include "game/meta/ViewAchieveStageItem_NoRewards.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Value.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/FloatMessage.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/meta/ViewAchieveItem.h"
#include "game/save/AchievementStageData.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"

#include <string>

namespace Fenmark::Game {
namespace {

constexpr const char* kNotReadyMessage = "You can receive rewards after you finish your achievements and upgrade honer!";
constexpr const char* kEffectName = "Ring_FoLight";
constexpr const char* kSubStageKey = "Achieve_Stage_Lv";

}  // namespace

// The strings are the names the fields are registered under, so renaming a member must leave its
// string matching the stored component data. The glow is absent here because Init finds it by
// child name.
void ViewAchieveStageItem_NoRewards::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewAchieveStageItem_NoRewards>()
        .Field("m_TxtName", &ViewAchieveStageItem_NoRewards::m_TxtName)
        .Field("m_TxtSubStage", &ViewAchieveStageItem_NoRewards::m_TxtSubStage)
        .Field("m_ImgIcon", &ViewAchieveStageItem_NoRewards::m_ImgIcon)
        .Field("m_ImgIconBg", &ViewAchieveStageItem_NoRewards::m_ImgIconBg)
        .Field("m_LstStars", &ViewAchieveStageItem_NoRewards::m_LstStars)
        .Field("m_BtnThis", &ViewAchieveStageItem_NoRewards::m_BtnThis)
        .Field("m_CurPanelType", &ViewAchieveStageItem_NoRewards::m_CurPanelType);
}

// Stages 2 and 3 have their own colours. Everything else shares the default, including the 0 that
// RefeshUI passes when there is no stage row to show.
std::string_view ViewAchieveStageItem_NoRewards::RankColour(int stage) {
    switch (stage) {
        case 2: return "396ecf";
        case 3: return "573ca5";
        default: return "8f552a";
    }
}

void ViewAchieveStageItem_NoRewards::PaintRank(Engine::Text* text, int stage) {
    // The text itself carries the rank's colour: the UI kit draws no outline or shadow.
    if (text != nullptr) text->SetColor(Halvern::CustomExtensions::HexToColor(RankColour(stage), false));
}

// Gives null when no save data is available, so callers test the result before using it.
AchievementStageData* ViewAchieveStageItem_NoRewards::SaveData() const {
    GameData* data = PlayerInfoMgr::data();
    return data ? data->achieveStageDatas.GetAchieveRecorder(m_MainId) : nullptr;
}

void ViewAchieveStageItem_NoRewards::Init(int mainId, Halvern::AbstractPanel* panel, bool isNext) {
    m_MainId = mainId;
    m_HoldingPanel = panel;
    m_IsNext = isNext;
    m_Conf = TDAchievementMainConfigTable::Find(mainId);
    if (Engine::Text* name = m_TxtName.Get(); name != nullptr && m_Conf != nullptr) {
        name->SetText(Halvern::TDLanguageTable::Get(m_Conf->title()));
    }
    // Init can run again to bind the entry to another id, but the click listener may be added just
    // once. A second listener would run OnClickThis twice for one touch.
    if (!m_HvInit) {
        m_HvInit = true;
        if (Engine::Button* button = m_BtnThis.Get()) button->onClick.AddListener(this, &ViewAchieveStageItem_NoRewards::OnClickThis);
    }
    // Cleared before the search so that an entry without the child, or whose child has no particle
    // system, ends with no effect. The show and hide methods then do nothing.
    m_EffCanGet = nullptr;
    if (Engine::Transform* effect = GetTransform()->Find(kEffectName)) {
        if (auto* particles = effect->GetGameObject()->GetComponent<Engine::ParticleSystem>()) {
            m_EffCanGet = particles;
            effect->GetGameObject()->SetActive(false);
        }
    }
}

void ViewAchieveStageItem_NoRewards::OnOpen() {
    if (Halvern::AbstractPanel* panel = m_HoldingPanel.Get()) {
        panel->RegisterEvent(EventID::OnAchivStageLvUp, Halvern::OnEvent(this, &ViewAchieveStageItem_NoRewards::OnStageLvUp));
    }
    RefeshUI();
}

// The event reaches entries of other types too, so the first argument must be an int equal to this
// entry's id. An empty or differently typed argument list is ignored.
void ViewAchieveStageItem_NoRewards::OnStageLvUp(int /*key*/, const Halvern::EventParam& args) {
    int id = 0;
    if (!args.empty() && args[0].TryGet(id) && id == m_MainId) RefeshUI();
}

// Stars and glow are switched off before the early return, so an entry without a record or config
// row keeps neither from an earlier fill. The glow comes back only through the next-rank branch.
void ViewAchieveStageItem_NoRewards::RefeshUI() {
    for (const Engine::Ref<Engine::Image>& star : m_LstStars) {
        if (Engine::Image* image = star.Get()) image->GetGameObject()->SetActive(false);
    }
    HideCanGetReward();
    AchievementStageData* record = SaveData();
    if (record == nullptr || m_Conf == nullptr) return;  // the panel logs and closes
    const TDAchievementStageConfig* shown = record->GetStageConf();
    // The next-rank entry displays the row after the current one, yet readiness is read from the
    // current record. With no following row, shown becomes null, the glow stays off and the three
    // numbers below fall to 0.
    if (m_IsNext && shown != nullptr) {
        shown = TDAchievementStageConfigTable::GetNextConfByCurConf(*shown);
        if (shown != nullptr && record->completed && !record->rewarded) ShowCanGetReward();
    }
    // For a row with stage 2, subStage 3 and lv 4, the picture name is the type's icon name
    // followed by "2", the text key is "Achieve_Stage_Lv3", and star indexes 0 to 3 are on.
    const int stage = shown ? shown->stage() : 0;
    const int subStage = shown ? shown->subStage() : 0;
    const int stars = shown ? shown->lv() : 0;
    for (std::size_t i = 0; i < m_LstStars.size(); ++i) {
        // A lv larger than the star list simply turns on every star, since the loop is bounded by
        // the list.
        if (Engine::Image* image = m_LstStars[i].Get()) image->GetGameObject()->SetActive(static_cast<int>(i) < stars);
    }
    Halvern::AbstractPanel* panel = m_HoldingPanel.Get();
    if (Engine::Image* background = m_ImgIconBg.Get(); background != nullptr && panel != nullptr) {
        background->SetSprite(panel->FindSprite(std::string(m_Conf->icon()) + std::to_string(stage), false));
        // Comes after SetSprite because the native size is taken from the sprite now assigned.
        background->SetNativeSize();
    }
    if (Engine::Text* text = m_TxtSubStage.Get()) {
        text->SetText(Halvern::TDLanguageTable::Get(kSubStageKey + std::to_string(subStage)));
        PaintRank(text, stage);
    }
}

void ViewAchieveStageItem_NoRewards::OnClickThis() {
    switch (m_CurPanelType) {
        case PanelType::Main:
            if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) {
                ui->OpenTopPanel(UIID::AchievementTaskPanel, nullptr, {Engine::Value(m_MainId)});
            }
            return;
        case PanelType::Sub: {
            // On the type's page only the next-rank entry reacts; the current-rank entry ignores
            // touches.
            if (!m_IsNext) return;
            const AchievementStageData* record = SaveData();
            if (record == nullptr) return;
            // A claim needs completed set and rewarded clear, the same pair RefeshUI tests for the
            // glow. Either one failing shows the message and leaves the save untouched.
            if (!record->completed || record->rewarded) {
                Halvern::FloatMessage::S().ShowMsg(kNotReadyMessage);
                return;
            }
            GetReward();
            return;
        }
        case PanelType::Stage:
        case PanelType::Reward: return;
    }
}

// Pays out the record's current stage row, then lets the record note the claim. It does not redraw
// the entry itself; that happens when the rank-up event for this id arrives at OnStageLvUp.
void ViewAchieveStageItem_NoRewards::GetReward() {
    AchievementStageData* record = SaveData();
    const TDAchievementStageConfig* rank = record ? record->GetStageConf() : nullptr;
    if (rank == nullptr) return;
    std::vector<std::string> rewards;
    // A reward string "a|b" becomes two entries. An empty one skips the split and hands
    // GrantRewards an empty list, and the claim still goes on.
    if (!rank->reward().empty()) rewards = Engine::Split(rank->reward(), '|');
    ViewAchieveItem::GrantRewards(rewards);
    HideCanGetReward();
    record->GetReward();
    // Read again after the claim, so the reward panel gets the id of the row the record reports
    // now, not necessarily the one just paid. If there is no row, the panel stays closed but the
    // rewards are already granted.
    const TDAchievementStageConfig* now = record->GetStageConf();
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S(); ui != nullptr && now != nullptr) {
        ui->OpenTopPanel(UIID::AchievementGetRewardPanel, nullptr, {Engine::Value(now->id())});
    }
}

void ViewAchieveStageItem_NoRewards::ShowCanGetReward() {
    Engine::ParticleSystem* effect = m_EffCanGet.Get();
    if (effect == nullptr) return;
    // Restarted in front of the panel's canvas.
    effect->GetGameObject()->SetActive(false);
    const Engine::Canvas* canvas = GetGameObject()->GetComponentInParent<Engine::Canvas>(true);
    // One above the nearest parent canvas: with the canvas at order 10, the particles draw at 11.
    // Without a canvas or renderer the order is left alone and the effect still turns on.
    if (auto* renderer = effect->GetGameObject()->GetComponent<Engine::ParticleSystemRenderer>(); renderer && canvas) {
        renderer->SetSortingOrder(canvas->GetSortingOrder() + 1);
    }
    effect->GetGameObject()->SetActive(true);
}

void ViewAchieveStageItem_NoRewards::HideCanGetReward() {
    if (Engine::ParticleSystem* effect = m_EffCanGet.Get()) effect->GetGameObject()->SetActive(false);
}

}  // namespace Fenmark::Game
