/*
 * Opens the sign-in or sign-out panel according to the publish sign-in state; when there is
 * nothing to change, or no UIMgr exists, the call does nothing.
 */
#include "services/facebook/FBHelper.h"

#include "framework/ui/UIMgr.h"
#include "game/core/SDKUI.h"
#include "services/facebook/FacebookSocialAdapter.h"

namespace Halvern {

void FBHelper::Login() {
    if (FacebookSocialAdapter::S().isPublishLoggedIn()) return;
    if (UIMgr* ui = UIMgr::S()) ui->OpenTopPanel(Fenmark::Game::SDKUI::FBLoginPanel);
}

void FBHelper::Logout() {
    if (!FacebookSocialAdapter::S().isPublishLoggedIn()) return;
    if (UIMgr* ui = UIMgr::S()) ui->OpenTopPanel(Fenmark::Game::SDKUI::FBLogoutPanel);
}

}  // namespace Halvern
