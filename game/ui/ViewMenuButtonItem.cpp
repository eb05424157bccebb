/*
 * Binds one menu button to its row and keeps its look, page and red dot in step with events that
 * the buttons of the bar share. Init comes first and picks the click handler from the row's gate
 * state and type; OnOpen then registers the listeners on the holding panel. A click on an open row
 * sends the button's instance id as an event, and in OnRefreshMenuButton each button compares
 * types and selects or deselects itself. The match also opens its page and closes the others.
 * GetHalfWidth reads the resulting selection for the layout.
 */
#include "game/ui/ViewMenuButtonItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/core/ServiceHooks.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/FloatMessage.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDMenuConfigTable.h"
#include "game/ui/MenuBarPanel.h"
#include "game/ui/MenuRowGate.h"

#include <array>
#include <string>

namespace Fenmark::Game {

namespace {

// The pages the menu switches between; opening one closes the others.
constexpr std::array<UIID, 6> kMenuPages = {UIID::ShopPanel,   UIID::ChooseFriendsPanel, UIID::TaskPanel,
                                           UIID::SettingPanel, UIID::AchievementPanel,   UIID::HomelandPanel};

// The page a button kind opens; -1 for none.
int PageOf(std::string_view type) {
    if (type == "Shop") return static_cast<int>(UIID::ShopPanel);
    if (type == "Friends") return static_cast<int>(UIID::ChooseFriendsPanel);
    if (type == "Task") return static_cast<int>(UIID::TaskPanel);
    if (type == "Setting") return static_cast<int>(UIID::SettingPanel);
    if (type == "Homeland") return static_cast<int>(UIID::HomelandPanel);
    // "Chapter" and "Stone" end here too; DoRefreshLogic handles "Chapter" before it asks for a
    // page. No kind leads to the achievement page, so this menu closes it but never opens it.
    return -1;
}

constexpr float kJumpRise = 5.f;
constexpr float kJumpPower = 10.f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpPause = 2.f;

void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void ViewMenuButtonItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ViewMenuButtonItem>()
        .Field("m_NameText", &ViewMenuButtonItem::m_NameText)
        .Field("m_TxtRedDotSelect", &ViewMenuButtonItem::m_TxtRedDotSelect)
        .Field("m_TxtRedDotUnselect", &ViewMenuButtonItem::m_TxtRedDotUnselect)
        .Field("m_BtnUnSelect", &ViewMenuButtonItem::m_BtnUnSelect)
        .Field("m_BtnSelect", &ViewMenuButtonItem::m_BtnSelect)
        .Field("m_ImgRedDotSelect", &ViewMenuButtonItem::m_ImgRedDotSelect)
        .Field("m_ImgRedDotUnselect", &ViewMenuButtonItem::m_ImgRedDotUnselect)
        .Field("m_ImgIcon", &ViewMenuButtonItem::m_ImgIcon)
        .Field("m_ImgIconSelect", &ViewMenuButtonItem::m_ImgIconSelect)
        .Field("m_ImgBgSelect", &ViewMenuButtonItem::m_ImgBgSelect)
        .Field("m_ImgBgUnselect", &ViewMenuButtonItem::m_ImgBgUnselect)
        .Field("m_SelectRoot", &ViewMenuButtonItem::m_SelectRoot)
        .Field("m_UnselectRoot", &ViewMenuButtonItem::m_UnselectRoot);
}

// Can run again on a bound button: row, icons and click handler are all set anew. With a null row
// or panel it stops early, and OnOpen then registers nothing.
void ViewMenuButtonItem::Init(const TDMenuConfig* row, Halvern::AbstractPanel* panel) {
    m_Conf = row;
    m_HoldingPanel = panel;
    if (!row || !panel) return;
    if (Engine::Text* name = m_NameText.Get()) name->SetText(std::string(row->name()));
    for (Engine::Image* icon : {m_ImgIcon.Get(), m_ImgIconSelect.Get()}) {
        if (!icon) continue;
        icon->SetSprite(panel->FindSprite(row->icon(), true));
        // Has to follow SetSprite, as the native size comes from the sprite just set.
        icon->SetNativeSize();
    }
    // RefreshThis and the jump's completion handler put the icon back here, and each jump's end
    // point is measured from it.
    if (Engine::Image* icon = m_ImgIconSelect.Get()) m_IconOriginalLocalPos = icon->GetTransform()->GetLocalPosition();

    Engine::Button* button = m_BtnUnSelect.Get();
    // The bar binds its buttons at every opening: one handler, never two.
    if (button) button->onClick.RemoveAllListeners();
    const GameData* data = PlayerInfoMgr::data();
    // Without save data the gate is asked with level 0.
    const MenuRowGate::State state = MenuRowGate::StateOf(*row, data ? data->currentLevel : 0);
    // The old listeners are already gone at this point, so a hidden button keeps no click handler.
    if (state == MenuRowGate::State::kHidden) {
        Hide();
        return;
    }
    Show();
    if (!button) return;
    if (state == MenuRowGate::State::kLocked) {
        button->onClick.AddListener(this, &ViewMenuButtonItem::OnShowGameLevelNotEnoughMsg);
    } else if (state == MenuRowGate::State::kSoon) {
        button->onClick.AddListener(this, &ViewMenuButtonItem::OnShowWaitMsg);
    } else {
        // The handlers below differ only in the chapter flag and the analytics label. The page is
        // chosen later, from the row's type, in DoRefreshLogic.
        const std::string_view type = row->type();
        if (type == "Chapter") {
            button->onClick.AddListener(this, &ViewMenuButtonItem::OnClickChapBtn);
        } else if (type == "Friends") {
            button->onClick.AddListener(this, &ViewMenuButtonItem::OnClickFriendsBtn);
        } else if (type == "Task") {
            button->onClick.AddListener(this, &ViewMenuButtonItem::OnClickTaskBtn);
        } else if (type == "Setting") {
            button->onClick.AddListener(this, &ViewMenuButtonItem::OnClickSettingBtn);
        } else if (type == "Homeland") {
            button->onClick.AddListener(this, &ViewMenuButtonItem::OnClickHomelandBtn);
        } else if (type == "Stone") {
            button->onClick.AddListener(this, &ViewMenuButtonItem::OnClickStoneBtn);
        } else {
            button->onClick.AddListener(this, &ViewMenuButtonItem::OnClickShopBtn);
        }
    }
}

// Needs Init to have run with a row and a panel. Registering on the panel ties the listeners to
// the panel's life instead of the button's.
void ViewMenuButtonItem::OnOpen(const Halvern::EventParam& /*args*/) {
    Halvern::AbstractPanel* panel = m_HoldingPanel.Get();
    if (!m_Conf || !panel) return;
    panel->RegisterEvent(EventID::OnRefreshMenuButton, Halvern::OnEvent(this, &ViewMenuButtonItem::OnRefreshMenuButton));
    panel->RegisterEvent(EventID::OnRefreshBottomMenuRedPoint,
                         Halvern::OnEvent(this, &ViewMenuButtonItem::OnRefreshRedPoint));
}

bool ViewMenuButtonItem::IsClose() const { return m_Conf && m_Conf->open() == 0; }

bool ViewMenuButtonItem::IsDefaultShow() const { return m_Conf && m_Conf->type() == "Chapter"; }

// Measures the background of the look now showing: a selected background 200 wide gives 100. The
// answer changes with m_IsSelectThis, so a layout has to read it after the selection is settled.
float ViewMenuButtonItem::GetHalfWidth() const {
    const Engine::Image* bg = m_IsSelectThis ? m_ImgBgSelect.Get() : m_ImgBgUnselect.Get();
    return bg ? bg->GetRectTransform()->GetRect().width * 0.5f : 0.f;
}

void ViewMenuButtonItem::Show() {
    SetShown(m_SelectRoot.Get(), false);
    SetShown(m_UnselectRoot.Get(), true);
}

void ViewMenuButtonItem::Hide() {
    SetShown(m_SelectRoot.Get(), false);
    SetShown(m_UnselectRoot.Get(), false);
}

// With an argument, the button selects itself if its type matches and deselects itself otherwise.
// Without one, only the "Chapter" button acts, which gives the bar its starting selection.
void ViewMenuButtonItem::OnRefreshMenuButton(int /*key*/, const Halvern::EventParam& args) {
    if (!m_Conf) return;
    if (!args.empty()) {
        // A closed row leaves before the position event as well, so its look stays as Init set it.
        if (m_Conf->open() == 0) return;
        std::string selected;
        if (const Engine::ObjectRef* ref = args[0].AsObject()) {
            // A clicked button of this bar names itself by its instance id.
            const auto* bar = dynamic_cast<const MenuBarPanel*>(m_HoldingPanel.Get());
            // The id is turned into a row type so that a click and an event carrying plain text
            // such as "Shop" go through the same comparison. An id the bar does not know leaves
            // the text empty.
            const ViewMenuButtonItem* item = bar ? bar->FindButton(ref->instanceId) : nullptr;
            if (item && item->GetConf()) selected = std::string(item->GetConf()->type());
        } else {
            selected = args[0].ToString();
        }
        if (selected == m_Conf->type()) {
            RefreshThis(true);
            DoRefreshLogic(m_Conf->type());
            if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kSwitchSound);
        } else {
            RefreshThis(false);
        }
    } else if (IsDefaultShow()) {
        m_IsSelectThis = true;
        RefreshThis(true);
        DoRefreshLogic(m_Conf->type());
    }
    // Sent last, because the layout depends on widths that RefreshThis has just switched. Each
    // button that gets this far sends it.
    Halvern::EventSystem::S().Send(EventID::OnRefreshMenuBtnsPos);
}

void ViewMenuButtonItem::RefreshThis(bool select) {
    if (!select) {
        SetShown(m_SelectRoot.Get(), false);
        SetShown(m_UnselectRoot.Get(), true);
        m_IsSelectThis = false;
        return;
    }
    SetShown(m_UnselectRoot.Get(), false);
    SetShown(m_SelectRoot.Get(), true);
    if (Engine::Image* icon = m_ImgIconSelect.Get()) {
        Engine::Transform* trs = icon->GetTransform();
        Engine::Tweens::Kill(trs, true);
        // A reselected icon starts from its rest position, not from wherever an earlier jump left
        // it.
        trs->SetLocalPosition(m_IconOriginalLocalPos);
        StartIconJump(0.f);
    }
    m_IsSelectThis = true;
    GetTransform()->SetAsLastSibling();  // drawn above its neighbours
}

// Runs in two stages: a call with delay 0 makes one jump whose completion calls back with
// kJumpPause, and that second call starts the endless loop.
void ViewMenuButtonItem::StartIconJump(float delay) {
    Engine::Image* icon = m_ImgIconSelect.Get();
    if (!icon) return;
    Engine::Transform* trs = icon->GetTransform();
    // This is where the jump ends, not its peak: an icon resting at y 40 lands at 45.
    const Engine::Vector3 top = m_IconOriginalLocalPos + Engine::Vector3{0.f, kJumpRise, 0.f};
    Engine::Tween jump = Engine::TransformTweens::LocalJump(trs, top, kJumpPower, 1, kJumpSeconds).SetEase(Engine::Ease::kOutBack);
    // An endless tween never completes, so this branch returns before the completion handler is
    // attached.
    if (delay > 0.f) {
        jump.SetDelay(delay).SetLoops(-1, Engine::LoopType::kRestart);
        return;
    }
    // After the first jump the icon rests, then jumps again every 2 s for as long as it is selected.
    Engine::Ref<ViewMenuButtonItem> self(this);
    // The callback holds a Ref and checks it, since the button may be gone when the jump ends. The
    // icon goes back to rest, from y 45 to 40 in the example above, before the loop starts.
    jump.OnComplete([self] {
        if (!self) return;
        if (Engine::Image* img = self->m_ImgIconSelect.Get()) img->GetTransform()->SetLocalPosition(self->m_IconOriginalLocalPos);
        self->StartIconJump(kJumpPause);
    });
}

// Passing -1 keeps no page and closes all six.
void ViewMenuButtonItem::ClosePagesBut(int keptPage) {
    Halvern::UIMgr* ui = Halvern::UIMgr::Find();
    if (!ui) return;
    for (UIID page : kMenuPages) {
        if (static_cast<int>(page) != keptPage) ui->ClosePanelAsUIID(page);
    }
}

// Called by the button that has just been selected. For "Task" it opens the task page first and
// then closes the other five; "Chapter" opens nothing and only clears the pages away.
void ViewMenuButtonItem::DoRefreshLogic(std::string_view type) {
    if (type == "Chapter") {
        ClosePagesBut(-1);
        return;
    }
    const int page = PageOf(type);
    if (page < 0) return;  // "Stone" and unknown kinds switch no page
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->OpenPanel(page);
    ClosePagesBut(page);
}

// Without arguments every bound button refreshes; with one, only the button of that type. Kinds
// other than "Task" always end with their dots off.
void ViewMenuButtonItem::OnRefreshRedPoint(int /*key*/, const Halvern::EventParam& args) {
    if (!m_Conf) return;
    if (!args.empty() && args[0].ToString() != m_Conf->type()) return;
    bool shown = false;
    std::string count;
    if (m_Conf->type() == "Task") {
        if (const GameData* data = PlayerInfoMgr::data(); data && data->CanGetReward()) {
            shown = true;
            count = std::to_string(data->GetMissionTotalCanGetRewardNum());
        }
        // Both looks get the same count, so a change of selection needs no new refresh. With no
        // reward to collect the text is emptied.
        for (Engine::Text* text : {m_TxtRedDotSelect.Get(), m_TxtRedDotUnselect.Get()}) {
            if (text) text->SetText(count);
        }
    }
    for (Engine::Image* dot : {m_ImgRedDotSelect.Get(), m_ImgRedDotUnselect.Get()}) {
        if (dot) dot->GetGameObject()->SetActive(shown);
    }
}

// The selection event goes out before the chapter event, so this button's page switch is requested
// first. Analytics is optional and skipped when no hook is set.
void ViewMenuButtonItem::OnClicked(bool isChapter, const char* label) {
    Halvern::EventSystem::S().Send(EventID::OnRefreshMenuButton, Halvern::EventParam{Engine::Value(Engine::ObjectRef{GetInstanceId(), "ViewMenuButtonItem"})});
    Halvern::EventSystem::S().Send(EventID::OnChapterEnter, Halvern::EventParam{Engine::Value(isChapter)});
    if (Halvern::IAnalyticsHook* analytics = Halvern::ServiceHooks::GetAnalytics()) {
        analytics->CustomEvent("menu_bottom_click", label);
    }
}

void ViewMenuButtonItem::OnClickChapBtn() { OnClicked(true, "chapter"); }
void ViewMenuButtonItem::OnClickFriendsBtn() { OnClicked(false, "friends"); }
void ViewMenuButtonItem::OnClickTaskBtn() { OnClicked(false, "task"); }
void ViewMenuButtonItem::OnClickShopBtn() { OnClicked(false, "shop"); }
void ViewMenuButtonItem::OnClickSettingBtn() { OnClicked(false, "setting"); }
void ViewMenuButtonItem::OnClickHomelandBtn() { OnClicked(false, "homeland"); }
void ViewMenuButtonItem::OnClickStoneBtn() { OnClicked(false, "stone"); }

void ViewMenuButtonItem::OnShowWaitMsg() { Halvern::FloatMessage::S().ShowMsg(MenuRowGate::kComingSoonMessage); }

void ViewMenuButtonItem::OnShowGameLevelNotEnoughMsg() {
    if (m_Conf) Halvern::FloatMessage::S().ShowMsg(MenuRowGate::LockedMessage(*m_Conf));
}

// A button enabled again does not respond to clicks until Init binds a handler. The jump is
// stopped here because its delayed form repeats without end.
void ViewMenuButtonItem::OnDisable() {
    if (Engine::Button* button = m_BtnUnSelect.Get()) button->onClick.RemoveAllListeners();
    if (Engine::Image* icon = m_ImgIconSelect.Get()) Engine::Tweens::Kill(icon->GetTransform(), false);
}

}  // namespace Fenmark::Game
