/*
 * Runs two cash-out panels and the withdrawal item that a page fills in. Both panels open the mask
 * panel along with themselves, and their close buttons go through CloseSelfPanel, with the closing
 * work done in OnClose. They differ in how long listeners live: the grade panel adds its own at UI
 * init, while the balance panel adds them at each opening and removes them at each close. The item
 * can be set up repeatedly, and both of its Init forms end in SetUp.
 */
#include "cash/panels/CashPanels.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "game/core/EventID.h"
#include "game/tables/TDPropConfigTable.h"

namespace Fenmark::Game {

// --- grade panel

void CashoutGradePanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<CashoutGradePanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnClose", &CashoutGradePanel::m_BtnClose)
        .Field("m_BtnGet", &CashoutGradePanel::m_BtnGet)
        .Field("m_BtnStarList", &CashoutGradePanel::m_BtnStarList);
}

// Added here and not in OnPanelOpen, because OnClose does not remove them and each reopening would
// add another set.
void CashoutGradePanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &CashoutGradePanel::OnClickClose);
    if (Engine::Button* get = m_BtnGet.Get()) get->onClick.AddListener(this, &CashoutGradePanel::OnClickContinue);
}

void CashoutGradePanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
}

void CashoutGradePanel::OnClickClose() { CloseSelfPanel(); }

// Activates the "Off" child of the first count stars and deactivates it on the rest: with five
// stars and a count of 3, indexes 0 to 2 get it active and 3 and 4 inactive. A count of 0
// deactivates it on all of them. An empty list entry or a star without that child is passed over
// and still uses up its index.
void CashoutGradePanel::OnClickStar(int count) {
    m_StarCount = count;
    for (std::size_t i = 0; i < m_BtnStarList.size(); ++i) {
        Engine::Button* star = m_BtnStarList[i].Get();
        if (!star) continue;
        if (Engine::Transform* off = star->GetTransform()->Find("Off")) {
            off->GetGameObject()->SetActive(static_cast<int>(i) < count);
        }
    }
}

// Sent from OnClose and not from the close button's handler, so the red points refresh however the
// panel gets closed.
void CashoutGradePanel::OnClose() { Halvern::EventSystem::S().Send(EventID::OnRefreshRedPoint); }

// --- balance panel

void BalancePanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<BalancePanel>()
        .Base<Halvern::AbstractPanel>()
        .Field("m_CloseBtn", &BalancePanel::m_CloseBtn)
        .Field("m_CashBtn", &BalancePanel::m_CashBtn)
        .Field("m_CashValueText", &BalancePanel::m_CashValueText);
}

void BalancePanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    if (Engine::Text* value = m_CashValueText.Get()) value->SetText(kBalanceText);
    // These two need the matching removals in OnClose; without them, a panel opened twice would
    // run each handler twice per click.
    if (Engine::Button* close = m_CloseBtn.Get()) close->onClick.AddListener(this, &BalancePanel::CloseBtnCallBack);
    if (Engine::Button* cash = m_CashBtn.Get()) cash->onClick.AddListener(this, &BalancePanel::CashBtnCallBack);
}

void BalancePanel::CloseBtnCallBack() { CloseSelfPanel(); }

// Removal goes by object and method, so the pairs here must stay the same as those added in
// OnPanelOpen.
void BalancePanel::OnClose() {
    if (Engine::Button* close = m_CloseBtn.Get()) close->onClick.RemoveListener(this, &BalancePanel::CloseBtnCallBack);
    if (Engine::Button* cash = m_CashBtn.Get()) cash->onClick.RemoveListener(this, &BalancePanel::CashBtnCallBack);
}

// --- withdrawal item

void WithdrawalItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<WithdrawalItem>()
        .Field("m_TxtCount", &WithdrawalItem::m_TxtCount)
        .Field("m_ImgIcon", &WithdrawalItem::m_ImgIcon)
        .Field("m_BtnChoose", &WithdrawalItem::m_BtnChoose);
}

// The pair holds the prop id first and the count second, and the count is shown as given: {3, 20}
// reads "x20" with the icon of prop 3.
void WithdrawalItem::Init(std::pair<int, int> config, Halvern::AbstractPage* parent) {
    m_config = config;
    SetUp(config.first, config.second, parent);
}

// This form shows a hundred times the count, so 5 reads "x500". It looks up the icon under prop id
// 0 and leaves m_config as it was.
void WithdrawalItem::Init(int count, Halvern::AbstractPage* parent) { SetUp(0, count * 100, parent); }

void WithdrawalItem::SetUp(int propId, int shownCount, Halvern::AbstractPage* parent) {
    m_parent = parent;
    if (Engine::Text* text = m_TxtCount.Get()) text->SetText(Engine::Format("x{0}", shownCount));
    if (Engine::Button* choose = m_BtnChoose.Get()) {
        // Removing first keeps a single listener when an item is set up again; otherwise one click
        // would run OnClickChoose once per earlier Init.
        choose->onClick.RemoveListener(this, &WithdrawalItem::OnClickChoose);
        choose->onClick.AddListener(this, &WithdrawalItem::OnClickChoose);
    }
    const TDPropConfig* prop = TDPropConfigTable::Find(propId);
    Engine::Image* icon = m_ImgIcon.Get();
    // The sprite is looked up through the parent page, so without a parent the icon keeps its
    // current sprite. A prop id with no row asks for an empty sprite name.
    if (icon && parent) icon->SetSprite(parent->FindSprite(prop ? prop->icon() : std::string_view(), false));
}

void WithdrawalItem::OnClickChoose() {
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound("【1】打开界面");
    Halvern::Log::i("选择提现Item");
}

}  // namespace Fenmark::Game
