/*
 * Checks the entries typed for a payout, sends the request and turns the service's answer into an
 * event, analytics and a message key. The entry checks return the key of the first failure, and an
 * empty view means they passed; ShowMessage puts a prefix before such a key and looks up its text.
 * SendPayout claims the tier's withdrawal id through PayoutRequests before sending, and the
 * answer's callback releases it before announcing the result. The class holds no state, so nothing
 * here depends on a form still being open.
 */
#include "cash/ui/WithdrawalForm.h"

#include "cash/rewards/RichOXMgr.h"
#include "cash/tables/TDCashoutTable.h"
#include "cash/ui/PayoutRequests.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/SDKEventID.h"
#include "framework/data/TDLanguageTable.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ui/FloatMessage.h"
#include "services/analytics/DataAnalysisMgr.h"

#include <regex>

namespace Fenmark::Game {

namespace {

// Byte patterns over ASCII classes only: a letter or digit of another script never passes.
const std::regex& DanaOvoPattern() {
    // Dashes count toward the length: "0812-345-678" is 12 characters and passes.
    static const std::regex s_Pattern("^[0-9-]{9,14}$");
    return s_Pattern;
}
const std::regex& PaypalPattern() {
    // Each "." or "-" must stand between two runs of allowed characters: the name "a.b-c" passes,
    // "a..b" and ".a" do not. The last group demands at least one dot in the domain.
    static const std::regex s_Pattern(
        "^[A-Za-z0-9_]+((-[A-Za-z0-9_]+)|(\\.[A-Za-z0-9_]+))*@[A-Za-z0-9]+((\\.|-)[A-Za-z0-9]+)*\\.[A-Za-z0-9]+$");
    return s_Pattern;
}

// The length test comes first because std::regex may backtrack or recurse deeper as the input
// grows. An entry of exactly 254 characters still reaches the pattern.
bool Matches(std::string_view entry, const std::regex& pattern) {
    if (entry.size() > WithdrawalForm::kMaxEntryLength) return false;
    return std::regex_match(entry.begin(), entry.end(), pattern);
}

}  // namespace

// The pattern runs before the comparison, so "12" and "13" give Enter_account_error78, not the
// mismatch key. Only OVO requires a name. The returned views point at string literals and never
// dangle.
std::string_view WithdrawalForm::CheckDanaOvoEntries(std::string_view channel, std::string_view name,
                                                     std::string_view account, std::string_view accountAgain) {
    if (channel == kOvoChannel && name.empty()) return "Enter_account_error4";
    if (account.empty()) return "Enter_account_error5";
    if (accountAgain.empty()) return "Enter_account_error6";
    if (!IsDanaOvoAccount(account)) return "Enter_account_error78";
    if (account != accountAgain) return "Enter_account_error7";
    return {};
}

std::string_view WithdrawalForm::CheckPaypalEntries(std::string_view address, std::string_view addressAgain) {
    if (address.empty()) return "Enter_account_error5";
    if (addressAgain.empty()) return "Enter_account_error6";
    if (!IsPaypalAddress(address)) return "Enter_account_error78";
    if (address != addressAgain) return "Enter_account_error7";
    return {};
}

bool WithdrawalForm::IsDanaOvoAccount(std::string_view account) { return Matches(account, DanaOvoPattern()); }

bool WithdrawalForm::IsPaypalAddress(std::string_view address) { return Matches(address, PaypalPattern()); }

std::string_view WithdrawalForm::RefusalMessageKey(int code) {
    return code == 5500 || code == 5411 ? "Enter_account_error2" : "Enter_account_error1";
}

std::string WithdrawalForm::WithdrawIdOfTier(int tierId) {
    const TDCashout* row = TDCashoutTable::GetCashItemInfoById(tierId);
    if (!row) {
        Halvern::Log::e("withdrawal form: the cash-out table has no tier {0}", tierId);
        return {};
    }
    return std::string(row->withDrawId());
}

bool WithdrawalForm::SendPayout(int tierId, const std::string& channel, const std::string& name,
                                const std::string& account, const std::string& remark, AnswerHandler onAnswer,
                                std::function<void()> onTimeout) {
    const std::string withdrawId = WithdrawIdOfTier(tierId);
    // A row whose id is blank stops here as well, so Begin never receives an empty id.
    if (withdrawId.empty()) return false;
    // Claiming comes before the analytics event and the request, so a click while the tier's
    // request waits is neither counted nor sent.
    if (!PayoutRequests::Begin(withdrawId, std::move(onTimeout))) return false;
    CustomEvent("c_withdrawbutton_clickagain", {});
    // The callback owns copies of the id and the handler, since the answer arrives after this
    // call's arguments may be gone.
    RichOXMgr::S().OverseaWithdraw(
        withdrawId, channel, name, account,
        [withdrawId, onAnswer = std::move(onAnswer)](const Respond& respond) {
            // Released before the handler runs, so a handler that calls SendPayout again for the
            // same tier isn't refused by its own finished request.
            PayoutRequests::End(withdrawId);
            const std::string_view refusalKey = AnnounceAnswer(withdrawId, respond);
            if (onAnswer) onAnswer(refusalKey);
        },
        remark);
    return true;
}

std::string_view WithdrawalForm::AnnounceAnswer(const std::string& withdrawId, const Respond& respond) {
    if (respond.success) {
        Halvern::EventSystem::S().Send(Halvern::SDKEventID::OnWithDrawTaskSuccess, {Engine::Value(withdrawId)});
    }
    ReportAnswer(respond);
    return respond.success ? std::string_view() : RefusalMessageKey(respond.code);
}

void WithdrawalForm::ReportAnswer(const Respond& respond) {
    if (respond.success) {
        CustomEvent("c_withdraw_sucess", {});
        return;
    }
    const std::string code = std::to_string(respond.code);
    // The code goes out as text under both "code" and "Type": 5500 gives "5500" twice.
    CustomEvent("c_withdraw_fail", {{"code", code}, {"msg", respond.msg}, {"Type", code}});
}

void WithdrawalForm::CustomEvent(const std::string& name, const Halvern::TextDic& dic) {
    if (Halvern::DataAnalysisMgr* hub = Halvern::DataAnalysisMgr::S()) hub->CustomEventDic(name, dic);
}

// Prefix and key are joined as they are, so a separator must be part of the prefix: "A_" with
// "Enter_account_error5" looks up "A_Enter_account_error5".
std::string WithdrawalForm::Text(std::string_view prefix, std::string_view key) {
    std::string full(prefix);
    full += key;
    return Halvern::TDLanguageTable::Get(full);
}

void WithdrawalForm::ShowMessage(std::string_view prefix, std::string_view key) {
    Halvern::FloatMessage::S().ShowMsg(Text(prefix, key));
}

}  // namespace Fenmark::Game

namespace Fenmark::Game {

// A missing field reads like one left blank, so the entry checks report it as not filled in.
std::string WithdrawalForm::EntryOf(const Engine::Ref<Engine::InputField>& input) {
    const Engine::InputField* field = input.Get();
    return field ? field->GetText() : std::string();
}

void WithdrawalForm::SetLabel(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    // A key the language table lacks (logged by the table) keeps the template's own words.
    if (value.empty()) return;
    if (Engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace Fenmark::Game
