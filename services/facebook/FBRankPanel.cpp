/*
 * Shows the friends' score ranking from FacebookSocialAdapter and keeps it current through two
 * events. Opening the panel registers for log-in and rank answers, then Redraw sets the login
 * button, asks for scores when they are due and draws the list already at hand. RedrawList copies
 * the adapter's list into m_DataArray, and the list view calls back OnRenderCell, which fills an
 * FBRankCell from that copy by index.
 */
#include "services/facebook/FBRankPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/ERunner.h"
#include "framework/core/SDKEventID.h"
#include "framework/ui/IUListView.h"
#include "services/facebook/FBHelper.h"
#include "services/facebook/FBPhotoView.h"
#include "services/facebook/FacebookSocialAdapter.h"

namespace Halvern {

// --- cell

void FBRankCell::SetData(const std::shared_ptr<UserInfoBase>& data, int index) {
    if (!data) return;
    // The index counts from 0, so the first place takes m_FirstColor and the second m_ScenedColor.
    if (Engine::Image* back = m_SelfBackGround.Get()) back->SetColor(index % 2 == 0 ? m_FirstColor : m_ScenedColor);
    const bool isCrowned = index >= 0 && index < 3;
    if (Engine::Image* crown = m_RankIcon.Get()) {
        if (isCrowned && static_cast<std::size_t>(index) < m_CrownImage.size()) {
            crown->SetSprite(m_CrownImage[static_cast<std::size_t>(index)]);
        }
        // Set in both directions, since a cell that showed place 2 and is then given place 7 must
        // lose its crown.
        crown->GetGameObject()->SetActive(isCrowned);
    }
    if (Engine::Text* name = m_NameLabel.Get()) {
        name->GetGameObject()->SetActive(!isCrowned);
        name->SetText(data->userName);
    }
    if (Engine::Text* place = m_RankNum.Get()) place->SetText("No." + std::to_string(index + 1));
    if (FBPhotoView* icon = m_Icon.Get()) icon->SetUserBase(data);
    if (Engine::Text* score = m_MaxScore.Get()) score->SetText(std::to_string(data->gameSocre));
}

void FBRankCell::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<FBRankCell>()
        .Base<IUListItemView>()
        .Field("m_RankNum", &FBRankCell::m_RankNum)
        .Field("m_NameLabel", &FBRankCell::m_NameLabel)
        .Field("m_MaxScore", &FBRankCell::m_MaxScore)
        .Field("m_Icon", &FBRankCell::m_Icon)
        .Field("m_SelfBackGround", &FBRankCell::m_SelfBackGround)
        .Field("m_FirstColor", &FBRankCell::m_FirstColor)
        .Field("m_ScenedColor", &FBRankCell::m_ScenedColor)
        .Field("m_RankIcon", &FBRankCell::m_RankIcon)
        .Field("m_CrownImage", &FBRankCell::m_CrownImage);
}

// --- panel

void FBRankPanel::OnUIInit() {
    if (Engine::Button* login = m_LoginButton.Get()) login->onClick.AddListener(this, &FBRankPanel::OnClickLogin);
    if (Engine::Button* close = m_CloseButton.Get()) close->onClick.AddListener(this, &FBRankPanel::CloseSelfPanel);
}

void FBRankPanel::OnClickLogin() { FBHelper::S().Login(); }

void FBRankPanel::OnPanelOpen(const EventParam& /*args*/) {
    // Both events are registered before Redraw, which may start the score request whose answer
    // they bring.
    RegisterEvent(SDKEventID::OnFBLoginEvent, OnEvent(this, &FBRankPanel::OnLoginEvent));
    RegisterEvent(SDKEventID::OnFBRefreshRankScoreEvent, OnEvent(this, &FBRankPanel::OnRankEvent));
    // The renderer has to be set before RedrawList gives the list a count.
    if (IUListView* list = m_ListView.Get()) list->SetCellRenderer(IUListView::CellRenderer(this, &FBRankPanel::OnRenderCell));
    Redraw();
}

void FBRankPanel::Redraw() {
    FacebookSocialAdapter& adapter = FacebookSocialAdapter::S();
    if (Engine::Button* login = m_LoginButton.Get()) {
        login->GetGameObject()->SetActive(adapter.socialState() != SocialState::PublishPermission);
    }
    // Only starts the request; the list below is drawn from the data held now, and the answer's
    // event calls RedrawList, not this method, so a failed answer cannot set off request after
    // request.
    if (adapter.isRankDataNeedRefresh()) adapter.RefreshRankScore(kRankLimit);
    RedrawList();
}

void FBRankPanel::RedrawList() {
    const auto& gamers = FacebookSocialAdapter::S().allGamerUserInfoList();
    IUListView* list = m_ListView.Get();
    if (gamers.empty()) {
        if (list) list->GetGameObject()->SetActive(false);
        m_DataArray.clear();
        SetReady(false);
        return;
    }
    SetReady(true);
    // A copy of the shared pointers keeps indexes and users steady while the adapter rebuilds its
    // own list; it must be filled before SetDataCount, as OnRenderCell reads it.
    m_DataArray = gamers;
    if (list) {
        list->GetGameObject()->SetActive(true);
        list->SetDataCount(static_cast<int>(m_DataArray.size()));
    }
}

void FBRankPanel::SetReady(bool isReady) {
    if (m_IsReadyShow == isReady) return;
    // Stored before the call, so a listener asking isReady2Show gets the new value.
    m_IsReadyShow = isReady;
    ERunner::Run(m_ReadyShowCallback);
}

void FBRankPanel::OnRenderCell(Engine::Transform* cell, int index) {
    if (!cell || index < 0 || index >= static_cast<int>(m_DataArray.size())) return;
    if (auto* view = cell->GetGameObject()->GetComponent<FBRankCell>()) {
        view->SetData(m_DataArray[static_cast<std::size_t>(index)], index);
    }
}

void FBRankPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<FBRankPanel>()
        .Base<AbstractPanel>()
        .Field("m_LoginButton", &FBRankPanel::m_LoginButton)
        .Field("m_ListView", &FBRankPanel::m_ListView)
        .Field("m_CloseButton", &FBRankPanel::m_CloseButton);
}

}  // namespace Halvern
