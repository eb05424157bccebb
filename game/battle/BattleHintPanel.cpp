/*
 * Plays one banner from opening to closing. OnPanelOpen reads the banner type from the first
 * argument and shows the matching element; once that is shown, a delayed call holds it, hides it
 * and then hides the panel, whose completed hide closes it. The two banners differ in their set-up
 * and share the path from HideAfterHold on.
 */
#include "game/battle/BattleHintPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/core/CustomExtensions.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/EngineUI.h"
#include "game/battle/BattleStateEnum.h"

#include <string>

namespace Fenmark::Game {

namespace {
constexpr const char* kEnterSound = "【16】进入战斗";
}

void BattleHintPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<BattleHintPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_TxtStageVal", &BattleHintPanel::m_TxtStageVal)
        .Field("m_CanvasBoss", &BattleHintPanel::m_CanvasBoss)
        .Field("m_RenderBossEff", &BattleHintPanel::m_RenderBossEff);
}

void BattleHintPanel::OnPanelOpen(const Halvern::EventParam& args) {
    if (args.empty()) return;
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);  // the mask under the panel
    // Starts hidden for both banner types; OnBossShown turns it on after the boss element has
    // appeared.
    if (Engine::Renderer* eff = m_RenderBossEff.Get()) eff->GetGameObject()->SetActive(false);
    Enum_BattleHintType type = Enum_BattleHintType::HintEnter;
    try {
        // The type travels as the enum's name, and a name that does not parse throws.
        type = Halvern::CustomExtensions::GetStringEnum<Enum_BattleHintType>(args[0].ToString());
    } catch (const std::exception&) {
        return;  // a type the panel does not know shows nothing more
    }
    if (type == Enum_BattleHintType::HintBoss) {
        ShowSubElements(kBossElement, Halvern::Run<>(this, &BattleHintPanel::OnBossShown));
    } else if (type == Enum_BattleHintType::HintEnter) {
        int level = 0;
        if (args.size() > 1 && args[1].TryGet(level)) {
            // Level 1999999 is shown as it is, while 2000000 is shown as 1. Without a readable
            // level argument the text stays unchanged.
            if (Engine::Text* stage = m_TxtStageVal.Get()) stage->SetText(level > kMaxShownLevel ? "1" : std::to_string(level));
        }
        if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kEnterSound);
        ShowSubElements(kEnterElement, Halvern::Run<>(this, &BattleHintPanel::OnEnterShown));
    }
}

void BattleHintPanel::OnBossShown() {
    Engine::Renderer* eff = m_RenderBossEff.Get();
    if (eff) {
        // One below the canvas, so the effect draws behind it: a canvas at order 10 puts the
        // effect at 9.
        if (const Engine::Canvas* canvas = m_CanvasBoss.Get()) eff->SetSortingOrder(canvas->GetSortingOrder() - 1);
        eff->GetGameObject()->SetActive(true);
    }
    HideAfterHold(kBossElement);
}

void BattleHintPanel::OnEnterShown() { HideAfterHold(kEnterElement); }

void BattleHintPanel::HideAfterHold(const char* element) {
    // The panel may be destroyed during the hold, so the delayed call keeps a handle and a copy of
    // the name.
    const Engine::Ref<BattleHintPanel> self(this);
    const std::string name = element;
    Engine::Tweens::DelayedCall(kHoldSeconds, [self, name] {
        BattleHintPanel* panel = self.Get();
        if (!panel) return;
        // The panel's own hide is passed as the follow-up of the element's hide, so the two run
        // one after the other.
        panel->HideSubElements(name, Halvern::Run<>(panel, &BattleHintPanel::HideSelfWithAnim));
    }).SetTarget(this);
}

void BattleHintPanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
