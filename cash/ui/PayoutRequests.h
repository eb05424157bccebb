#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Fenmark::Game {

// The payout requests of small cash-out tiers still waiting for the service's answer, by
// withdrawal id. A tier is paid at most once: while its request waits, the claim button and
// the withdrawal forms send nothing more for it. A request whose answer does not come within
// kAnswerTimeoutSeconds (the service could not send it, or the network dropped it) is let go
// with a warning and the time-out message, so the player can try again. Main thread.
class PayoutRequests {
public:
    static constexpr float kAnswerTimeoutSeconds = 20.f;
    // The float message's language key when the answer is late.
    static constexpr std::string_view kTimeoutMessageKey = "Enter_account_timeout";

    PayoutRequests() = delete;

    // Starts waiting for the tier's answer; false (logged) when one already waits.
    // `onTimeout` runs if the answer is still missing after the time-out.
    static bool Begin(const std::string& withdrawId, std::function<void()> onTimeout);
    // The answer came: stops waiting. False when nothing waited (a late answer after the time-out).
    static bool End(const std::string& withdrawId);
    [[nodiscard]] static bool IsWaiting(std::string_view withdrawId);

    // Forgets every request and cancels their time-outs (tests).
    static void ResetForTest();
};

}  // namespace Fenmark::Game
