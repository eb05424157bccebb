/*
 * Draws one achievement line and pays out its claim. Init stores two ids and the holding panel;
 * each later method looks the save record up again through SaveData and takes the table row from
 * it through Conf, so no pointer into the save is kept between calls. RefreshUI fills the parts
 * that belong to the level and then runs RefreshDesc and RefreshProgress, while a progress event
 * redraws the progress part alone. RefreshDesc also keeps the full text that the press-and-hold
 * tip shows. Init has to come before the other calls, since both lookups start from its ids.
 */
#include "game/meta/ViewAchieveTaskItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/FloatMessage.h"
#include "game/core/EventID.h"
#include "game/meta/AchievementTaskPanel.h"
#include "game/meta/ViewAchieveItem.h"
#include "game/save/AchievementData.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/ui/PressAndHoldButton.h"
#include "game/ui/TextCut.h"

#include <memory>

namespace Fenmark::Game {
namespace {

constexpr const char* kNotCompleteMessage = "Achievement didn't complete!";
constexpr const char* kClaimSound = "bonusget";
constexpr const char* kDefaultIcon = "Achiv_icon_Default";

// Null-tolerant switch, so RefreshProgress can pass on objects whose component reference is empty
// without testing each one.
void Show(Engine::GameObject* object, bool isShown) {
    if (object != nullptr) object->SetActive(isShown);
}

}  // namespace

void ViewAchieveTaskItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewAchieveTaskItem>()
        .Field("m_TxtName", &ViewAchieveTaskItem::m_TxtName)
        .Field("m_TxtDesc", &ViewAchieveTaskItem::m_TxtDesc)
        .Field("m_TxtLv", &ViewAchieveTaskItem::m_TxtLv)
        .Field("m_TxtExp", &ViewAchieveTaskItem::m_TxtExp)
        .Field("m_TxtBtn", &ViewAchieveTaskItem::m_TxtBtn)
        .Field("m_TxtRwdExp", &ViewAchieveTaskItem::m_TxtRwdExp)
        .Field("m_TxtComplete", &ViewAchieveTaskItem::m_TxtComplete)
        .Field("m_ImgIcon", &ViewAchieveTaskItem::m_ImgIcon)
        .Field("m_ImgBg", &ViewAchieveTaskItem::m_ImgBg)
        .Field("m_ImgBtnBg", &ViewAchieveTaskItem::m_ImgBtnBg)
        .Field("m_ImgRedDot", &ViewAchieveTaskItem::m_ImgRedDot)
        .Field("m_ImgIconExp", &ViewAchieveTaskItem::m_ImgIconExp)
        .Field("m_BtnGet", &ViewAchieveTaskItem::m_BtnGet)
        .Field("m_SliderExp", &ViewAchieveTaskItem::m_SliderExp)
        .Field("m_GoRwdRoot", &ViewAchieveTaskItem::m_GoRwdRoot)
        .Field("m_HoldBtn", &ViewAchieveTaskItem::m_HoldBtn)
        .Field("m_GoTipPosTrans", &ViewAchieveTaskItem::m_GoTipPosTrans);
}

// Walks from the save to the main type's stage record and then to the line. A missing step gives
// nullptr, so callers treat an unloaded save and an unknown id alike.
AchievementData* ViewAchieveTaskItem::SaveData() const {
    GameData* data = PlayerInfoMgr::data();
    AchievementStageData* stage = data ? data->achieveStageDatas.GetAchieveRecorder(m_MainId) : nullptr;
    return stage ? stage->GetAchieveRecorder(m_AchivId) : nullptr;
}

// The row comes from the record on each call and is not cached, because a claim can move the line
// on to another level with its own goal and experience.
const TDAchievementConfig* ViewAchieveTaskItem::Conf() const {
    const AchievementData* record = SaveData();
    return record ? record->GetConf() : nullptr;
}

// Can be called again to bind the same item to another line. It only stores the binding and the
// listeners; nothing is drawn until RefreshUI.
void ViewAchieveTaskItem::Init(int mainId, int achivId, Halvern::AbstractPanel* panel) {
    m_MainId = mainId;
    m_AchivId = achivId;
    m_HoldingPanel = panel;
    // The item's own buttons need their listeners once. The flag keeps a rebind from adding them
    // again, which would let one click run the handler more than once.
    if (!m_HvInit) {
        m_HvInit = true;
        if (Engine::Button* get = m_BtnGet.Get()) get->onClick.AddListener(this, &ViewAchieveTaskItem::OnClickGet);
        if (PressAndHoldButton* hold = m_HoldBtn.Get()) {
            hold->onHoldEnough.AddListener(this, &ViewAchieveTaskItem::OnHoldEnough);
            hold->onPointerUp.AddListener(this, &ViewAchieveTaskItem::OnHoldUp);
        }
    }
    // Registered again on every bind: the bus refuses a second copy and the panel's close drops it.
    if (panel != nullptr) {
        panel->RegisterEvent(EventID::OnAchievementChecked, Halvern::OnEvent(this, &ViewAchieveTaskItem::OnAchievementChecked));
    }
}

void ViewAchieveTaskItem::RefreshUI() {
    const AchievementData* record = SaveData();
    const TDAchievementConfig* conf = Conf();
    if (record == nullptr || conf == nullptr) return;
    if (Engine::Text* name = m_TxtName.Get()) name->SetText(Halvern::TDLanguageTable::Get(record->GetTitle()));
    if (Engine::Text* lv = m_TxtLv.Get()) lv->SetText(std::to_string(conf->lv()));
    Halvern::AbstractPanel* panel = m_HoldingPanel.Get();
    if (Engine::Image* icon = m_ImgIcon.Get(); icon != nullptr && panel != nullptr) {
        // An empty icon name skips the lookup, and a name the panel can't find gives an invalid
        // sprite; both cases end at the default icon.
        Engine::Sprite sprite = conf->icon().empty() ? Engine::Sprite() : panel->FindSprite(conf->icon(), false);
        if (!sprite.IsValid()) sprite = panel->FindSprite(kDefaultIcon, false);
        icon->SetSprite(sprite);
        // Comes after SetSprite because the native size is taken from the sprite now set.
        icon->SetNativeSize();
    }
    RefreshDesc();
    RefreshProgress();
}

void ViewAchieveTaskItem::RefreshDesc() {
    const AchievementData* record = SaveData();
    Engine::Text* desc = m_TxtDesc.Get();
    if (record == nullptr || desc == nullptr) return;
    // The uncut text is stored before fitting, since OnHoldEnough hands it to the tip. The tip is
    // allowed only when the fitted text was really shortened.
    m_StrDesc = ViewAchieveItem::DescriptionOf(*record);
    const TextCut cut = TextCut::FitInto(m_StrDesc, *desc);  // the task rows' cut
    m_CanShowTip = cut.isCut;
    desc->SetText(cut.shown);
}

void ViewAchieveTaskItem::RefreshProgress() {
    const AchievementData* record = SaveData();
    const TDAchievementConfig* conf = Conf();
    if (record == nullptr || conf == nullptr) return;
    if (Engine::Text* exp = m_TxtExp.Get()) exp->SetText(std::to_string(record->current) + "/" + std::to_string(conf->questGoal()));
    // Sets the bar without raising its change event, so a redraw isn't taken for a user's drag.
    if (Engine::Slider* slider = m_SliderExp.Get()) slider->SetValueWithoutNotify(record->GetCurProgress());
    Halvern::AbstractPanel* panel = m_HoldingPanel.Get();
    // Does nothing when the image or the panel is missing, because the sprites are found through
    // the panel.
    const auto setSprite = [panel](const Engine::Ref<Engine::Image>& image, std::string_view name) {
        if (image.Get() != nullptr && panel != nullptr) image.Get()->SetSprite(panel->FindSprite(name, false));
    };
    Engine::Button* get = m_BtnGet.Get();
    Engine::GameObject* button = get ? get->GetGameObject() : nullptr;
    Engine::GameObject* rewards = m_GoRwdRoot.Get() ? m_GoRwdRoot.Get()->GetGameObject() : nullptr;
    Engine::GameObject* redDot = m_ImgRedDot.Get() ? m_ImgRedDot.Get()->GetGameObject() : nullptr;
    Engine::GameObject* complete = m_TxtComplete.Get() ? m_TxtComplete.Get()->GetGameObject() : nullptr;
    // With the whole line finished there is nothing left to claim: the button and red dot go off,
    // the complete text comes on, and the claimable styling below is skipped.
    if (record->CheckIsFinishAll()) {
        Show(button, false);
        Show(complete, true);
        Show(redDot, false);
        setSprite(m_ImgBg, "Task_bg_0");
        return;
    }
    // One flag drives the button, the red dot and three sprites, so they can't disagree. With a
    // goal of 10, a record at 4 and not completed reads "4/10" with a disabled button and grey
    // art; once completed and not yet rewarded, all of them switch to the claimable look.
    const bool claimable = record->completed && !record->rewarded;
    Show(button, true);
    if (get != nullptr) get->SetInteractable(claimable);
    Show(rewards, true);
    if (Engine::Text* rwdExp = m_TxtRwdExp.Get()) rwdExp->SetText("x" + std::to_string(conf->achivExp()));
    Show(complete, false);
    Show(redDot, claimable);
    setSprite(m_ImgIconExp, claimable ? "Achiv_exp" : "Achiv_exp_grey");
    setSprite(m_ImgBtnBg, claimable ? "common_btn1" : "common_btn7");
    setSprite(m_ImgBg, claimable ? "Task_bg_2" : "Task_bg_1");
}

// Completed but unrewarded gives 0, not completed gives 1, completed and rewarded gives 2. A
// missing record also gives 2, so it sorts with the finished lines.
int ViewAchieveTaskItem::GetStatus() const {
    const AchievementData* record = SaveData();
    if (record == nullptr) return 2;
    if (record->completed && !record->rewarded) return 0;
    return record->completed ? 2 : 1;
}

int ViewAchieveTaskItem::GetOrder() const {
    const TDAchievementConfig* conf = Conf();
    return conf ? conf->order() : 0;
}

// Only an AchievementTaskPanel has the tip, so under another kind of panel the cast gives nullptr
// and the hold does nothing.
void ViewAchieveTaskItem::OnHoldEnough(Engine::GameObject* /*button*/) {
    if (!m_CanShowTip) return;
    if (auto* panel = dynamic_cast<AchievementTaskPanel*>(m_HoldingPanel.Get())) panel->ShowTip(m_StrDesc, m_GoTipPosTrans.Get());
}

// Hides without checking m_CanShowTip, so a tip can't stay up if the text was refitted during the
// hold.
void ViewAchieveTaskItem::OnHoldUp() {
    if (auto* panel = dynamic_cast<AchievementTaskPanel*>(m_HoldingPanel.Get())) panel->HideTip();
}

void ViewAchieveTaskItem::OnAchievementChecked(int /*key*/, const Halvern::EventParam& args) {
    const TDAchievementConfig* conf = Conf();
    if (args.empty() || conf == nullptr) return;
    const auto record = args[0].GetShared<AchievementData>();
    // Matches by subId and not by row, so an event for another level of the same line still
    // redraws it.
    if (record && record->GetConf() && record->GetConf()->subId() == conf->subId()) RefreshProgress();
}

void ViewAchieveTaskItem::OnClickGet() {
    AchievementData* record = SaveData();
    const TDAchievementConfig* conf = Conf();
    if (record == nullptr || conf == nullptr) return;
    // The state is checked again here and not left to the button's interactable flag, since
    // OnClickGet is public. An unfinished line gets a message; an already rewarded one is ignored
    // silently.
    if (!record->completed) {
        Halvern::FloatMessage::S().ShowMsg(kNotCompleteMessage);
        return;
    }
    if (record->rewarded) return;
    // The experience goes first, so it is the claimed level's and not the next one's.
    Halvern::EventSystem::S().Send(EventID::OnAchievementStageTrigger,
                                   {Engine::Value(conf->type()), Engine::Value(conf->achivExp())});
    record->GetReward();
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kClaimSound);
}

}  // namespace Fenmark::Game
