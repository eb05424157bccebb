/*
 * Rolls a random picture and amount at each opening and shows them. The button closes the panel at
 * once, while a finished hide animation ends in the same CloseSelfPanel call. The rolled values
 * live in num_ and type_ and are not written to the save here.
 */
#include "game/meta/StarRewardsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/RandomHelper.h"

#include <string>

namespace Fenmark::Game {

void StarRewardsPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<StarRewardsPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_BtnGet", &StarRewardsPanel::m_BtnGet)
        .Field("m_ImgRewards", &StarRewardsPanel::m_ImgRewards)
        .Field("m_TxtRewardsNum", &StarRewardsPanel::m_TxtRewardsNum);
}

void StarRewardsPanel::OnUIInit() {
    if (Engine::Button* get = m_BtnGet.Get()) get->onClick.AddListener(this, &StarRewardsPanel::OnClickClose);
}

void StarRewardsPanel::OnPanelOpen(const Halvern::EventParam& /*args*/) {
    // The base class gets an empty parameter list, whatever the panel was opened with.
    AbstractAnimPanel::OnPanelOpen({});
    // The upper bound is left out: amounts run from 5 to 10, and the type below is 0 or 1.
    num_ = Halvern::RandomHelper::Range(5, 11);
    type_ = Halvern::RandomHelper::Range(0, 2);
    if (Engine::Image* image = m_ImgRewards.Get()) {
        image->SetSprite(FindSprite(type_ == 1 ? "MainGame_btn_Force" : "MainGame_btn_any", true));
    }
    if (Engine::Text* text = m_TxtRewardsNum.Get()) text->SetText("×" + std::to_string(num_));
}

void StarRewardsPanel::OnClickClose() { CloseSelfPanel(); }

void StarRewardsPanel::OnClose() { AbstractAnimPanel::OnClose(); }

void StarRewardsPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

}  // namespace Fenmark::Game
