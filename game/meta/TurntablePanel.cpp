/*
 * Runs a weighted prize wheel with milestone rewards for the number of spins made. Opening fills
 * the slot rows and weights, then the milestone rows, and then calls UpdateUI, which needs the
 * milestone rows in place. A turn goes from OnClickTurn through an ad to StartTurn, which records
 * the reward at once, and after a delay to ShowSpinReward. StartTurn sets trunOver to false and
 * UpdateUI sets it to true; while it is false, new clicks and the countdown are held back. When no
 * spin is left, Update counts the wait down and has UpdateUI read the save again.
 */
#include "game/meta/TurntablePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/OnEvent.h"
#include "framework/core/ServiceHooks.h"
#include "framework/data/TDLanguageTable.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/core/Define.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"
#include "game/core/GameExtensions.h"
#include "game/core/UIID.h"
#include "game/meta/DailyRewards.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/save/SaveEvents.h"
#include "game/tables/TDPropConfigTable.h"
#include "game/tables/TDTurntableConfigTable.h"
#include "game/tables/TDTurntableTimesConfigTable.h"
#include "game/ui/HubAds.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Fenmark::Game {
namespace {

using Tips = Define::TurntableDefine;

// These numbers are child positions, so reordering the children in the layout changes which widget
// the code writes to.
constexpr int kTimesLabel = 0;  // children of a milestone button
constexpr int kClaimedMark = 1;
constexpr int kHintBubble = 2;
constexpr int kRewardCount = 3;
constexpr int kSlotLabel = 0;  // children of a wheel slot
constexpr int kSlotIcon = 1;
constexpr int kSlotCount = 2;
// What follows the prefix is the milestone's number, counted from 1: "reward3" is the entry at
// index 2.
constexpr const char* kButtonPrefix = "reward";

Engine::Transform* TransformOf(const Engine::Ref<Engine::Button>& button) {
    Engine::Button* b = button.Get();
    return b ? b->GetTransform() : nullptr;
}

// Visibility and text are set apart. A null text keeps the words already there, which lets
// UpdateUI write a hint into a hidden bubble and show it later with a second call.
void SetHint(const Engine::Transform* button, bool isShown, const std::string* text = nullptr) {
    Engine::GameObject* bubble = DailyRewards::ChildOf(button, kHintBubble);
    if (bubble == nullptr) return;
    bubble->SetActive(isShown);
    if (text == nullptr) return;
    if (Engine::Text* label = DailyRewards::ChildText(bubble->GetTransform(), 0)) label->SetText(*text);
}

}  // namespace

void TurntablePanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<TurntablePanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &TurntablePanel::m_BtnClose)
        .Field("m_BtnTurn", &TurntablePanel::m_BtnTurn)
        .Field("m_Turntable", &TurntablePanel::m_Turntable)
        .Field("m_RewardSlider", &TurntablePanel::m_RewardSlider)
        .Field("m_TxtTurnCount", &TurntablePanel::m_TxtTurnCount)
        .Field("m_LstRewardIcon", &TurntablePanel::m_LstRewardIcon)
        .Field("m_LstTrsReward", &TurntablePanel::m_LstTrsReward)
        .Field("m_WaitMask", &TurntablePanel::m_WaitMask)
        .Field("m_TxtTips", &TurntablePanel::m_TxtTips);
}

void TurntablePanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &TurntablePanel::OnClickClose);
    if (Engine::Button* turn = m_BtnTurn.Get()) turn->onClick.AddListener(this, &TurntablePanel::OnClickTurn);
    const Engine::Ref<TurntablePanel> self(this);
    for (const Engine::Ref<Engine::Button>& ref : m_LstRewardIcon) {
        Engine::Button* button = ref.Get();
        if (button == nullptr) continue;
        const std::string name = button->GetGameObject()->GetName();
        // The listener keeps its own copy of the name and a Ref to the panel, so a click after the
        // panel is gone finds an empty Ref and does nothing.
        button->onClick.AddListener([self, name] {
            if (TurntablePanel* panel = self.Get()) panel->onClickReward(name);
        });
    }
    if (const Engine::Transform* last = m_LstRewardIcon.empty() ? nullptr : TransformOf(m_LstRewardIcon.back())) {
        // Read before ShowTurnTimesInfo moves the buttons. This x is the right end of the scale
        // for all milestones, and the value read here stays the same however often they are placed
        // again.
        m_ButtonsEndX = last->GetLocalPosition().x;
    }
}

void TurntablePanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    ShowTurntableInfo();
    ShowTurnTimesInfo();
    UpdateUI();
    // The flag holds the result of Register, so OnClose takes back only what was really
    // registered. A second open without a close adds no second handler, which would start two
    // turns for one event.
    if (!m_IsListening) {
        m_IsListening = Halvern::EventSystem::S().Register(EventID::OnTurntableGo,
                                                           Halvern::OnEvent(this, &TurntablePanel::OnTurntableGo));
    }
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kOpenSound);
}

void TurntablePanel::OnClose() {
    if (m_IsListening) {
        // Built from the same object and method as in OnPanelOpen, so that it names the same
        // handler.
        Halvern::EventSystem::S().UnRegister(EventID::OnTurntableGo, Halvern::OnEvent(this, &TurntablePanel::OnTurntableGo));
        m_IsListening = false;
    }
    // Ends the slider's movement so that it does not outlast the open panel.
    m_SliderTween.Kill();
    // A spin left before the wheel stopped is in the save already; the bars show it now.
    if (!trunOver) SaveEvents::RefreshTopPanel();
    Halvern::EventSystem::S().Send(EventID::OnRefreshRedPoint);
}

void TurntablePanel::OnPanelHideComplete() { CloseSelfPanel(); }

// With exactly one spin left the wheel stays open and TurntableClosePanel asks what to do with it.
// With none, or with two or more, the panel closes at once.
void TurntablePanel::OnClickClose() {
    const GameData* data = PlayerInfoMgr::data();
    if (data != nullptr && data->turntableCount == 1) {
        if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenTopPanel(UIID::TurntableClosePanel);
        return;
    }
    CloseSelfPanel();
}

// Takes the same way as a click on the button, including the trunOver check and the ad.
void TurntablePanel::OnTurntableGo(int /*eventId*/, const Halvern::EventParam& /*args*/) { OnClickTurn(); }

void TurntablePanel::SetTips(std::string_view key) {
    if (Engine::Text* tips = m_TxtTips.Get()) tips->SetText(Halvern::TDLanguageTable::Get(key));
}

void TurntablePanel::SetCountdown(int seconds) {
    // Update passes one less than waitTime, which can fall below zero; that is shown as 00:00. A
    // value of 125 gives 02:05.
    const int shown = std::max(seconds, 0);
    Engine::Image* mask = m_WaitMask.Get();
    if (Engine::Text* text = mask ? DailyRewards::ChildText(mask->GetTransform(), 0) : nullptr) {
        text->SetText(Engine::Format("{0:00}:{1:00}", shown / 60, shown % 60));
    }
}

// --- slots and milestones

void TurntablePanel::ShowTurntableInfo() {
    SetTips(Tips::STR_NORMAL_TIPS);
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    (void)data->GetNextTurnTime();
    // The two lists run in parallel: an index drawn from the weights selects the row at the same
    // index. They must be cleared and filled together.
    m_LstConfig.clear();
    m_LstWeight.clear();
    for (const TDTurntableConfig* row : TDTurntableConfigTable::GetTurntableConfigListByLevel(data->currentLevel)) {
        const int address = row->address();
        // The sign is tested before the cast, because a negative address would turn into a huge
        // unsigned index. With 8 slots, addresses 0 to 7 pass.
        Engine::Transform* slot = address >= 0 && static_cast<std::size_t>(address) < m_LstTrsReward.size()
                                      ? m_LstTrsReward[static_cast<std::size_t>(address)].Get()
                                      : nullptr;
        if (slot == nullptr) {
            // A row the wheel has no slot for could be drawn but never shown: it is left out.
            Halvern::Log::e("TurntablePanel: slot row {0} names place {1}, which the wheel ({2} slots) lacks; it is left out",
                            row->iD(), address, m_LstTrsReward.size());
            continue;
        }
        if (Engine::Text* label = DailyRewards::ChildText(slot, kSlotLabel)) label->SetText(std::string(row->desc()));
        const std::vector<int> reward = row->GetRewad();
        // A reward is a pair of item id and count. A row with another length or an unknown item
        // leaves the icon and count untouched but keeps its chance in the draw.
        if (reward.size() == 2 && TDPropConfigTable::GetData(reward[0]) != nullptr) {
            Engine::GameObject* icon = DailyRewards::ChildOf(slot, kSlotIcon);
            DailyRewards::SetItemIcon(*this, icon ? icon->GetComponent<Engine::Image>() : nullptr, reward[0],
                                      DailyRewards::kWhite);
            if (Engine::Text* count = DailyRewards::ChildText(slot, kSlotCount)) count->SetText(Engine::Format("x{0}", reward[1]));
        }
        m_LstConfig.push_back(row);
        m_LstWeight.push_back(row->weight());
    }
    // This only reports the short band. One row can still be spun, and StartTurn turns away an
    // empty list.
    if (m_LstConfig.size() < 2) {
        Halvern::Log::e("TurntablePanel: the band of level {0} has {1} usable slot rows; a wheel needs two or more",
                        data->currentLevel, m_LstConfig.size());
    }
}

void TurntablePanel::ShowTurnTimesInfo() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    m_LstTimesConfig = TDTurntableTimesConfigTable::GetTurntableConfigListByLevel(data->currentLevel);
    const int lastTimes = m_LstTimesConfig.empty() ? 0 : m_LstTimesConfig.back()->times();
    if (Engine::Slider* slider = m_RewardSlider.Get()) slider->SetMaxValue(static_cast<float>(lastTimes));
    // Has to come before the loop below, which divides by turntableMaxTimes to place the buttons.
    // The slider gets the same end value, so buttons and bar share one scale.
    data->SetTurntableMaxTimes(lastTimes);
    if (m_LstTimesConfig.size() < m_LstRewardIcon.size()) {
        Halvern::Log::e("TurntablePanel: the band of level {0} has {1} milestone rows for {2} buttons; the others are hidden",
                        data->currentLevel, m_LstTimesConfig.size(), m_LstRewardIcon.size());
    }
    for (std::size_t j = 0; j < m_LstRewardIcon.size(); ++j) {
        Engine::Button* button = m_LstRewardIcon[j].Get();
        if (button == nullptr) continue;
        // Buttons and rows are matched by place: with 3 rows and 5 buttons, the first three are
        // filled and the other two hidden.
        const bool hasRow = j < m_LstTimesConfig.size();
        button->GetGameObject()->SetActive(hasRow);
        if (!hasRow) continue;
        const TDTurntableTimesConfig& row = *m_LstTimesConfig[j];
        Engine::Transform* trs = button->GetTransform();
        for (const auto& [itemId, count] : row.dicReward()) {
            DailyRewards::SetItemIcon(*this, button->GetGameObject()->GetComponent<Engine::Image>(), itemId,
                                      DailyRewards::kGrey);
            if (Engine::Text* text = DailyRewards::ChildText(trs, kRewardCount)) text->SetText(Engine::Format("+{0}", count));
        }
        Engine::Vector3 pos = trs->GetLocalPosition();
        // Places the button in proportion to its spins. With a maximum of 20 and an end x of 400,
        // a row of 5 spins stands at 100. The casts keep the fraction, since 5 / 20 in integers is
        // 0.
        pos.x = static_cast<float>(row.times()) / static_cast<float>(data->turntableMaxTimes) * m_ButtonsEndX;
        trs->SetLocalPosition(pos);
        if (Engine::Text* label = DailyRewards::ChildText(trs, kTimesLabel)) label->SetText(Engine::Format("{0}", row.times()));
        // Marks and hints start hidden; UpdateUI then sets them from the save.
        DailyRewards::SetChildActive(trs, kClaimedMark, false);
        DailyRewards::SetChildActive(trs, kHintBubble, false);
    }
}

// Rebuilds the buttons, countdown, slider and hints from the save, whatever was shown before. The
// waiting branch and the ready branch therefore each set the turn button and the mask, so that one
// undoes the other.
void TurntablePanel::UpdateUI() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    trunOver = true;
    if (Engine::Button* close = m_BtnClose.Get()) close->GetGameObject()->SetActive(true);
    Engine::Button* turn = m_BtnTurn.Get();
    Engine::Image* mask = m_WaitMask.Get();
    if (data->turntableCount <= 0) {
        if (turn) {
            turn->GetGameObject()->SetActive(false);
            turn->SetEnabled(false);
        }
        SetTips(Tips::STR_WAITING_TIPS);
        if (mask) mask->GetGameObject()->SetActive(true);
        // The wait is read from the save here and counted down locally by Update; timer gathers
        // the frame times until a second is full.
        waitTime = static_cast<float>(data->GetNextTurnTime());
        timer = 0.f;
        SetCountdown(static_cast<int>(waitTime));
    } else {
        SetTips(Tips::STR_NORMAL_TIPS);
        if (turn) {
            turn->SetEnabled(true);
            turn->GetGameObject()->SetActive(true);
        }
        if (mask) mask->GetGameObject()->SetActive(false);
    }

    if (Engine::Text* count = m_TxtTurnCount.Get()) count->SetText(Engine::Format("{0}", data->turntableTimes));
    if (Engine::Slider* slider = m_RewardSlider.Get()) {
        // The old movement ends first, otherwise two tweens would pull the slider toward different
        // values.
        m_SliderTween.Kill();
        m_SliderTween = Engine::UITweens::Value(slider, static_cast<float>(data->turntableTimes), kSliderSeconds);
    }

    // The shorter list sets the limit, so the same index is valid for both buttons and rows.
    const std::size_t shown = std::min(m_LstRewardIcon.size(), m_LstTimesConfig.size());
    int nearest = -1;
    std::size_t claimed = 0;
    // Runs from the last place to the first, so nearest ends as the lowest unreached one. With
    // milestones at 3, 5 and 10 and 4 spins made, 10 sets it to 2 and then 5 sets it to 1. The
    // test comes before the decrement, so the body sees index 0 and then stops.
    for (std::size_t i = shown; i-- > 0;) {
        Engine::Button* button = m_LstRewardIcon[i].Get();
        if (button == nullptr) continue;
        Engine::Transform* trs = button->GetTransform();
        Engine::Image* image = button->GetGameObject()->GetComponent<Engine::Image>();
        const int times = m_LstTimesConfig[i]->times();
        // A flag list shorter than the row of buttons counts the places it lacks as unclaimed.
        const bool isClaimed = i < data->lstTurntableReward.size() && data->lstTurntableReward[i];
        if (isClaimed) {
            button->SetEnabled(true);
            button->SetInteractable(false);
            DailyRewards::SetChildActive(trs, kClaimedMark, true);
            SetHint(trs, false);
            if (image) image->SetColor(DailyRewards::kWhite);
            if (Engine::Text* text = DailyRewards::ChildText(trs, kRewardCount)) text->SetText("");
            ++claimed;
        } else if (data->turntableTimes < times) {
            button->SetEnabled(false);
            DailyRewards::SetChildActive(trs, kClaimedMark, false);
            // The text carries the spins still to go, 6 for a milestone of 10 after 4 spins. It is
            // written while the bubble is hidden and is kept for the call after the loop.
            const std::string hint =
                Halvern::TDLanguageTable::GetFormat(Tips::STR_LAST_TIMES_REWARD, times - data->turntableTimes);
            SetHint(trs, false, &hint);
            nearest = static_cast<int>(i);
        } else {
            button->SetEnabled(true);
            // Undoes the claimed branch, which switches interaction off.
            button->SetInteractable(true);
            DailyRewards::SetChildActive(trs, kClaimedMark, false);
            const std::string hint = Halvern::TDLanguageTable::Get(Tips::STR_GET_TIMES_REWARD);
            SetHint(trs, true, &hint);
            if (image) image->SetColor(DailyRewards::kWhite);
        }
    }
    // Must follow the loop, which hides the bubble of each unreached milestone. Only the nearest
    // of them is shown, next to those ready to be claimed.
    if (nearest >= 0) SetHint(TransformOf(m_LstRewardIcon[static_cast<std::size_t>(nearest)]), true);
    // The test for shown > 0 matters because 0 equals 0 for an empty band, and shown - 1 would
    // then wrap round to a huge index.
    if (shown > 0 && claimed == shown) {
        const std::string finish = Halvern::TDLanguageTable::Get(Tips::STR_REWARD_FINISH);
        SetHint(TransformOf(m_LstRewardIcon[shown - 1]), true, &finish);
    }
}

void TurntablePanel::Update() {
    const GameData* data = PlayerInfoMgr::data();
    // The countdown runs only while no spin is left and the wheel is not turning.
    if (data == nullptr || data->turntableCount > 0 || !trunOver) return;
    timer += Engine::Time::GetDeltaTime();
    if (timer < 1.f) return;
    timer = 0.f;
    // The label runs one ahead of waitTime, which drops at the end of the method. Starting from 3,
    // the ticks show 00:02, 00:01 and 00:00, and the fourth finds waitTime at 0 and refreshes the
    // panel.
    SetCountdown(static_cast<int>(waitTime) - 1);
    if (waitTime <= 0.f) {
        // Called before UpdateUI, which reads the turn count again and chooses between the ready
        // and the waiting state.
        if (GameData* record = PlayerInfoMgr::data()) (void)record->GetNextTurnTime();
        UpdateUI();
    }
    waitTime -= 1.f;
}

// --- spins

void TurntablePanel::OnClickTurn() {
    if (!trunOver) return;  // one spin at a time
    // The ad's callback may come after the panel is gone, so it holds a Ref and checks it rather
    // than using a bare pointer.
    const Engine::Ref<TurntablePanel> self(this);
    Halvern::CustomExtensions::PlayAd(
        "SignInPanel",
        [self](bool /*isClicked*/) {
            if (TurntablePanel* panel = self.Get()) panel->StartTurn();
        },
        HubAds::kReadyKey, HubAds::kPlacement);
}

void TurntablePanel::StartTurn() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    // This and the next check come before any change to the panel: when no row exists or the save
    // refuses the turn, nothing is granted and trunOver is left as it was.
    if (m_LstConfig.empty()) {
        Halvern::Log::e("TurntablePanel: the band of level {0} has no slot row; no spin", data->currentLevel);
        return;
    }
    if (!data->GetTurntable()) {
        GameData::ShowMessage(kNoSpinMessage);
        return;
    }
    (void)data->GetNextTurnTime();
    SetTips(Tips::STR_TURNING_TIPS);
    trunOver = false;

    // The drawn row is both what is granted and where the wheel stops, whatever the order of
    // the band's rows; a band of one row is drawn as that row.
    const int index = GameExtensions::RandomByWeight(m_LstWeight, static_cast<int>(m_LstConfig.size()) - 1);
    const TDTurntableConfig& row = *m_LstConfig[static_cast<std::size_t>(index)];
    // This place is used below to find the slot to stop at, so the wheel shows the very row that
    // was granted.
    m_LastSlot = row.address();

    // The reward and the task reports are recorded with the spin, so leaving before the
    // wheel stops loses nothing; the show at the stop only tells the player.
    const std::vector<int> reward = row.GetRewad();
    const bool hasReward = reward.size() == 2;
    if (hasReward) data->AddProp(reward[0], reward[1], false);
    SaveEvents::Send(EventID::OnTaskTrigger, {Engine::Value(Enum_TaskType::CheckDrawCount)});
    // A row at place 0 is reported a second time, as the big reward, on top of the plain draw
    // report.
    if (row.address() == 0) SaveEvents::Send(EventID::OnTaskTrigger, {Engine::Value(Enum_TaskType::CheckGetDrawBigReward)});

    // Both ways to act are shut off for the turn. UpdateUI brings back the close button, and the
    // turn button too if spins remain.
    if (Engine::Button* turn = m_BtnTurn.Get()) turn->SetEnabled(false);
    if (Engine::Button* close = m_BtnClose.Get()) close->GetGameObject()->SetActive(false);
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kSpinSound);

    Engine::Transform* wheel = m_Turntable.Get();
    // The index is in range because ShowTurntableInfo keeps only rows whose address has a slot.
    // The slot may still be empty by now, so it is checked before the turn.
    Engine::Transform* slot = m_LstTrsReward[static_cast<std::size_t>(m_LastSlot)].Get();
    if (wheel && slot) {
        // An earlier rotation is ended before the angles are read, so the new one starts from a
        // wheel that no tween is moving.
        Engine::Tweens::Kill(wheel, true);
        const float slotAngle = slot->GetEulerAngles().z;
        Engine::Vector3 angles = wheel->GetLocalEulerAngles();
        // Taking off the slot's present angle gives the same end for whichever slot is drawn: one
        // standing at 90 turns by kSpinDegrees - 90 and so ends at kSpinDegrees.
        angles.z += kSpinDegrees - slotAngle;
        Engine::TransformTweens::LocalRotate(wheel, angles, kSpinSeconds, Engine::RotateMode::kFastBeyond360)
            .SetEase(Engine::Ease::kOutQuint);
    }
    if (Halvern::IAnalyticsHook* analytics = Halvern::ServiceHooks::GetAnalytics()) analytics->CustomEvent("Spin", "");

    // Plain numbers are copied for the delayed call. Without a reward pair the id is 0, and
    // ShowSpinReward shows its message only for an id found in the prop table.
    const int itemId = hasReward ? reward[0] : 0;
    const int count = hasReward ? reward[1] : 0;
    const Engine::Ref<TurntablePanel> self(this);
    // Stops a reveal still waiting from an earlier turn, so that no more than one is pending.
    StopCoroutine(m_RevealTask);
    m_RevealTask = Halvern::CustomExtensions::CallWithDelay(
        *this,
        [self, itemId, count] {
            if (TurntablePanel* panel = self.Get()) panel->ShowSpinReward(itemId, count);
        },
        kRevealSeconds);
}

// Grants nothing, since StartTurn has done that already. It shows the result and then lets
// UpdateUI set trunOver, which allows the next turn.
void TurntablePanel::ShowSpinReward(int itemId, int count) {
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kRewardSound);
    if (const TDPropConfig* prop = TDPropConfigTable::GetData(itemId)) {
        GameData::ShowMessage(Engine::Format("{0}: +{1}", prop->name(), count));
    }
    SaveEvents::RefreshTopPanel();
    UpdateUI();
}

// --- milestones

void TurntablePanel::onClickReward(const std::string& buttonName) {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    int k = 0;
    // A name without the prefix leaves k at 0, and atoi also gives 0 when no digits follow, so
    // both are turned away by the range check. "reward2" gives 2, which is place 1.
    if (buttonName.starts_with(kButtonPrefix)) k = std::atoi(buttonName.c_str() + std::string_view(kButtonPrefix).size());
    if (k < 1 || k > Define::TurntableDefine::MAX_TURNTABLE_TIMES_REWARD) {
        Halvern::Log::w("TurntablePanel: {0} is no milestone button", buttonName);
        return;
    }
    // The claim grants the milestone the button shows: the band's row at its place.
    const std::size_t place = static_cast<std::size_t>(k - 1);
    // The number may be within the general limit and still lie beyond the rows of this level's
    // band.
    if (place >= m_LstTimesConfig.size()) {
        Halvern::Log::e("TurntablePanel: milestone {0} has no row in the band of level {1}", k, data->currentLevel);
        return;
    }
    // The save has to accept the claim first; if it refuses, nothing is granted. The flag index k
    // - 1 is the same as the row's place, so claim and reward stay matched.
    if (!data->GetTurntableTimesReward(k - 1)) return;
    GetRewardList list;
    DailyRewards::Grant(*data, m_LstTimesConfig[place]->dicReward(), list);
    // Redraws after the claim is recorded, so the button changes to its claimed look.
    UpdateUI();
    DailyRewards::ShowPopup(list);
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kRewardSound);
}

}  // namespace Fenmark::Game
