/*
 * Ties one map button to a level. LoadObjects finds the child widgets once, Init paints them from
 * the saved progress and subscribes to the click and to two bus events, and DeInit takes the
 * subscriptions back. Disabling the object runs DeInit, so a button that is shown again reacts to
 * nothing until Init is called again. A click must pass m_CanClick, which the two event handlers
 * set.
 */
#include "game/boot/LevelButtonCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EventSystem.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/SceneLevelMapCtrller.h"
#include "game/core/EventID.h"
#include "game/core/UIID.h"
#include "game/save/GameData.h"
#include "game/save/LevelData.h"
#include "game/save/PlayerInfoMgr.h"

#include <string>

namespace Fenmark::Game {

void LevelButtonCtrller::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<LevelButtonCtrller>(); }

void LevelButtonCtrller::LoadObjects() {
    Engine::GameObject* self = GetGameObject();
    m_TrsStarRoot = GetTransform()->Find(kStarsName);
    // Emptied first, so a second call rebuilds the list instead of adding each star twice.
    m_ImgStars.clear();
    if (Engine::Transform* root = m_TrsStarRoot.Get()) {
        for (Engine::Image* star : root->GetGameObject()->GetComponentsInChildren<Engine::Image>(true)) m_ImgStars.emplace_back(star);
    }
    m_TxtLevel = self->GetComponentInChildren<Engine::Text>(true);
    m_BtnClick = self->GetComponentInChildren<Engine::Button>(true);
    if (Engine::Button* button = m_BtnClick.Get()) {
        Engine::Transform* buttonTransform = button->GetTransform();
        // The image on the button's first child becomes its target graphic, the one Init later
        // gives the current or passed sprite. Without such a child the button keeps the graphic it
        // had.
        if (buttonTransform->GetChildCount() > 0) {
            if (auto* image = buttonTransform->GetChild(0)->GetGameObject()->GetComponent<Engine::Image>()) {
                button->SetTargetGraphic(image);
            }
        }
    }
    m_IsLoaded = true;
}

void LevelButtonCtrller::Init(SceneLevelMapCtrller* ctrller, int levelId, int /*index*/) {
    if (!m_IsLoaded) LoadObjects();
    GameData* data = PlayerInfoMgr::data();
    // With no save data level 1 counts as the current one, so level 2 and up stay locked.
    const int current = data ? data->currentLevel : 1;
    m_LvlId = levelId;
    if (Engine::Text* text = m_TxtLevel.Get()) text->SetText(std::to_string(levelId));
    const bool isOpen = levelId <= current;
    Engine::Button* button = m_BtnClick.Get();
    if (button) button->SetInteractable(isOpen);
    if (Engine::Transform* stars = m_TrsStarRoot.Get()) stars->GetGameObject()->SetActive(isOpen);
    Engine::Image* face = button ? dynamic_cast<Engine::Image*>(button->GetTargetGraphic()) : nullptr;
    if (isOpen && face != nullptr && ctrller != nullptr) {
        // With currentLevel 5, level 5 gets the current sprite and level 3 the passed one; level 6
        // is locked and keeps the sprite it has.
        face->SetSprite(levelId == current ? ctrller->sprLevelBtnCurrent() : ctrller->sprLevelBtnPassed());
    }
    int earned = 0;
    // Stars are read only for levels below the current one; the current level shows grey stars
    // even if a record exists.
    if (data != nullptr && levelId < current && data->GetLevelsMap().contains(levelId)) {
        if (const LevelData* record = data->FindLevelData(levelId)) earned = record->starCount;
    }
    for (std::size_t i = 0; i < m_ImgStars.size(); ++i) {
        Engine::Image* star = m_ImgStars[i].Get();
        if (star == nullptr || ctrller == nullptr) continue;
        // With 2 stars earned, indexes 0 and 1 turn yellow and index 2 stays grey.
        star->SetSprite(static_cast<int>(i) < earned ? ctrller->sprYellowStar() : ctrller->sprGreyStar());
    }
    if (button) {
        // Removed before it is added, so repeated Init calls leave one listener and a tap opens
        // the panel once.
        button->onClick.RemoveListener(this, &LevelButtonCtrller::OnClickLevelBtn);
        button->onClick.AddListener(this, &LevelButtonCtrller::OnClickLevelBtn);
    }
    if (!m_IsListening) {
        Halvern::EventSystem& bus = Halvern::EventSystem::S();
        bus.Register(EventID::OnPickGuideLevel, m_OnPick);
        bus.Register(EventID::OnRefreshLevelMapBtnClickStatus, m_OnClickStatus);
        m_IsListening = true;
    }
}

void LevelButtonCtrller::DeInit() {
    // Drops every listener on the button, also those added by other code.
    if (Engine::Button* button = m_BtnClick.Get()) button->onClick.RemoveAllListeners();
    if (m_IsListening) {
        Halvern::EventSystem& bus = Halvern::EventSystem::S();
        bus.UnRegister(EventID::OnPickGuideLevel, m_OnPick);
        bus.UnRegister(EventID::OnRefreshLevelMapBtnClickStatus, m_OnClickStatus);
        m_IsListening = false;
    }
}

void LevelButtonCtrller::OnDisable() { DeInit(); }

void LevelButtonCtrller::OnClickLevelBtn() {
    if (!m_CanClick) return;
    // An id that Init never set is -1 and opens no panel; the leave event below is sent either
    // way.
    if (m_LvlId > 0) {
        if (Halvern::UIMgr* uiMgr = Halvern::UIMgr::S()) {
            uiMgr->OpenTopPanel(UIID::EnterLevelPanel, nullptr, Halvern::EventParam{Engine::Value(m_LvlId)});
        }
    }
    Halvern::EventSystem::S().Send(EventID::OnLeaveLevelMap);
}

// Each listening button gets the same event. The one whose level matches answers with its
// transform and becomes clickable; the others switch off. An empty argument list changes nothing.
void LevelButtonCtrller::OnPickGuideLevel(int /*key*/, const Halvern::EventParam& args) {
    if (args.empty()) return;
    int picked = 0;
    if (args[0].TryGet(picked) && picked == m_LvlId) {
        Halvern::EventSystem::S().Send(EventID::OnLevelBtnFounded, {SceneLevelMapCtrller::TransformArg(GetTransform())});
        m_CanClick = true;
    } else {
        m_CanClick = false;
    }
}

void LevelButtonCtrller::OnRefreshBtnClickStatus(int /*key*/, const Halvern::EventParam& args) {
    bool canClick = true;
    if (!args.empty() && args[0].TryGet(canClick)) m_CanClick = canClick;
}

}  // namespace Fenmark::Game
