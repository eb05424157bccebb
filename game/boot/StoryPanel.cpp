/*
 * Runs the intro story as three sub elements of one panel. Opening posts a short timer that shows
 * the pages, and the buttons, found by path, reach OnClickNext and OnClickPrev with their page's
 * name. Next on the last page starts the level and begins the hide animation, and m_IsStarting
 * carries that decision to OnPanelHideComplete, which then closes the panel. Closing undoes what
 * opening set up: flag, timer and mask.
 */
#include "game/boot/StoryPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "framework/core/Timer.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/boot/TimerIds.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"

namespace Fenmark::Game {

namespace {

constexpr const char* kPage1 = "StoryPanel_FirstEnter1";
constexpr const char* kPage2 = "StoryPanel_FirstEnter2";
constexpr const char* kPage3 = "StoryPanel_FirstEnter3";

}  // namespace

void StoryPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StoryPanel>().Base<Halvern::AbstractAnimPanel>().Field("m_LstEnter", &StoryPanel::m_LstEnter);
}

void StoryPanel::OnUIInit() {
    using Handler = void (StoryPanel::*)();
    struct Binding {
        const char* path;
        Handler handler;
    };
    const Binding bindings[] = {
        {"Pages/StoryPanel_FirstEnter1/Next", &StoryPanel::OnNext1}, {"Pages/StoryPanel_FirstEnter2/Next", &StoryPanel::OnNext2},
        {"Pages/StoryPanel_FirstEnter3/Next", &StoryPanel::OnNext3}, {"Pages/StoryPanel_FirstEnter1/Prev", &StoryPanel::OnPrev1},
        {"Pages/StoryPanel_FirstEnter2/Prev", &StoryPanel::OnPrev2}, {"Pages/StoryPanel_FirstEnter3/Prev", &StoryPanel::OnPrev3},
    };
    Engine::Transform* self = GetGameObject()->GetTransform();
    for (const Binding& binding : bindings) {
        Engine::Transform* node = self->Find(binding.path);
        // A missing node or button is skipped, so a template without one of them still gets the
        // other bindings.
        Engine::Button* button = node ? node->GetGameObject()->GetComponent<Engine::Button>() : nullptr;
        if (button) button->onClick.AddListener(this, binding.handler);
    }
}

void StoryPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    m_IsStarting = false;
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);  // the dimming mask lies behind the pages
    // Cancelling first keeps a reopened panel from having two timers pending.
    CancelTimerId(m_ShowTimer);
    if (Halvern::Timer* timer = Halvern::Timer::S()) {
        m_ShowTimer = timer->Post2Really(Halvern::Run<int>(this, &StoryPanel::ShowPages), kShowDelaySeconds);
    }
}

void StoryPanel::ShowPages(int /*count*/) {
    // The timer has fired, so its id is forgotten and a later cancel has nothing to look for.
    m_ShowTimer = -1;
    ShowSubElements(kPage1);
    ShowSubElements(kPage2);
    ShowSubElements(kPage3);
}

void StoryPanel::OnClickNext(const std::string& page) {
    if (page == "FirstEnter_1") {
        // The next page is shown before the current one is hidden, so neither step leaves the
        // story without a page.
        ShowSubElements(kPage2);
        HideSubElements(kPage1);
    } else if (page == "FirstEnter_2") {
        ShowSubElements(kPage3);
        HideSubElements(kPage2);
    } else if (page == "FirstEnter_3") {
        StartGame();
    }
}

void StoryPanel::OnClickPrev(const std::string& page) {
    // Going back only shows the earlier page and hides nothing. Page 1 has no earlier page, so its
    // name matches no branch.
    if (page == "FirstEnter_2") {
        ShowSubElements(kPage1);
    } else if (page == "FirstEnter_3") {
        ShowSubElements(kPage2);
    }
}

void StoryPanel::StartGame() {
    // The buttons may still be tapped while the panel animates out; the flag lets only the first
    // tap start the level.
    if (m_IsStarting) return;
    m_IsStarting = true;
    if (SceneLogicMgr* flow = SceneLogicMgr::S()) {
        // The arguments keep the order of the LevelFlow hook: level id 2000001, then dungeon id
        // -1.
        flow->ChangeScene(SceneEnum::Gaming, false, Halvern::EventParam{Engine::Value(kFirstLevel), Engine::Value(-1)});
    }
    // The home screen under the story leaves with it, as its own play button does; left open
    // it stayed over the fight and the level map after it.
    if (Halvern::UIMgr* ui = Halvern::UIMgr::S()) ui->ClosePanelAsUIID(UIID::MainPanel);
    HideSelfWithAnim();
}

void StoryPanel::OnPanelHideComplete() {
    // A hide that did not come from StartGame leaves the panel open.
    if (m_IsStarting) CloseSelfPanel();
}

void StoryPanel::OnClose() {
    m_IsStarting = false;
    // Without this a panel closed within the 0.2 second delay would still get its ShowPages call.
    CancelTimerId(m_ShowTimer);
    CloseDependPanel(Halvern::EngineUI::MaskPanel);
}

}  // namespace Fenmark::Game
