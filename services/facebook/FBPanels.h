#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace Engine

namespace Halvern {

class FBPhotoView;

// Signs the player in with read permission over a mask: while the answer is awaited only
// the mask shows; success shows OK, failure shows close and retry. Buttons and the back key
// close it. Owned by its scene object; main thread.
class FBLoginPanel : public AbstractPanel {
public:
    void Login2FB();
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParam& args) override;
    BackKeyCodeResult OnBackKeyDown() override;

private:
    void OnLoginEvent(int key, const EventParam& args);

    Engine::Ref<Engine::Button> m_RetryButton;
    Engine::Ref<Engine::Button> m_OKButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::GameObject> m_LoginState;  // the waiting line; kept for the template, never read
};

// Asks before signing out: OK signs out (only a player signed in with publish permission)
// and closes, close just closes. Sits on a mask. Owned by its scene object; main thread.
class FBLogoutPanel : public AbstractPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParam& args) override;

private:
    void OnClickOK();

    Engine::Ref<Engine::Button> m_OKButton;
    Engine::Ref<Engine::Button> m_CloseButton;
};

// The signed-in player's card: photo, name, best score and place, redrawn at every show
// and when the player's info arrives (asked for when the store has no record yet).
// Owned by its scene object; main thread.
class FBPlayerInfoPanel : public AbstractPanel {
public:
    // Without a record it asks for one when mayRequest; the answer's redraw never asks
    // again, so a failing request is not repeated every frame.
    void Redraw(bool mayRequest = true);
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnOpen() override { Redraw(); }
    void OnPanelOpen(const EventParam& args) override;
    void OnBecomeVisible() override { Redraw(); }

private:
    void OnPlayerInfo(int, const EventParam&) {
        m_IsAwaitingInfo = false;
        Redraw(false);
    }

    Engine::Ref<FBPhotoView> m_HighQualityIcon;
    Engine::Ref<FBPhotoView> m_LowQualityIcon;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Text> m_NameLabel;
    Engine::Ref<Engine::Text> m_ScoreLabel;
    Engine::Ref<Engine::Text> m_RankLabel;
    bool m_IsAwaitingInfo = false;  // one request at a time
};

// A developer's panel over the social layer: sign-in, share, rank, score and like buttons
// (the invite button is not wired); a signed-in player's photo shows in "UserIcon".
// Owned by its scene object; main thread.
class FBTestPanel : public AbstractPanel {
public:
    void OnLogin(bool isLogin);
    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;

private:
    void OnClickLogin();
    void OnClickShare();
    void OnClickRank() {}
    void OnClickScoreTest() {}
    void OnClickLike() {}

    Engine::Ref<Engine::Button> m_LoginButton;
    Engine::Ref<Engine::Button> m_OpenInvitePanelButton;
    Engine::Ref<Engine::Button> m_OpenSharePanelButton;
    Engine::Ref<Engine::Button> m_OpenRankPanelButton;
    Engine::Ref<Engine::Button> m_OpenScoreTestButton;
    Engine::Ref<Engine::Button> m_LikeButton;
};

}  // namespace Halvern
