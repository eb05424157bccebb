/*
 * Picks the next step of a small cash-out claim and sends the Brazilian payout. StepOf and
 * PayoutStepOf decide from their arguments alone, while HasRate and IsBindWallet fetch the stored
 * state a caller may pass in. DoBrazilCashOut registers the request with PayoutRequests before
 * sending it, and the answer ends that wait before the caller hears the result.
 */
#include "cash/ui/SmallPaymentClaim.h"

#include "cash/rewards/RichOXMgr.h"
#include "cash/rewards/SmallPaymentCtl.h"
#include "cash/ui/PayoutRequests.h"
#include "cash/ui/WithdrawalForm.h"
#include "engine/platform/Preferences.h"
#include "framework/core/Log.h"
#include "game/ui/RatePanel.h"

#include <string>

namespace Fenmark::Game {

namespace {

// Matches the whole name, so "ps", "Ps" and "PS" pass but "ps1" does not.
bool IsPsWallet(const std::string& wallet) {
    return wallet.size() == 2 && (wallet[0] == 'p' || wallet[0] == 'P') && (wallet[1] == 's' || wallet[1] == 'S');
}

}  // namespace

// The order of the tests is the rule: an open condition wins over a missing review, and the
// country counts once both are settled.
ClaimStep SmallPaymentClaim::StepOf(SmallCashoutTaskKind firstOpen, bool hasRate, CountryCodeISO country,
                                    bool isWalletBound) {
    if (firstOpen != SmallCashoutTaskKind::none) return ClaimStep::kWarn;
    if (!hasRate) return ClaimStep::kReview;
    return PayoutStepOf(country, isWalletBound);
}

// The wallet flag matters for Brazil alone; Indonesia gives kDanaOvoForm whether it is true or
// false.
ClaimStep SmallPaymentClaim::PayoutStepOf(CountryCodeISO country, bool isWalletBound) {
    if (country == CountryCodeISO::BR) return isWalletBound ? ClaimStep::kBrazilWithdraw : ClaimStep::kBindWallet;
    return country == CountryCodeISO::ID ? ClaimStep::kDanaOvoForm : ClaimStep::kPaypalForm;
}

bool SmallPaymentClaim::HasRate() { return Engine::Preferences::GetInt(RatePanel::kHasRateKey, 0) == 1; }

bool SmallPaymentClaim::IsBindWallet() {
    SmallPaymentCtl& ladder = SmallPaymentCtl::S();
    if (ladder.IsBrazilianWalletBound()) return true;
    // Returning false here leaves the ladder's flag untouched, so a later call looks again once
    // the record exists.
    if (!RichOXMgr::S().HasUserBean()) {
        Halvern::Log::e("small cash-out: no user record yet, so no wallet list");
        return false;
    }
    for (const std::string& wallet : RichOXMgr::S().userBeanInfo().WalletList) {
        if (IsPsWallet(wallet)) {
            ladder.SetIsBrazilianWalletBound(true);
            return true;
        }
    }
    return false;
}

bool SmallPaymentClaim::DoBrazilCashOut(int tierId, std::function<void(bool isPaid)> onAnswer,
                                        std::function<void()> onTimeout) {
    const std::string withdrawId = WithdrawalForm::WithdrawIdOfTier(tierId);
    if (withdrawId.empty()) return false;
    // Begin comes before the click event and the request, so a repeated call for a waiting tier
    // returns here without either.
    if (!PayoutRequests::Begin(withdrawId, std::move(onTimeout))) return false;
    WithdrawalForm::CustomEvent("c_withdrawbutton_click", {{"item_ID", withdrawId}});
    const std::string payeeAccount = RichOXMgr::S().userBeanInfo().m_Id;
    // The manager announces the paid tier (OnWithDrawTaskSuccess) before this answer runs.
    RichOXMgr::S().GlobalWithdraw(
        withdrawId, payeeAccount, kBrazilWalletChannel, kBrazilPayeeName,
        [withdrawId, onAnswer = std::move(onAnswer)](const RichOXCallback<bool>::Respond& respond) {
            // End's result is ignored: an answer arriving after the time-out is still reported and
            // still reaches onAnswer.
            PayoutRequests::End(withdrawId);
            WithdrawalForm::ReportAnswer(respond);
            if (onAnswer) onAnswer(respond.success);
        });
    return true;
}

}  // namespace Fenmark::Game
