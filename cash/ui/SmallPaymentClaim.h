#pragma once

#include "cash/country/CountryCodeISO.h"
#include "game/core/SmallCashoutTaskKind.h"

#include <functional>

namespace Fenmark::Game {

// Where a claim of a small cash-out tier leads.
enum class ClaimStep {
    kWarn,            // a condition is still open: the warning panel and "Message_notreached"
    kReview,          // all met but not rated yet: the review panel first
    kBindWallet,      // Brazil without a bound wallet: the wallet's binding screen
    kBrazilWithdraw,  // Brazil with the wallet bound: paid straight to it
    kDanaOvoForm,     // Indonesia: the DANA/OVO form
    kPaypalForm,      // every other country: the PayPal form
};

// The small cash-out panel's claim rules: the step a claim leads to, the wallet check and the
// Brazilian payout (one request per tier at a time, see PayoutRequests). Main thread.
class SmallPaymentClaim {
public:
    static constexpr const char* kBrazilWalletChannel = "PS_W";
    static constexpr const char* kBrazilPayeeName = "0";

    SmallPaymentClaim() = delete;

    // The step of a claim whose first open condition is `firstOpen` (none: all met).
    [[nodiscard]] static ClaimStep StepOf(SmallCashoutTaskKind firstOpen, bool hasRate, CountryCodeISO country,
                                          bool isWalletBound);
    // The payout by country, once the review is behind.
    [[nodiscard]] static ClaimStep PayoutStepOf(CountryCodeISO country, bool isWalletBound);
    // Whether the review was given ("HasRate" is 1).
    [[nodiscard]] static bool HasRate();
    // The ladder's wallet flag, else a "ps" wallet (any case) in the service's user record,
    // which then sets the flag.
    [[nodiscard]] static bool IsBindWallet();
    // Pays the tier to the bound Brazilian wallet. False, sending nothing, for an unknown tier
    // or while the tier's request waits. `onAnswer` runs with the answer after its analytics.
    static bool DoBrazilCashOut(int tierId, std::function<void(bool isPaid)> onAnswer,
                                std::function<void()> onTimeout);
};

}  // namespace Fenmark::Game
