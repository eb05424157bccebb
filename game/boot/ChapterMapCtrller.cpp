/*
 * Fills a chapter's map when Init gets a chapter id, and disconnects its listeners in OnDisable.
 * Init hands level ids to the level buttons by position, colours the path images against the saved
 * current level, and connects the back button and two bus events. The back button asks the base
 * class to hide the map, and the hide hooks report the begin and end on the bus.
 */
#include "game/boot/ChapterMapCtrller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "game/boot/LevelButtonCtrller.h"
#include "game/core/EventID.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDLevelConfigTable.h"

namespace Fenmark::Game {

void ChapterMapCtrller::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ChapterMapCtrller>()
        .Base<LevelMapUIAnimBase>()
        .Field("m_BtnBack", &ChapterMapCtrller::m_BtnBack)
        .Field("m_TrsPathRoot", &ChapterMapCtrller::m_TrsPathRoot);
}

void ChapterMapCtrller::Init(SceneLevelMapCtrller* ctrller, int chapterId) {
    m_ChapterId = chapterId;
    DoInit();
    // Listeners are connected before the level rows are read, so the back button works even when
    // the chapter has no levels. The flag keeps a second Init from registering twice.
    if (!m_IsListening) {
        Halvern::EventSystem& bus = Halvern::EventSystem::S();
        bus.Register(EventID::OnRefreshMapBackBtnClickStatus, m_OnClickStatus);
        bus.Register(EventID::OnPickGuideLevelMapStatus, m_OnMapStatus);
        m_IsListening = true;
    }
    if (Engine::Button* back = m_BtnBack.Get()) {
        back->onClick.RemoveListener(this, &ChapterMapCtrller::OnClickBack);
        back->onClick.AddListener(this, &ChapterMapCtrller::OnClickBack);
    }
    const std::vector<const TDLevelConfig*>* levels = TDLevelConfigTable::GetLevelsFromChapter(chapterId);
    if (levels == nullptr || levels->empty()) return;
    const GameData* data = PlayerInfoMgr::data();
    // Without a save the current level is 1; as passed ids must be above 0 and below it, no path
    // piece then counts as passed.
    const int current = data ? data->currentLevel : 1;
    const std::vector<LevelButtonCtrller*> buttons = GetGameObject()->GetComponentsInChildren<LevelButtonCtrller>(true);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Buttons and levels pair by index, in the order the child search returns them. With 10
        // buttons and 8 levels, the last two buttons get -1; surplus levels get no button.
        buttons[i]->Init(ctrller, i < levels->size() ? (*levels)[i]->iD() : -1, static_cast<int>(i));
    }
    Engine::Transform* paths = m_TrsPathRoot.Get();
    if (paths == nullptr) return;
    const Engine::Color passed = Halvern::CustomExtensions::HexToColor(kPassedPathColor, false);
    const Engine::Color open = Halvern::CustomExtensions::HexToColor(kOpenPathColor, false);
    const std::vector<Engine::Image*> images = paths->GetGameObject()->GetComponentsInChildren<Engine::Image>(true);
    // Counted apart from the images, so that skipping the root does not shift the pairing with the
    // levels.
    std::size_t index = 0;
    for (Engine::Image* image : images) {
        if (image->GetTransform() == paths) continue;  // the root's own image is no path piece
        // The current level itself is not passed: with ids 1, 2, 3 and current 2, only the first
        // piece gets the passed colour. Pieces beyond the last level get the open one.
        const bool isPassed = index < levels->size() && (*levels)[index]->iD() > 0 && (*levels)[index]->iD() < current;
        image->SetColor(isPassed ? passed : open);
        ++index;
    }
}

void ChapterMapCtrller::OnClickBack() {
    if (m_CanClick) HideSelfWithAnim();
}

void ChapterMapCtrller::OnPanelHideBegin() { Halvern::EventSystem::S().Send(EventID::OnChapterCloseBegin); }

void ChapterMapCtrller::OnPanelHideComplete() { Halvern::EventSystem::S().Send(EventID::OnChapterCloseEnd); }

void ChapterMapCtrller::OnRefreshBtnClickStatus(int /*key*/, const Halvern::EventParam& args) {
    bool canClick = true;
    if (!args.empty() && args[0].TryGet(canClick)) m_CanClick = canClick;
}

void ChapterMapCtrller::OnPickGuideLevelMapStatus(int /*key*/, const Halvern::EventParam& /*args*/) {
    // Answers whatever the arguments are, so the sender learns that a map is listening.
    Halvern::EventSystem::S().Send(EventID::OnChapterSelected);
}

void ChapterMapCtrller::OnDisable() {
    // Nothing in this class reconnects on enable, so a map that was disabled needs Init again
    // before its back button reacts.
    if (Engine::Button* back = m_BtnBack.Get()) back->onClick.RemoveAllListeners();
    if (m_IsListening) {
        Halvern::EventSystem& bus = Halvern::EventSystem::S();
        bus.UnRegister(EventID::OnRefreshMapBackBtnClickStatus, m_OnClickStatus);
        bus.UnRegister(EventID::OnPickGuideLevelMapStatus, m_OnMapStatus);
        m_IsListening = false;
    }
}

}  // namespace Fenmark::Game
