/*
 * Drives one bar of building buttons that is reused for whichever building is asked for. OnInit
 * hooks up the buttons and two lasting listeners, then hides the bar. A show event with the
 * building key and a place index leads to OnOpen, which fills the bar and adds four more listeners
 * that last until it is hidden. Later refreshes start from m_Type and look the record up again
 * through Record. The clicks change no record themselves: they send an event or open a panel with
 * the building key.
 */
#include "game/meta/BuildingSetItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/UIMgr.h"
#include "game/core/Define.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/meta/HomelandUiTools.h"
#include "game/save/HomelandData.h"
#include "game/save/HomelandDatas.h"
#include "game/tables/TDHomelandConfigTable.h"

namespace Fenmark::Game {

namespace {

// Does nothing for an unset reference. The type test is made at compile time, so C needs only the
// calls of its own branch: a GameObject is switched directly, another component through the object
// it belongs to.
template <class C>
void SetShown(const Engine::Ref<C>& ref, bool shown) {
    if constexpr (std::is_same_v<C, Engine::GameObject>) {
        if (Engine::GameObject* go = ref.Get()) go->SetActive(shown);
    } else {
        if (C* c = ref.Get()) c->GetGameObject()->SetActive(shown);
    }
}

}  // namespace

// The two widths are registered beside the references, so the 600 and 150 in the header are
// defaults rather than fixed sizes.
void BuildingSetItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<BuildingSetItem>()
        .Base<UIBaseCtrller>()
        .Field("m_TxtName", &BuildingSetItem::m_TxtName)
        .Field("m_TxtLv", &BuildingSetItem::m_TxtLv)
        .Field("m_BtnProduce", &BuildingSetItem::m_BtnProduce)
        .Field("m_BtnUpgrade", &BuildingSetItem::m_BtnUpgrade)
        .Field("m_BtnInfo", &BuildingSetItem::m_BtnInfo)
        .Field("m_ObjButtonPanel", &BuildingSetItem::m_ObjButtonPanel)
        .Field("m_BtnQuicken", &BuildingSetItem::m_BtnQuicken)
        .Field("m_ObjQuickenFreeAd", &BuildingSetItem::m_ObjQuickenFreeAd)
        .Field("m_ObjQuickenPrice", &BuildingSetItem::m_ObjQuickenPrice)
        .Field("m_ImgIcon", &BuildingSetItem::m_ImgIcon)
        .Field("m_TrsBtnPanel", &BuildingSetItem::m_TrsBtnPanel)
        .Field("m_TrsTxtPanel", &BuildingSetItem::m_TrsTxtPanel)
        .Field("m_LstTrsPos", &BuildingSetItem::m_LstTrsPos)
        .Field("m_ButtonPanelWidth", &BuildingSetItem::m_ButtonPanelWidth)
        .Field("m_ButtonWidth", &BuildingSetItem::m_ButtonWidth);
}

// Fetched again at each use, so no record pointer is held between events. Null before the first
// opening, while m_Type is still empty, so callers have to test it.
HomelandData* BuildingSetItem::Record() const { return m_Type.empty() ? nullptr : HomelandUiTools::Building(m_Type); }

bool BuildingSetItem::IsShown() const { return GetGameObject()->IsActiveSelf(); }

void BuildingSetItem::OnInit(Halvern::AbstractPanel* panel) {
    UIBaseCtrller::OnInit(panel);
    if (Engine::Button* b = m_BtnProduce.Get()) b->onClick.AddListener(this, &BuildingSetItem::OnClickProduce);
    if (Engine::Button* b = m_BtnUpgrade.Get()) b->onClick.AddListener(this, &BuildingSetItem::OnClickUpgrade);
    if (Engine::Button* b = m_BtnInfo.Get()) b->onClick.AddListener(this, &BuildingSetItem::OnClickInfo);
    if (Engine::Button* b = m_BtnQuicken.Get()) b->onClick.AddListener(this, &BuildingSetItem::OnClickQuicken);
    // These two stay registered while the bar is hidden, because the show event is what brings it
    // back. OnClose removes them.
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    bus.Register(EventID::OnShowBuildingSetting, m_OnShowBuildingSetting);
    bus.Register(EventID::OnClickCloseBuildingSetting, m_OnClickCloseBuildingSetting);
    m_IsInitListening = true;
    GetGameObject()->SetActive(false);
}

void BuildingSetItem::OnShowBuildingSetting(int /*key*/, const Halvern::EventParam& args) { OnOpen(args); }

// Expects the building key and the place index, in that order. With fewer values it returns before
// the base class or m_Type is touched.
void BuildingSetItem::OnOpen(const Halvern::EventParam& args) {
    if (args.size() < 2) return;
    UIBaseCtrller::OnOpen(args);
    m_Type = args[0].ToString();
    int index = -1;
    if (!args[1].TryGet(index)) index = -1;
    HomelandData* record = Record();
    const TDHomelandConfig* row = record ? record->GetConf() : nullptr;
    // A row can only come from a record, so this one test covers both pointers used below.
    if (row == nullptr) return;
    // An index that is unreadable, negative or past the list leaves the bar where it stands. Local
    // positions are copied, so the places and the bar need a common parent space to line up; the
    // bar keeps its own z.
    if (index >= 0 && index < static_cast<int>(m_LstTrsPos.size())) {
        Engine::Transform* place = m_LstTrsPos[static_cast<std::size_t>(index)].Get();
        if (Engine::Transform* bar = m_TrsBtnPanel.Get(); bar != nullptr && place != nullptr) {
            const Engine::Vector3 at = place->GetLocalPosition();
            bar->SetLocalPosition({at.x, at.y, bar->GetLocalPosition().z});
        }
    }
    if (Engine::Text* t = m_TxtName.Get()) t->SetText(std::string(row->name()));
    if (Engine::Text* t = m_TxtLv.Get()) t->SetText(Engine::Format("Lv.{0}", record->level));
    UpdateProduceBtn(*record);
    HomelandUiTools::SetSprite(holdingPanel(), m_ImgIcon.Get(), HomelandUiTools::ProduceIconName(*row), false);
    UpdateShowBtn(*record);
    // Moving the open bar to another building keeps one listener of each.
    StopOpenListeners();
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    bus.Register(EventID::OnProduceSourceOnline, m_OnProduceSource);
    bus.Register(EventID::OnStartBuild, m_OnStartBuild);
    bus.Register(EventID::OnRefreshBuilding, m_OnResetBuildSet);
    // The same listener object already serves the close event. Under this second id an upgrade
    // request runs the same hiding code, and StopOpenListeners drops this id alone.
    bus.Register(EventID::OnAddBuildList, m_OnClickCloseBuildingSetting);
    GetGameObject()->SetActive(true);
}

// Harvest needs a ready amount above zero and no running upgrade: 30 ready during an upgrade still
// leaves the button disabled.
void BuildingSetItem::UpdateProduceBtn(HomelandData& record) {
    if (Engine::Button* b = m_BtnProduce.Get()) {
        b->SetInteractable(record.produceCountTmp > 0 && !HomelandUiTools::IsUpgrading(record));
    }
}

// Shrinks the row by one button width for each slot left out. With 600 and 150, a storehouse below
// its top level gets 450, and one at its top level gets 300.
void BuildingSetItem::UpdateShowBtn(HomelandData& record) {
    const TDHomelandConfig* row = record.GetConf();
    if (row == nullptr) return;
    int hidden = 0;
    const bool isStore = record.type == Define::HomelandType::ORE_STOREHOUSE || record.type == Define::HomelandType::COIN_STOREHOUSE;
    SetShown(m_BtnProduce, !isStore);
    if (isStore) hidden = 1;
    if (record.level >= row->maxLv()) {
        SetShown(m_BtnUpgrade, false);
        SetShown(m_BtnQuicken, false);
        ++hidden;
    } else {
        // Upgrade and quicken share one slot: one is shown while the other is hidden, so below the
        // top level this slot adds nothing to the hidden count.
        UpdateQuickenBtn();
    }
    const int width = m_ButtonPanelWidth - hidden * m_ButtonWidth;
    if (Engine::GameObject* rowObject = m_ObjButtonPanel.Get()) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(rowObject->GetTransform())) {
            const Engine::Vector2 size = rect->GetSizeDelta();
            rect->SetSizeDelta({static_cast<float>(width), size.y});
        }
    }
    if (Engine::Transform* names = m_TrsTxtPanel.Get()) {
        Engine::Vector3 pos = names->GetLocalPosition();
        // Moves the names along with the row's width, to minus half of it: 450 gives -225. The
        // division is between integers, so an odd width loses its fraction.
        pos.x = static_cast<float>(width / -2);
        names->SetLocalPosition(pos);
    }
}

void BuildingSetItem::UpdateQuickenBtn() {
    HomelandData* record = Record();
    HomelandDatas* homeland = HomelandUiTools::Homeland();
    if (record == nullptr || homeland == nullptr) return;
    const bool upgrading = HomelandUiTools::IsUpgrading(*record);
    SetShown(m_BtnUpgrade, !upgrading);
    SetShown(m_BtnQuicken, upgrading);
    const int left = HomelandUiTools::TimeLeft(*record);
    const int freeTime = homeland->GetFreeBuildTime();
    // The two marks are exact opposites, so one of them is always on. With a free time of 300, 400
    // left and isAdQuicken unset shows the first; 299 left, or the flag set, shows the price.
    SetShown(m_ObjQuickenFreeAd, !record->isAdQuicken && left >= freeTime);
    const bool priced = left < freeTime || record->isAdQuicken;
    SetShown(m_ObjQuickenPrice, priced);
    // The price text is found by position, so it must stay the first child in the template. The
    // count is tested first because GetChild(0) needs a child to return.
    if (Engine::GameObject* price = m_ObjQuickenPrice.Get(); price != nullptr && price->GetTransform()->GetChildCount() > 0) {
        Engine::Text* text = price->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Engine::Text>();
        if (text != nullptr) text->SetText(std::to_string(homeland->GetQuickenPrice(left)));
    }
}

// The arguments are not read: whichever building the event is about, the button is worked out
// again from the open building's own record.
void BuildingSetItem::OnProduceSource(int /*key*/, const Halvern::EventParam& /*args*/) {
    if (HomelandData* record = Record()) UpdateProduceBtn(*record);
}

void BuildingSetItem::OnStartBuild(int /*key*/, const Halvern::EventParam& /*args*/) {
    HomelandData* record = Record();
    if (record != nullptr && HomelandUiTools::IsUpgrading(*record)) UpdateQuickenBtn();
}

void BuildingSetItem::OnResetBuildSet(int /*key*/, const Halvern::EventParam& args) {
    // Unlike the other refreshes, this one is filtered by key, so news about another building does
    // not lay out the row again.
    if (args.empty() || args[0].ToString() != m_Type) return;
    if (HomelandData* record = Record()) UpdateShowBtn(*record);
}

void BuildingSetItem::OnClickCloseBuildingSetting(int /*key*/, const Halvern::EventParam& /*args*/) {
    GetGameObject()->SetActive(false);
    StopOpenListeners();
}

// Also runs when nothing is registered, as before the first registration in OnOpen, so UnRegister
// has to accept a listener that is not there.
void BuildingSetItem::StopOpenListeners() {
    Halvern::EventSystem& bus = Halvern::EventSystem::S();
    bus.UnRegister(EventID::OnProduceSourceOnline, m_OnProduceSource);
    bus.UnRegister(EventID::OnStartBuild, m_OnStartBuild);
    bus.UnRegister(EventID::OnRefreshBuilding, m_OnResetBuildSet);
    bus.UnRegister(EventID::OnAddBuildList, m_OnClickCloseBuildingSetting);
}

void BuildingSetItem::OnClose() {
    UIBaseCtrller::OnClose();
    StopOpenListeners();
    // OnDestroy calls OnClose again after a normal close. The flag makes the second pass skip the
    // two listeners from OnInit.
    if (m_IsInitListening) {
        Halvern::EventSystem& bus = Halvern::EventSystem::S();
        bus.UnRegister(EventID::OnShowBuildingSetting, m_OnShowBuildingSetting);
        bus.UnRegister(EventID::OnClickCloseBuildingSetting, m_OnClickCloseBuildingSetting);
        m_IsInitListening = false;
    }
}

void BuildingSetItem::OnDestroy() { OnClose(); }

void BuildingSetItem::OnClickProduce() {
    HomelandData* record = Record();
    // The button's state is refreshed only on opening and on a produce event, so an upgrade begun
    // since then is caught here.
    if (record == nullptr || HomelandUiTools::IsUpgrading(*record)) return;
    Halvern::EventSystem::S().Send(EventID::OnGetProduceSource, {Engine::Value(m_Type)});
    // Blocks repeated taps until the next produce event or opening works the state out again.
    if (Engine::Button* b = m_BtnProduce.Get()) b->SetInteractable(false);
}

void BuildingSetItem::OnClickUpgrade() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->OpenTopPanel(UIID::BuildingUpgradePanel, nullptr, {Engine::Value(m_Type)});
}

void BuildingSetItem::OnClickInfo() {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->OpenTopPanel(UIID::BuildingInfoPanel, nullptr, {Engine::Value(m_Type)});
}

void BuildingSetItem::OnClickQuicken() {
    // The second value is false here, for an upgrade already running; BuildingUpgradePanel sends
    // the same event with true when it asks for the whole upgrade time at once.
    Halvern::EventSystem::S().Send(EventID::OnQuickenBuild, {Engine::Value(m_Type), Engine::Value(false)});
}

}  // namespace Fenmark::Game
