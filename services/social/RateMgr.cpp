/*
 * Passes review requests and rating pages to a replaceable platform handler, and counts calls so
 * that a review is asked for only at every so many. Without a handler the requests do nothing.
 */
#include "services/social/RateMgr.h"

#include "framework/core/Log.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"
#include "services/config/SDKConfig.h"
#include "services/social/SocialMgr.h"

#include <cstdlib>

namespace Halvern {

namespace {
void OpenRatePanel() {
    if (UIMgr* ui = UIMgr::S()) ui->OpenTopPanel(EngineUI::RatePanel);
}
}  // namespace

void RateHandler_Android::RequestReview() { OpenRatePanel(); }
void RateHandler_Android::OpenRatingPage() { SocialMgr::S().OpenMarketRatePage(); }
void RateHandler_Editor::RequestReview() { OpenRatePanel(); }
void RateHandler_Editor::OpenRatingPage() { Log::i("No rating page for editor."); }

// A handler set before this runs is kept; Android's is only the default.
void RateMgr::OnSingletonInit() {
    if (!m_Handler) m_Handler = std::make_unique<RateHandler_Android>();
}

std::string RateMgr::iOS_App_ID() {
    const SDKConfig* config = SDKConfig::S();
    return config ? config->iosAppID : std::string();
}

std::string RateMgr::Android_App_ID() {
    const SDKConfig* config = SDKConfig::S();
    return config ? config->bundleIDAndroid : std::string();
}

void RateMgr::RequestReview() {
    if (m_Handler) m_Handler->RequestReview();
}
void RateMgr::OpenRatingPage() {
    if (m_Handler) m_Handler->OpenRatingPage();
}
bool RateMgr::IsInSandbox() const { return m_Handler && m_Handler->IsInSandbox(); }

// A frequency of 3 or -3 requests at calls 3, 6 and 9. The count rises even when the frequency is
// 0, and that test comes first because a remainder by zero is undefined. True means the turn came,
// not that a panel opened.
bool RateMgr::RequestReviewCount(int frequency) {
    ++m_RateCount;
    const int every = std::abs(frequency);
    if (every == 0 || m_RateCount % every != 0) return false;
    RequestReview();
    return true;
}

}  // namespace Halvern
