/*
 * Drives one button of the home screen's middle hub, with the menu row's type string choosing its
 * behaviour. Init stores the row and panel, fills in the look and binds the click handler; OnOpen
 * then subscribes to the red point event, and each such event runs UpdateUI, which shows or hides
 * the item and recomputes its state from the player data. The type is tested separately in InitUI,
 * InitClickEvent, UpdateUI and Update, so a new type has to be added in each place that concerns
 * it.
 */
#include "game/ui/MiddleUIButtonItemBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/ServiceHooks.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/FloatMessage.h"
#include "framework/ui/UIMgr.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDMenuConfigTable.h"
#include "game/tables/TDTurntableTimesConfigTable.h"
#include "game/ui/Anim.h"
#include "game/ui/StarBoxProgress.h"

#include <algorithm>
#include <string>

namespace Fenmark::Game {

namespace {

void Report(const char* label) {
    // With no analytics hook installed the click goes unreported.
    if (Halvern::IAnalyticsHook* analytics = Halvern::ServiceHooks::GetAnalytics()) {
        analytics->CustomEvent("menu_middle_click", label);
    }
}

}  // namespace

void MiddleUIButtonItemBase::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<MiddleUIButtonItemBase>()
        .Field("m_ImgRedPoint", &MiddleUIButtonItemBase::m_ImgRedPoint)
        .Field("m_ImgIcon", &MiddleUIButtonItemBase::m_ImgIcon)
        .Field("m_TrsNameBg", &MiddleUIButtonItemBase::m_TrsNameBg)
        .Field("m_TxtName", &MiddleUIButtonItemBase::m_TxtName)
        .Field("m_TrsSliderBg", &MiddleUIButtonItemBase::m_TrsSliderBg)
        .Field("m_SldPercent", &MiddleUIButtonItemBase::m_SldPercent)
        .Field("m_TxtPercent", &MiddleUIButtonItemBase::m_TxtPercent);
}

// Call it once per item: it adds a click listener that this class does not remove. Both pointers
// are stored first because InitUI and InitClickEvent read them.
void MiddleUIButtonItemBase::Init(const TDMenuConfig* row, Halvern::AbstractPanel* panel) {
    m_Config = row;
    m_HoldingPanel = panel;
    InitUI();
    InitClickEvent();
}

void MiddleUIButtonItemBase::InitUI() {
    Halvern::AbstractPanel* panel = m_HoldingPanel.Get();
    if (!m_Config || !panel) return;
    if (Engine::Image* icon = m_ImgIcon.Get()) {
        icon->SetSprite(panel->FindSprite(m_Config->icon(), true));
        icon->SetNativeSize();
    }
    if (Engine::Text* name = m_TxtName.Get()) name->SetText(std::string(m_Config->name()));
    if (Engine::GameObject* nameBg = m_TrsNameBg.Get()) nameBg->SetActive(false);
    // Only the star box has progress to show; the other types hide the slider.
    if (Engine::GameObject* slider = m_TrsSliderBg.Get()) slider->SetActive(m_Config->type() == "StarBox");
}

void MiddleUIButtonItemBase::InitClickEvent() {
    Engine::Button* button = GetGameObject()->GetComponent<Engine::Button>();
    // A type that matches none of the names below gets no listener, so a tap on it does nothing
    // here.
    if (!button || !m_Config) return;
    const std::string_view type = m_Config->type();
    if (type == "StarBox") {
        button->onClick.AddListener(this, &MiddleUIButtonItemBase::OnClickStarBox);
    } else if (type == "Dungeon") {
        button->onClick.AddListener(this, &MiddleUIButtonItemBase::OnClickDungeon);
    } else if (type == "Turntable") {
        button->onClick.AddListener(this, &MiddleUIButtonItemBase::OnClickTurntable);
    } else if (type == "SignIn") {
        button->onClick.AddListener(this, &MiddleUIButtonItemBase::OnClickSignIn);
    } else if (type == "Gift") {
        button->onClick.AddListener(this, &MiddleUIButtonItemBase::OnClickGift);
    } else if (type == "Aerolite") {
        button->onClick.AddListener(this, &MiddleUIButtonItemBase::OnClickAerolite);
    }
}

void MiddleUIButtonItemBase::OnOpen(const Halvern::EventParam& /*args*/) {
    if (Halvern::AbstractPanel* panel = m_HoldingPanel.Get()) {
        // The subscription goes through the holding panel, so an item without a panel is not
        // refreshed by this event.
        panel->RegisterEvent(EventID::OnRefreshRedPoint, Halvern::OnEvent(this, &MiddleUIButtonItemBase::OnRefreshRedPoint));
    }
}

void MiddleUIButtonItemBase::OnRefreshRedPoint(int /*key*/, const Halvern::EventParam& /*args*/) { UpdateUI(); }

void MiddleUIButtonItemBase::UpdateUI() {
    GameData* data = PlayerInfoMgr::data();
    if (!m_Config || !data) return;
    // With GameLv 5 the item is hidden at level 5 and appears from 6. This is the strict
    // comparison of MenuRowGate, but the result is hidden rather than locked.
    if (m_Config->gameLv() >= data->currentLevel) {
        GetGameObject()->SetActive(false);
        return;
    }
    // Switched on before the type is looked at, because UpdateStarBox may switch it off again. A
    // hidden item relies on the next red point event to come back.
    GetGameObject()->SetActive(true);
    const std::string_view type = m_Config->type();
    if (type == "StarBox") {
        UpdateStarBox();
    } else if (type == "Dungeon") {
        SetRedPoint(data->dungeonDatas.IsHvNum(data->currentLevel));
    } else if (type == "Turntable") {
        UpdateTurntable();
    } else if (type == "SignIn") {
        SetRedPoint(!data->isSignIn);
    } else if (type == "Gift") {
        SetRedPoint(false);
    } else if (type == "Aerolite") {
        // One key of either sort or one free stone is enough to show the point.
        SetRedPoint(data->materialData.keyNum > 0 || data->materialData.keySeniorNum > 0 || data->stoneFreeCount > 0);
    }
}

void MiddleUIButtonItemBase::UpdateStarBox() {
    // Not tested for null here or in UpdateTurntable: UpdateUI, their caller, has already done it.
    const GameData* data = PlayerInfoMgr::data();
    const StarBoxProgress progress = StarBoxProgress::Compute(data->currentStarBoxID, data->currentStarCount);
    if (!progress.hasBox) {
        GetGameObject()->SetActive(false);  // every box taken
        return;
    }
    SetRedPoint(progress.IsReady());
    if (Engine::Slider* slider = m_SldPercent.Get()) {
        // The maximum is set before the value, so that the new value meets the new range and not
        // that of the previous box.
        slider->SetMaxValue(static_cast<float>(progress.step));
        slider->SetValue(static_cast<float>(progress.value));
        if (Engine::Text* percent = m_TxtPercent.Get()) {
            // The text reads the value back from the slider, so the numbers agree with what the
            // bar holds.
            percent->SetText(Engine::Format("{0}/{1}", slider->GetValue(), progress.step));
        }
    }
    Engine::Image* icon = m_ImgIcon.Get();
    if (!icon) return;
    // Runs at every refresh, ahead of any new shake, so the shake starts from a reset icon and a
    // box that is no longer ready does not get one.
    Anim::ResetIcon(icon->GetTransform());
    if (progress.IsReady()) Anim::ShakeIconForever(icon->GetTransform());
}

void MiddleUIButtonItemBase::UpdateTurntable() {
    const GameData* data = PlayerInfoMgr::data();
    // Spins in hand decide the point first; the milestone loop may then overwrite it.
    SetRedPoint(data->turntableCount > 0);
    const auto milestones = TDTurntableTimesConfigTable::GetTurntableConfigListByLevel(data->currentLevel);
    for (std::size_t i = 0; i < data->lstTurntableReward.size(); ++i) {
        // Entries already set to true are skipped. With flags true, false, false, milestones at
        // 10, 20 and 30 and 25 turns made, the second entry is reached, shows the point and ends
        // the loop.
        if (data->lstTurntableReward[i]) continue;
        // A flag without its milestone row ends the check with the point as last set.
        if (i >= milestones.size() || !milestones[i]) return;
        const bool reached = data->turntableTimes >= milestones[i]->times();
        // An entry not yet reached switches the point off even when spins remain; Update switches
        // it on again while turntableCount is above 0.
        SetRedPoint(reached);
        if (reached) return;
    }
}

// Per-frame work is for the turntable alone, whose spins can come back with time while no event is
// sent.
void MiddleUIButtonItemBase::Update() {
    if (!m_Config || m_Config->type() != "Turntable") return;
    GameData* data = PlayerInfoMgr::data();
    if (!data) return;
    if (data->turntableCount > 0) {
        // Update only ever switches the point on; switching it off is left to UpdateUI.
        SetRedPoint(true);
    } else {
        (void)data->GetNextTurnTime();  // starts the recovery clock, refills the spins when it ran out
    }
}

void MiddleUIButtonItemBase::SetRedPoint(bool shown) {
    if (Engine::Image* point = m_ImgRedPoint.Get()) point->GetGameObject()->SetActive(shown);
}

bool MiddleUIButtonItemBase::IsRedPointShown() const {
    const Engine::Image* point = m_ImgRedPoint.Get();
    // Reads the point object's own active flag, so the answer does not depend on whether its
    // parents are visible.
    return point && point->GetGameObject()->IsActiveSelf();
}

// Shared path of the clicks that open a panel. A null sound means a silent open, as for the
// turntable and the aerolite, and the click is reported even when no UI manager is found.
void MiddleUIButtonItemBase::Open(int uiID, const char* sound, const char* label) {
    if (Halvern::UIMgr* ui = Halvern::UIMgr::Find()) ui->OpenTopPanel(uiID);
    if (sound) {
        if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(sound);
    }
    Report(label);
}

void MiddleUIButtonItemBase::OnClickStarBox() { Open(static_cast<int>(UIID::StarBoxPanel), kStarBoxSound, "starbox"); }
void MiddleUIButtonItemBase::OnClickDungeon() { Open(static_cast<int>(UIID::ChooseDungeonPanel), kOpenSound, "dungeon"); }
void MiddleUIButtonItemBase::OnClickTurntable() { Open(static_cast<int>(UIID::TurntablePanel), nullptr, "turntable"); }
void MiddleUIButtonItemBase::OnClickSignIn() { Open(static_cast<int>(UIID::SignInPanel), kOpenSound, "sign"); }
void MiddleUIButtonItemBase::OnClickAerolite() { Open(static_cast<int>(UIID::StoneMainPanel), nullptr, "aerolite"); }

// Does not go through Open, as there is no panel to show: the tap gives a floating message and is
// still reported.
void MiddleUIButtonItemBase::OnClickGift() {
    Halvern::FloatMessage::S().ShowMsg(kGiftMessage);
    Report("giftbag");
}

}  // namespace Fenmark::Game
