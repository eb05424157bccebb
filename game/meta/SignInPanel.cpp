/*
 * Builds the calendar and the milestone bar from the config tables on opening, then redraws them
 * from the save record after each sign-in. UpdateUI has to follow the two building steps, because
 * it draws on the cells and icons they prepare. A click asks the record for today's reward first
 * and turns to a missed day, behind an ad, only when there is none. Both paths end in
 * GetSignInReward and then UpdateUI.
 */
#include "game/meta/SignInPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"
#include "game/meta/DailyRewards.h"
#include "game/meta/SignInGiftItem.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDSignInConfigTable.h"
#include "game/tables/TDSignInTimesConfigTable.h"
#include "game/ui/HubAds.h"

#include <string>

namespace Fenmark::Game {
namespace {

constexpr float kSliderSeconds = 0.2f;
constexpr int kTimesLabel = 0;    // children of a milestone icon
constexpr int kReachedMark = 1;
constexpr int kRewardCount = 2;

Engine::Transform* TransformOf(const Engine::Ref<Engine::Image>& image) {
    Engine::Image* img = image.Get();
    return img ? img->GetTransform() : nullptr;
}

}  // namespace

void SignInPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SignInPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &SignInPanel::m_BtnClose)
        .Field("m_BtnSignIn", &SignInPanel::m_BtnSignIn)
        .Field("m_ObjItem", &SignInPanel::m_ObjItem)
        .Field("m_PnlGift", &SignInPanel::m_PnlGift)
        .Field("m_RewardSlider", &SignInPanel::m_RewardSlider)
        .Field("m_TxtSignInCount", &SignInPanel::m_TxtSignInCount)
        .Field("m_LstRewardIcon", &SignInPanel::m_LstRewardIcon);
}

void SignInPanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &SignInPanel::OnClickClose);
    if (Engine::Button* sign = m_BtnSignIn.Get()) sign->onClick.AddListener(this, &SignInPanel::OnClickSignIn);
    // The bar's length is the last icon's authored place: the icons are placed along it.
    if (!m_LstRewardIcon.empty()) {
        // Read before ShowSignTimesInInfo moves the icons. Read after that, a last milestone at 21
        // of 28 would give three quarters of the length, and each further rebuild would shrink it
        // again.
        if (const Engine::Transform* last = TransformOf(m_LstRewardIcon.back())) m_BarEndX = last->GetLocalPosition().x;
    }
}

void SignInPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    ShowSignInInfo();
    ShowSignTimesInInfo();
    UpdateUI();
}

void SignInPanel::OnClose() {
    // The tween drives the slider over several frames, so it is ended with the panel.
    m_SliderTween.Kill();
    Halvern::EventSystem::S().Send(EventID::OnRefreshRedPoint);
}

void SignInPanel::OnPanelHideComplete() { CloseSelfPanel(); }

void SignInPanel::OnClickClose() { CloseSelfPanel(); }

void SignInPanel::ShowSignInInfo() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    // Kept so that FollowTurns can tell later whether the cells still belong to the record's turn.
    m_ShownTurn = data->GetRealSignInTurn();
    m_SignInConfig = TDSignInConfigTable::GetSignInListByTurn(m_ShownTurn);
    if (static_cast<int>(m_SignInConfig.size()) < Define::SignInDefine::MAX_ONE_TURE_GIFT_COUNT) {
        Halvern::Log::e("SignInPanel: turn {0} has {1} day rows, fewer than {2}; the days without a row are blank",
                        m_ShownTurn, m_SignInConfig.size(), Define::SignInDefine::MAX_ONE_TURE_GIFT_COUNT);
    }
    // The old cells go before new ones are made; otherwise a rebuild after a turn change would
    // leave 60 cells in the grid instead of 30.
    for (const Engine::Ref<SignInGiftItem>& cell : m_GiftList) {
        if (SignInGiftItem* item = cell.Get()) Engine::Object::Destroy(item->GetGameObject());
    }
    m_GiftList.clear();
    Engine::GameObject* pattern = m_ObjItem.Get();
    Engine::Transform* grid = m_PnlGift.Get();
    if (pattern == nullptr || grid == nullptr) {
        Halvern::Log::e("SignInPanel: the day cell or the calendar is not set");
        return;
    }
    for (int i = 0; i < kCellCount; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(*pattern, grid);
        // A copy takes over the template's active flag, so it is switched on in case the template
        // is kept hidden.
        copy->SetActive(true);
        SignInGiftItem* cell = copy->GetComponent<SignInGiftItem>();
        if (cell == nullptr) continue;
        cell->Init(i, m_SignInConfig, this);
        m_GiftList.emplace_back(cell);
    }
}

void SignInPanel::ShowSignTimesInInfo() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    m_ShownTimesTurn = data->GetRealSignInTimesTurn();
    m_SignInTimesConfig = TDSignInTimesConfigTable::GetSignInTimesListByTurn(m_ShownTimesTurn);
    if (Engine::Slider* slider = m_RewardSlider.Get()) {
        // With the maximum at the full day count, UpdateUI can pass the number of sign-ins as the
        // slider value without scaling.
        slider->SetMaxValue(static_cast<float>(Define::SignInDefine::MAX_ONE_TURE_GIFT_COUNT));
    }
    if (m_SignInTimesConfig.size() > m_LstRewardIcon.size()) {
        Halvern::Log::e("SignInPanel: {0} milestones of count turn {1} but {2} icons; the others are not shown",
                        m_SignInTimesConfig.size(), m_ShownTimesTurn, m_LstRewardIcon.size());
    }
    for (std::size_t j = 0; j < m_LstRewardIcon.size(); ++j) {
        Engine::Image* icon = m_LstRewardIcon[j].Get();
        if (icon == nullptr) continue;
        const bool hasRow = j < m_SignInTimesConfig.size();
        icon->GetGameObject()->SetActive(hasRow);
        if (!hasRow) continue;
        const TDSignInTimesConfig& row = *m_SignInTimesConfig[j];
        Engine::Transform* trs = icon->GetTransform();
        // Each entry overwrites the same icon and text, so a row with several rewards shows its
        // last one, while GetSignInReward passes the whole reward to Grant.
        for (const auto& [itemId, count] : row.dicReward()) {
            DailyRewards::SetItemIcon(*this, icon, itemId, DailyRewards::kWhite);
            if (Engine::Text* text = DailyRewards::ChildText(trs, kRewardCount)) text->SetText(Engine::Format("+{0}", count));
        }
        Engine::Vector3 pos = trs->GetLocalPosition();
        // The icon sits at its share of the bar: 7 sign-ins of 28 on a bar ending at 560 gives
        // 140. The casts matter, since 7 / 28 in integers is 0.
        pos.x = static_cast<float>(row.times()) / static_cast<float>(Define::SignInDefine::MAX_ONE_TURE_GIFT_COUNT) * m_BarEndX;
        trs->SetLocalPosition(pos);
        if (Engine::Text* label = DailyRewards::ChildText(trs, kTimesLabel)) label->SetText(Engine::Format("{0}", row.times()));
        // UpdateUI only switches marks on, so a new count turn relies on this line to start
        // without them.
        DailyRewards::SetChildActive(trs, kReachedMark, false);
    }
}

void SignInPanel::FollowTurns() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    // The two turns are compared separately, and only the half whose turn moved is rebuilt.
    if (data->GetRealSignInTurn() != m_ShownTurn) ShowSignInInfo();
    if (data->GetRealSignInTimesTurn() != m_ShownTimesTurn) ShowSignTimesInInfo();
}

void SignInPanel::UpdateUI() {
    const GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    // The cells add their missed days during the loop below. Without this reset, three missed days
    // would read as six after the second refresh.
    m_NotSignInCount = 0;
    for (const Engine::Ref<SignInGiftItem>& cell : m_GiftList) {
        if (SignInGiftItem* item = cell.Get()) item->UpdataInfo();
    }
    if (Engine::Text* count = m_TxtSignInCount.Get()) count->SetText(Engine::Format("{0}", data->signInTimes));
    if (Engine::Slider* slider = m_RewardSlider.Get()) {
        // The previous tween is ended first, so that two of them do not pull the slider to
        // different values.
        m_SliderTween.Kill();
        m_SliderTween = Engine::UITweens::Value(slider, static_cast<float>(data->signInTimes), kSliderSeconds);
    }
    for (std::size_t j = 0; j < m_SignInTimesConfig.size() && j < m_LstRewardIcon.size(); ++j) {
        Engine::Image* icon = m_LstRewardIcon[j].Get();
        // Reaching a milestone exactly is enough: with 7 sign-ins and milestones at 3, 7 and 14,
        // the first two are marked.
        if (icon == nullptr || data->signInTimes < m_SignInTimesConfig[j]->times()) continue;
        Engine::Transform* trs = icon->GetTransform();
        DailyRewards::SetChildActive(trs, kReachedMark, true);
        icon->SetColor(DailyRewards::kGrey);
        if (Engine::Text* text = DailyRewards::ChildText(trs, kRewardCount)) text->SetText("");
    }
    Engine::Button* sign = m_BtnSignIn.Get();
    if (Engine::Text* label = sign ? DailyRewards::ChildText(sign->GetTransform(), 0) : nullptr) {
        // Uses the count gathered by the cell loop, so it has to stay below it. A signed day reads
        // "Close" with no missed days and "Re-Sign" with some; an unsigned day reads "Sign In"
        // either way.
        const char* text = m_NotSignInCount <= 0 ? (data->isSignIn ? "Close" : "Sign In")
                                                 : (data->isSignIn ? "Re-Sign" : "Sign In");
        label->SetText(text);
    }
}

void SignInPanel::OnClickSignIn() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    // A new day may have come while the panel stayed open: its turn is shown before signing.
    FollowTurns();
    // The answer is a zero-based day index; a negative one sends the click on to the missed days.
    const int index = data->GetSignInReward();
    if (index >= 0) {
        GetSignInReward(index);
        UpdateUI();
        return;
    }
    // Matches the "Close" label: with today signed and nothing missed, the button just closes the
    // panel.
    if (m_NotSignInCount <= 0) {
        CloseSelfPanel();
        return;
    }
    // The ad's callback runs later, when the panel may already be gone. The reference is resolved
    // at that point, and a null result means no day is made up.
    const Engine::Ref<SignInPanel> self(this);
    Halvern::CustomExtensions::PlayAd(
        "SignInPanel",
        [self](bool /*isClicked*/) {
            if (SignInPanel* panel = self.Get()) panel->SignInNoSignDay();
        },
        HubAds::kReadyKey, HubAds::kPlacement);
}

void SignInPanel::SignInNoSignDay() {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    // The missed day is looked up after the ad, not at the click, so it fits the record as it is
    // then.
    const int index = data->GetNotSignInReward();
    if (index < 0) return;
    GetSignInReward(index);
    UpdateUI();
}

void SignInPanel::GetSignInReward(int index) {
    GameData* data = PlayerInfoMgr::data();
    if (data == nullptr) return;
    GetRewardList list;
    // Expects the record to have counted the new sign-in already. The test is for equality, so the
    // milestone at 7 is granted when the count lands on 7 and not again at 8. A second call
    // without a new sign-in would grant it twice.
    for (const TDSignInTimesConfig* row : m_SignInTimesConfig) {
        if (row->times() == data->signInTimes) DailyRewards::Grant(*data, row->dicReward(), list);
    }
    // A day without a row loses only its own reward; milestones, the task event and the popup
    // still go ahead.
    if (index >= 0 && static_cast<std::size_t>(index) < m_SignInConfig.size()) {
        DailyRewards::Grant(*data, m_SignInConfig[static_cast<std::size_t>(index)]->dicReward(), list);
    } else {
        Halvern::Log::e("SignInPanel: day {0} of turn {1} has no reward row; nothing is granted for it", index + 1,
                        m_ShownTurn);
    }
    Halvern::EventSystem::S().Send(EventID::OnTaskTrigger, {Engine::Value(Enum_TaskType::CheckSign)});
    // Milestone and day rewards were gathered in one list, so a single popup covers both.
    DailyRewards::ShowPopup(list);
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kRewardSound);
    Halvern::EventSystem::S().Send(EventID::OnRefreshRedPoint);
}

}  // namespace Fenmark::Game
