/*
 * Shows the amount passed at opening and leads both buttons to the same exit. The close button and
 * the ad callback start the hide animation, and OnPanelHideComplete then closes the panel. The
 * amount travels from text through a 64-bit integer to m_Reward, which is shortened for display.
 */
#include "game/ui/OfflinePanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/Log.h"
#include "framework/ui/EngineUI.h"
#include "game/ui/BigIntToShortHelper.h"
#include "game/ui/HubAds.h"

namespace Fenmark::Game {

void OfflinePanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<OfflinePanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_TxtReward", &OfflinePanel::m_TxtReward)
        .Field("m_BtnClose", &OfflinePanel::m_BtnClose)
        .Field("m_BtnConfirm", &OfflinePanel::m_BtnConfirm)
        .Field("m_TxtCount", &OfflinePanel::m_TxtCount);
}

void OfflinePanel::OnUIInit() {
    if (Engine::Button* close = m_BtnClose.Get()) close->onClick.AddListener(this, &OfflinePanel::OnClickClose);
    if (Engine::Button* confirm = m_BtnConfirm.Get()) confirm->onClick.AddListener(this, &OfflinePanel::OnClickConfirm);
    if (m_TxtCount) m_TxtCount->GetGameObject()->SetActive(false);
}

void OfflinePanel::OnPanelOpen(const Halvern::EventParam& args) {
    OpenDependPanel(Halvern::EngineUI::MaskPanel, -1);
    if (args.empty()) return;  // the text of the template (or of the last opening) stays
    const std::string text = args.front().ToString();
    std::int64_t amount = 0;
    // Parsing goes into a local first, so text that is not a number leaves both m_Reward and the
    // displayed amount from the last valid opening untouched.
    if (!Engine::TryParseInt64(text, amount)) {
        Halvern::Log::e("OfflinePanel: the amount \"{0}\" is not a whole number", text);
        return;
    }
    m_Reward = Halvern::BigInteger(amount);
    if (m_TxtReward) {
        const std::string shortText =
            BigIntToShortHelper::BigToShortString(m_Reward, "", BigIntToShortHelper::ShortType::ShortLine);
        m_TxtReward->SetText("+" + shortText + "壕气值");
    }
}

void OfflinePanel::OnClickConfirm() {
    // The ad may finish after this panel is gone. The callback therefore captures a Ref instead of
    // this, and does nothing when Get returns null.
    Engine::Ref<OfflinePanel> self(this);
    Halvern::CustomExtensions::PlayAd(
        "OfflineReward",
        [self](bool /*isClicked*/) {
            if (OfflinePanel* panel = self.Get()) panel->GetReward(1);
        },
        HubAds::kReadyKey, HubAds::kPlacement);
}

// Only starts the hiding; the panel is closed later, in OnPanelHideComplete, so the animation can
// play out first.
void OfflinePanel::GetReward(int /*rate*/) { HideSelfWithAnim(); }

void OfflinePanel::OnClickClose() { HideSelfWithAnim(); }

void OfflinePanel::OnPanelHideComplete() { CloseSelfPanel(); }

}  // namespace Fenmark::Game
