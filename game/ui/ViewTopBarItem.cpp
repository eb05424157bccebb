/*
 * Binds one top-bar cell to a menu row and shows the matching value from the save. Init stores the
 * row and must come first, since without one the later calls leave the text, bar and click handler
 * alone. OnOpen subscribes to two events through the holding panel and picks the plus button's
 * handler from the row's gate state, while OnRefresh writes the value and, for values with a
 * capacity, the bar. The row's type string decides both which save field is read and whether an
 * add-button event concerns this cell.
 */
#include "game/ui/ViewTopBarItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/FloatMessage.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDMenuConfigTable.h"
#include "game/ui/MenuRowGate.h"

#include <string>

namespace Fenmark::Game {

namespace {

// Looked up in the holding panel's sprites by FillBar: the first for a value at or above its
// capacity, the second for one below it.
constexpr const char* kFullBarSprite = "result_limit_2";
constexpr const char* kBarSprite = "result_limit_3";

}  // namespace

void ViewTopBarItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewTopBarItem>()
        .Base<UIBaseCtrller>()
        .Field("m_TxtNum", &ViewTopBarItem::m_TxtNum)
        .Field("m_BtnAdd", &ViewTopBarItem::m_BtnAdd)
        .Field("m_ImgBar", &ViewTopBarItem::m_ImgBar)
        .Field("m_ImgIcon", &ViewTopBarItem::m_ImgIcon);
}

void ViewTopBarItem::Init(const TDMenuConfig* row, Halvern::AbstractPanel* panel) {
    // The base gets the panel and m_Conf takes the row before the check below, so a missing icon
    // image costs only the picture, not the binding.
    OnInit(panel);
    m_Conf = row;
    Engine::Image* icon = m_ImgIcon.Get();
    if (!icon || !row || !panel) return;
    icon->SetSprite(panel->FindSprite(row->icon(), true));
    // Comes after SetSprite, because the native size is that of the sprite in place.
    icon->SetNativeSize();
}

void ViewTopBarItem::OnOpen(const Halvern::EventParam& /*args*/) {
    if (Halvern::AbstractPanel* panel = m_HoldingPanel.Get()) {
        panel->RegisterEvent(EventID::OnStaminaAdded, Halvern::OnEvent(this, &ViewTopBarItem::OnRefreshStamina));
        panel->RegisterEvent(EventID::OnRefreshTopPanelAddBtn, Halvern::OnEvent(this, &ViewTopBarItem::OnRefreshAddBtn));
    }
    RefreshStatusAndClickEvent();
    // The button starts hidden on each opening, though its handler is already attached; an
    // OnRefreshTopPanelAddBtn event has to ask for it.
    SetAddButtonShown(false);
}

void ViewTopBarItem::OnClose() {
    if (Engine::Button* add = m_BtnAdd.Get()) add->onClick.RemoveAllListeners();
}

// Sets the cell's visibility and gives the plus button the one handler that fits the gate state at
// the player's current level. Without a row or a save, both stay as they were.
void ViewTopBarItem::RefreshStatusAndClickEvent() {
    const GameData* data = PlayerInfoMgr::data();
    Engine::Button* add = m_BtnAdd.Get();
    if (!m_Conf || !data) return;
    // A bar opened again while open binds its items again: one handler, never two.
    if (add) add->onClick.RemoveAllListeners();
    switch (MenuRowGate::StateOf(*m_Conf, data->currentLevel)) {
        case MenuRowGate::State::kUnlocked:
            Show();
            if (m_Conf->type() == "Money") {
                // Must follow Show, which has just activated the object: this overrides it and
                // hides the money cell when IsOrganic is true.
                GetGameObject()->SetActive(!MenuRowGate::IsOrganic());
                if (add) add->onClick.AddListener(this, &ViewTopBarItem::OnWithDraw);
            } else if (add) {
                add->onClick.AddListener(this, &ViewTopBarItem::OnEmpty);
            }
            break;
        case MenuRowGate::State::kLocked:
            Show();
            if (add) add->onClick.AddListener(this, &ViewTopBarItem::OnShowGameLevelNotEnoughMsg);
            break;
        case MenuRowGate::State::kSoon:
            Show();
            if (add) add->onClick.AddListener(this, &ViewTopBarItem::OnShowWaitMsg);
            break;
        // No handler is added here, and the earlier ones were removed above, so a hidden cell
        // keeps none.
        case MenuRowGate::State::kHidden:
            Hide();
            break;
    }
}

// Picks the save field by the row's type; an unknown type changes nothing. Only stamina, coin and
// ore have a capacity and drive the bar, the others write text alone.
void ViewTopBarItem::OnRefresh() {
    const GameData* data = PlayerInfoMgr::data();
    if (!m_Conf || !data) return;
    const std::string_view type = m_Conf->type();
    Engine::Text* text = m_TxtNum.Get();
    auto write = [text](const std::string& value) {
        if (text) text->SetText(value);
    };
    if (type == "Stamina") {
        // With 7 stamina the text reads "7/12" and the bar fills to about 0.58.
        write(Engine::Format("{0}/{1}", data->staminaData.stamina, kStaminaCapacity));
        FillBar(data->staminaData.stamina, kStaminaCapacity);
    } else if (type == "Coin") {
        write(std::to_string(data->currencyData.coin));
        FillBar(data->currencyData.coin, data->currencyData.maxCoin);
    } else if (type == "Ore") {
        write(std::to_string(data->materialData.oreNum));
        FillBar(data->materialData.oreNum, data->materialData.maxOreNum);
    } else if (type == "Stone") {
        write(std::to_string(data->materialData.keySeniorNum));
    } else if (type == "NormalMat") {
        write(std::to_string(data->materialData.normalMatNum));
    } else if (type == "SpecialMat") {
        write(std::to_string(data->materialData.specialMatNum));
    } else if (type == "Diamond") {
        write(std::to_string(data->currencyData.diamond));
    } else if (type == "Money") {
        write(std::to_string(data->currencyData.money));
    }
}

void ViewTopBarItem::FillBar(int current, int capacity) {
    // An empty value leaves the bar as it was.
    Engine::Image* bar = m_ImgBar.Get();
    if (!bar || current < 1) return;
    // The casts keep the fraction: 3 of 12 gives 0.25, where integer division would give 0. A
    // capacity of 0 counts as ratio 0 instead of dividing by it.
    const float ratio = capacity == 0 ? 0.f : static_cast<float>(current) / static_cast<float>(capacity);
    if (Halvern::AbstractPanel* panel = m_HoldingPanel.Get()) {
        // 12 of 12 takes the full sprite, 11 of 12 the ordinary one. Without a panel the sprite
        // stays and only the fill amount changes.
        bar->SetSprite(panel->FindSprite(ratio >= 1.f ? kFullBarSprite : kBarSprite, true));
    }
    bar->SetFillAmount(ratio);
}

void ViewTopBarItem::OnRefreshStamina(int /*key*/, const Halvern::EventParam& /*args*/) {
    if (m_Conf && m_Conf->type() == "Stamina") OnRefresh();
}

void ViewTopBarItem::OnRefreshAddBtn(int /*key*/, const Halvern::EventParam& args) {
    if (args.empty()) return;
    // A single argument is a command for the whole bar, not a type: "Coin" alone hides the button
    // even in the coin cell, while "Coin" and "Ore" together show it in both of those cells.
    if (args.size() == 1) {
        SetAddButtonShown(args[0].ToString() == kShowAll);
        return;
    }
    // Hidden first, so a cell whose type is not among the arguments, or which has no row, ends
    // without its button.
    SetAddButtonShown(false);
    if (!m_Conf) return;
    for (const Engine::Value& arg : args) {
        if (arg.ToString() == m_Conf->type()) {
            SetAddButtonShown(true);
            return;
        }
    }
}

void ViewTopBarItem::SetAddButtonShown(bool shown) {
    // Switches the button's whole object; the click handler stays attached for the next time it is
    // shown.
    if (Engine::Button* add = m_BtnAdd.Get()) add->GetGameObject()->SetActive(shown);
}

void ViewTopBarItem::Show() { GetGameObject()->SetActive(true); }

void ViewTopBarItem::Hide() { GetGameObject()->SetActive(false); }

void ViewTopBarItem::OnShowWaitMsg() { Halvern::FloatMessage::S().ShowMsg(MenuRowGate::kComingSoonMessage); }

void ViewTopBarItem::OnShowGameLevelNotEnoughMsg() {
    if (m_Conf) Halvern::FloatMessage::S().ShowMsg(MenuRowGate::LockedMessage(*m_Conf));
}

void ViewTopBarItem::OnGoToLimitBagPage() { OpenShop(static_cast<int>(Enum_ShopTitleTag::More)); }

void ViewTopBarItem::OnBuyDiamond() { OpenShop(static_cast<int>(Enum_ShopTitleTag::Gem)); }

// Opens the shop at a tab. The tag is cast back to Enum_ShopTitleTag so that the panel receives
// the enumeration and not a plain int.
void ViewTopBarItem::OpenShop(int tag) {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) {
        ui->OpenPanel(UIID::ShopPanel, Halvern::EventParam{Engine::Value(static_cast<Enum_ShopTitleTag>(tag))});
    }
    // Sent even when there is no UI manager and so no panel was opened.
    Halvern::EventSystem::S().Send(EventID::OnRefreshMenuButton, Halvern::EventParam{Engine::Value(std::string("Shop"))});
}

}  // namespace Fenmark::Game
