/*
 * Shows the star box the save currently points at and hands out its rewards. UpdateUI rebuilds the
 * display from the save and the config table, keeping the row in m_config; OnClickGetReward later
 * pays out from that same row. After a payout the panel keeps showing the opened box with its
 * button off, because nothing here calls UpdateUI again until the next opening.
 */
#include "game/meta/StarBoxPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/core/Define.h"
#include "game/core/EventID.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/UIID.h"
#include "game/meta/GetRewardItem.h"
#include "game/meta/StarBoxItem.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDStarBoxConfigTable.h"

#include <memory>
#include <string>

namespace Fenmark::Game {

void StarBoxPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StarBoxPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &StarBoxPanel::m_BtnClose)
        .Field("m_BtnGet", &StarBoxPanel::m_BtnGet)
        .Field("m_ObjItem", &StarBoxPanel::m_ObjItem)
        .Field("m_PnlReward", &StarBoxPanel::m_PnlReward)
        .Field("m_TxtTitle", &StarBoxPanel::m_TxtTitle)
        .Field("m_TxtTips", &StarBoxPanel::m_TxtTips)
        .Field("m_OpenBox", &StarBoxPanel::m_OpenBox)
        .Field("m_CloseBox", &StarBoxPanel::m_CloseBox);
}

void StarBoxPanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &StarBoxPanel::OnClickClose);
    if (Engine::Button* get = m_BtnGet.Get()) get->onClick.AddListener(this, &StarBoxPanel::OnClickGetReward);
}

void StarBoxPanel::OnPanelOpen(const Halvern::EventParam& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    UpdateUI();
}

void StarBoxPanel::UpdateUI() {
    // Cells from an earlier call are destroyed first, otherwise a second UpdateUI would add the
    // rewards to the old ones.
    for (const auto& item : m_LstItem) {
        if (StarBoxItem* cell = item.Get()) Engine::Object::Destroy(cell->GetGameObject());
    }
    m_LstItem.clear();
    const GameData* data = PlayerInfoMgr::data();
    m_config = data ? TDStarBoxConfigTable::GetData(data->currentStarBoxID) : nullptr;
    // No row for the current id is taken as having no boxes left: the panel closes itself and
    // leaves a message.
    if (m_config == nullptr) {
        CloseSelfPanel();
        GameData::ShowMessage("You Get All Star Boxes!");
        return;
    }
    if (Engine::GameObject* open = m_OpenBox.Get()) open->SetActive(false);
    if (Engine::GameObject* closed = m_CloseBox.Get()) closed->SetActive(true);
    Engine::GameObject* pattern = m_ObjItem.Get();
    if (pattern != nullptr && m_PnlReward.Get() != nullptr) {
        for (const auto& reward : m_config->dicReward()) {
            Engine::GameObject* copy = Engine::Instantiate(*pattern, m_PnlReward.Get());
            // The pattern is inactive and its copies start out the same way, so each has to be
            // switched on.
            copy->SetActive(true);
            StarBoxItem* cell = copy->GetComponent<StarBoxItem>();
            if (cell == nullptr) continue;
            cell->Init(reward, this);
            m_LstItem.emplace_back(cell);
        }
    }
    if (Engine::Text* title = m_TxtTitle.Get()) title->SetText(std::string(m_config->name()));
    // Widened before subtracting so the difference cannot overflow an int. A box of 10 with 7
    // stars leaves 3 and a disabled button; with 12 stars it is -2, which counts as earned.
    const long long missing = static_cast<long long>(m_config->count()) - data->currentStarCount;
    if (Engine::Text* tips = m_TxtTips.Get()) {
        tips->SetText(missing <= 0 ? std::string("Now can get reward! ") : Engine::Format("To Next Reward Need {0}", missing));
    }
    if (Engine::Button* get = m_BtnGet.Get()) get->SetInteractable(missing <= 0);
}

void StarBoxPanel::OnClickGetReward() {
    GameData* data = PlayerInfoMgr::data();
    // Holding the row locally keeps the payout on the box that was shown, even if a call below
    // were to change m_config.
    const TDStarBoxConfig* box = m_config;
    Engine::Button* get = m_BtnGet.Get();
    // Only while the button offers it: a box not yet earned, or one opened already, stays shut.
    if (data == nullptr || box == nullptr || (get != nullptr && !get->IsInteractable())) return;
    // Checked again against the save, because the test above lets the click through when there is
    // no button reference.
    if (data->currentStarCount < box->count()) return;
    // This has to succeed before anything is granted; on failure the box stays shut and no reward
    // is added.
    if (!data->GetStarBoxReward()) return;
    // The same loop grants the props and builds the popup's list, so both hold equal entries. The
    // list is shared, which lets it outlive this method.
    auto rewards = std::make_shared<GetRewardList>();
    for (const auto& [itemId, count] : box->dicReward()) {
        data->AddProp(itemId, count, true);
        rewards->emplace_back(itemId, count, Define::GetRewardDefine::REWARD_PROP);
    }
    if (Engine::GameObject* open = m_OpenBox.Get()) open->SetActive(true);
    if (Engine::GameObject* closed = m_CloseBox.Get()) closed->SetActive(false);
    // With the button off, another click stops at the interactable check above.
    if (get != nullptr) get->SetInteractable(false);
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->OpenTopPanel(UIID::GetRewardPanel, nullptr, {Engine::Value(rewards)});
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kOpenSound);
    // Sent after the save has changed, so listeners that read it see the new state.
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    bus.Send(EventID::OnRefreshRedPoint, Halvern::EventSystem::EmptyParam());
    bus.Send(EventID::OnTaskTrigger, Halvern::EventParam{Enum_TaskType::CheckOpenStarBox, 1});
}

void StarBoxPanel::OnClickClose() { CloseSelfPanel(); }

void StarBoxPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    // Takes down the mask that OnPanelOpen put up.
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
    Halvern::EventSystem::S().Send(EventID::OnRefreshRedPoint, Halvern::EventSystem::EmptyParam());
}

}  // namespace Fenmark::Game
