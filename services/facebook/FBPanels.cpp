/*
 * Drives the Facebook panels from the state held by FacebookSocialAdapter. OnUIInit wires the
 * buttons once the panel's references are there, and OnPanelOpen puts up the mask and registers
 * for the adapter's event where a panel waits for one. Requests return nothing here: the sign-in
 * result and the player's info come back as SDK events, whose handlers update the widgets. Any
 * widget reference may be empty and is then skipped.
 */
#include "services/facebook/FBPanels.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "framework/ui/EngineUI.h"
#include "services/facebook/FBPhotoRes.h"
#include "services/facebook/FBPhotoView.h"
#include "services/facebook/FacebookSocialAdapter.h"

namespace Halvern {

namespace {

// Switches the button's whole game object, so its child graphics go with it; an empty reference is
// ignored.
void Show(const Engine::Ref<Engine::Button>& button, bool isShown) {
    if (Engine::Button* b = button.Get()) b->GetGameObject()->SetActive(isShown);
}

// The method's type is deduced apart from the object's, because an inherited method such as
// CloseSelfPanel has a pointer type of the base class, not of the panel.
template <class T, class M>
void OnClick(const Engine::Ref<Engine::Button>& button, T* object, M method) {
    if (Engine::Button* b = button.Get()) b->onClick.AddListener(object, method);
}

}  // namespace

// --- sign-in

void FBLoginPanel::OnUIInit() {
    OnClick(m_RetryButton, this, &FBLoginPanel::Login2FB);
    OnClick(m_CloseButton, this, &FBLoginPanel::CloseSelfPanel);
    OnClick(m_OKButton, this, &FBLoginPanel::CloseSelfPanel);
}

void FBLoginPanel::OnPanelOpen(const EventParam& /*args*/) {
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
    // Registered before the sign-in starts, so that an answer raised during the prompt itself is
    // not missed.
    RegisterEvent(SDKEventID::OnFBLoginEvent, OnEvent(this, &FBLoginPanel::OnLoginEvent));
    Login2FB();
}

// Runs at open and again from the retry button. Hiding all three buttons first keeps a second
// attempt from starting while one is pending. A player already signed in gets OK at once, since no
// prompt is made and no event would follow to show it.
void FBLoginPanel::Login2FB() {
    Show(m_RetryButton, false);
    Show(m_CloseButton, false);
    Show(m_OKButton, false);
    FacebookSocialAdapter& adapter = FacebookSocialAdapter::S();
    if (!adapter.isLoggedIn()) {
        adapter.PromptForLogin();
    } else {
        Show(m_OKButton, true);
    }
}

void FBLoginPanel::OnLoginEvent(int /*key*/, const EventParam& args) {
    // An event without arguments counts as a failure, so the player still gets close and retry
    // rather than a panel with no buttons.
    const bool success = !args.empty() && args[0].Get<bool>();
    Show(m_OKButton, success);
    Show(m_CloseButton, !success);
    Show(m_RetryButton, !success);
}

// Closes the panel even while the answer is awaited, when no button is shown, and reports the key
// as handled.
BackKeyCodeResult FBLoginPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void FBLoginPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<FBLoginPanel>()
        .Base<AbstractPanel>()
        .Field("m_RetryButton", &FBLoginPanel::m_RetryButton)
        .Field("m_OKButton", &FBLoginPanel::m_OKButton)
        .Field("m_CloseButton", &FBLoginPanel::m_CloseButton)
        .Field("m_LoginState", &FBLoginPanel::m_LoginState);
}

// --- sign-out

void FBLogoutPanel::OnUIInit() {
    OnClick(m_CloseButton, this, &FBLogoutPanel::CloseSelfPanel);
    OnClick(m_OKButton, this, &FBLogoutPanel::OnClickOK);
}

void FBLogoutPanel::OnPanelOpen(const EventParam& /*args*/) { OpenDependPanel(EngineUI::MaskPanel, -1, {}); }

void FBLogoutPanel::OnClickOK() {
    FacebookSocialAdapter& adapter = FacebookSocialAdapter::S();
    // The state is read again at the click, as it may have changed since the panel opened; in any
    // other state the panel just closes. Closing does not wait for the sign-out to finish.
    if (adapter.socialState() == SocialState::PublishPermission) adapter.LogOutSocialPlatform();
    CloseSelfPanel();
}

void FBLogoutPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<FBLogoutPanel>()
        .Base<AbstractPanel>()
        .Field("m_OKButton", &FBLogoutPanel::m_OKButton)
        .Field("m_CloseButton", &FBLogoutPanel::m_CloseButton);
}

// --- the player's card

void FBPlayerInfoPanel::OnUIInit() { OnClick(m_CloseButton, this, &FBPlayerInfoPanel::CloseSelfPanel); }

void FBPlayerInfoPanel::OnPanelOpen(const EventParam& /*args*/) {
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
    // Only registers for the answer; the drawing is left to OnOpen and OnBecomeVisible.
    RegisterEvent(SDKEventID::OnFBRefreshPlayerInfoEvent, OnEvent(this, &FBPlayerInfoPanel::OnPlayerInfo));
}

// With no record, the first show sets the flag and sends a request, and a second show while it is
// pending sends nothing. The answer clears the flag and redraws with mayRequest false, so if there
// is still no record it stops there, and the next show may ask again. Until a record exists the
// labels keep what they had.
void FBPlayerInfoPanel::Redraw(bool mayRequest) {
    FacebookSocialAdapter& adapter = FacebookSocialAdapter::S();
    const FacebookUserInfoMgr::UserPtr self = adapter.selfUserInfo();
    if (!self) {
        if (mayRequest && !m_IsAwaitingInfo) {
            // Set before the request: if the answer came during the call, setting it afterwards
            // would leave the flag on and block later requests.
            m_IsAwaitingInfo = true;
            adapter.RefreshSelfPlayerInfo();
        }
        return;
    }
    if (Engine::Text* name = m_NameLabel.Get()) name->SetText(self->userName);
    if (Engine::Text* score = m_ScoreLabel.Get()) score->SetText(std::to_string(self->gameSocre));
    if (Engine::Text* rank = m_RankLabel.Get()) rank->SetText(std::to_string(self->rank));
    // Both icons get the same record; each is optional in the layout.
    if (FBPhotoView* icon = m_HighQualityIcon.Get()) icon->SetUserBase(self);
    if (FBPhotoView* icon = m_LowQualityIcon.Get()) icon->SetUserBase(self);
}

void FBPlayerInfoPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<FBPlayerInfoPanel>()
        .Base<AbstractPanel>()
        .Field("m_HighQualityIcon", &FBPlayerInfoPanel::m_HighQualityIcon)
        .Field("m_LowQualityIcon", &FBPlayerInfoPanel::m_LowQualityIcon)
        .Field("m_CloseButton", &FBPlayerInfoPanel::m_CloseButton)
        .Field("m_NameLabel", &FBPlayerInfoPanel::m_NameLabel)
        .Field("m_ScoreLabel", &FBPlayerInfoPanel::m_ScoreLabel)
        .Field("m_RankLabel", &FBPlayerInfoPanel::m_RankLabel);
}

// --- the developer's panel

void FBTestPanel::OnUIInit() {
    OnClick(m_LoginButton, this, &FBTestPanel::OnClickLogin);
    OnClick(m_OpenSharePanelButton, this, &FBTestPanel::OnClickShare);
    OnClick(m_OpenRankPanelButton, this, &FBTestPanel::OnClickRank);
    OnClick(m_OpenScoreTestButton, this, &FBTestPanel::OnClickScoreTest);
    OnClick(m_LikeButton, this, &FBTestPanel::OnClickLike);
}

void FBTestPanel::OnClickLogin() {}

void FBTestPanel::OnClickShare() { Log::i("This is the share Button Click"); }

// Does nothing for a failed sign-in or when no child view is named "UserIcon".
void FBTestPanel::OnLogin(bool isLogin) {
    if (!isLogin) return;
    Log::i("init Icon");
    NetImageView* icon = nullptr;
    // The search does not stop at a match, so of two views with that name the later one is used.
    for (NetImageView* view : GetGameObject()->GetComponentsInChildren<NetImageView>()) {
        if (view->GetGameObject()->GetName() == "UserIcon") icon = view;
    }
    if (!icon) return;
    icon->SetPrefixKey(std::string(FBPhotoRes::PREFIX_KEY));
    // The bare user ID has no "?" part, the form for which FBPhotoRes::GraphPathOf asks for no
    // particular size.
    icon->SetImageUrl(FacebookSocialAdapter::S().selfUserID());
}

void FBTestPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<FBTestPanel>()
        .Base<AbstractPanel>()
        .Field("m_LoginButton", &FBTestPanel::m_LoginButton)
        .Field("m_OpenInvitePanelButton", &FBTestPanel::m_OpenInvitePanelButton)
        .Field("m_OpenSharePanelButton", &FBTestPanel::m_OpenSharePanelButton)
        .Field("m_OpenRankPanelButton", &FBTestPanel::m_OpenRankPanelButton)
        .Field("m_OpenScoreTestButton", &FBTestPanel::m_OpenScoreTestButton)
        .Field("m_LikeButton", &FBTestPanel::m_LikeButton);
}

}  // namespace Halvern
