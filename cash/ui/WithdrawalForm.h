#pragma once

#include "cash/rewards/RichOXCallback.h"
#include "engine/scene/Ref.h"
#include "services/analytics/AnalyticsDic.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class InputField;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// What the two withdrawal forms share: the checks of the entries (each failing check names
// its message key), the account patterns, the payout request of a small cash-out tier (one
// at a time per tier, see PayoutRequests) and the handling of its answer. Main thread.
class WithdrawalForm {
public:
    using Respond = RichOXCallback<bool>::Respond;
    // The answer as the form shows it: the refusal's message key, empty once paid.
    using AnswerHandler = std::function<void(std::string_view refusalKey)>;

    static constexpr const char* kDanaChannel = "DANA";
    static constexpr const char* kOvoChannel = "OVO";
    static constexpr const char* kPaypalChannel = "PAYPAL";
    static constexpr const char* kOvoRemark = "withdraw";
    // Longer entries are refused before the pattern runs (an e-mail address is at most 254).
    static constexpr std::size_t kMaxEntryLength = 254;

    WithdrawalForm() = delete;

    // --- the checks, in the order the player meets them; empty when every check passes
    [[nodiscard]] static std::string_view CheckDanaOvoEntries(std::string_view channel, std::string_view name,
                                                              std::string_view account, std::string_view accountAgain);
    [[nodiscard]] static std::string_view CheckPaypalEntries(std::string_view address, std::string_view addressAgain);
    // 9 to 14 ASCII digits or "-".
    [[nodiscard]] static bool IsDanaOvoAccount(std::string_view account);
    // name@domain.top with ASCII letters, digits and "_" in the name (parts joined by "-" or
    // "."), ASCII letters and digits in the domain (parts joined by "." or "-").
    [[nodiscard]] static bool IsPaypalAddress(std::string_view address);
    // The message of a refusal by the service: today's cash-outs used up (5500, 5411) or any other.
    [[nodiscard]] static std::string_view RefusalMessageKey(int code);

    // --- the payout
    // The tier's withdrawal id; empty (logged) when the cash-out table has no such tier.
    [[nodiscard]] static std::string WithdrawIdOfTier(int tierId);
    // Asks the service to pay the tier to the account. False, sending nothing, when the tier
    // is unknown or its request still waits. The answer is announced (AnnounceAnswer) even
    // when the form has closed meanwhile, then `onAnswer` runs; `onTimeout` when none came in time.
    static bool SendPayout(int tierId, const std::string& channel, const std::string& name, const std::string& account,
                           const std::string& remark, AnswerHandler onAnswer, std::function<void()> onTimeout);
    // The answer's announcements: on success the paid tier (SDKEventID::OnWithDrawTaskSuccess)
    // and "c_withdraw_sucess", else "c_withdraw_fail". Returns the refusal's message key, empty
    // on success.
    static std::string_view AnnounceAnswer(const std::string& withdrawId, const Respond& respond);
    // The analytics of a payout's answer only: "c_withdraw_sucess", or "c_withdraw_fail" with
    // the code and the service's message.
    static void ReportAnswer(const Respond& respond);
    // An analytics event with a text dictionary (nothing without the analytics hub).
    static void CustomEvent(const std::string& name, const Halvern::TextDic& dic);
    // The form's text of a key behind its language prefix.
    [[nodiscard]] static std::string Text(std::string_view prefix, std::string_view key);
    // Shows the prefixed key's text as a float message.
    static void ShowMessage(std::string_view prefix, std::string_view key);
    // The text of an entry; empty without one.
    [[nodiscard]] static std::string EntryOf(const Engine::Ref<Engine::InputField>& input);
    // Sets a label; an empty text (a key the language lacks) leaves the template's words.
    static void SetLabel(const Engine::Ref<Engine::Text>& text, const std::string& value);
};

}  // namespace Fenmark::Game
