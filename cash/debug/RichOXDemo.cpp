/*
 * Wires a debug screen's buttons to requests of RichOXMgr and logs the answers. ButtonFields ties
 * a button's position to its request number; registration, the click listeners and the switch in
 * OnClickButton all rely on that one order. A click goes from the listener to OnClickButton, which
 * checks the developer switch, reads the input fields, sends the request and leaves the logging to
 * a callback. The toggle button only flips m_Open, which ShowGroup applies to the canvas group.
 */
#include "cash/debug/RichOXDemo.h"

#include "cash/rewards/RichOXMgr.h"
#include "cash/rewards/RichOXSaveData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "framework/core/Log.h"
#include "game/core/DeveloperSwitch.h"
#include "services/config/SDKConfig.h"

#include <charconv>

namespace Fenmark::Game {

namespace {
template <class T>
using Respond = typename RichOXCallback<T>::Respond;

// Logs "<prefix><result>" for a successful answer.
template <class T>
RichOXMgr::Callback<T> LogSuccess(const char* prefix) {
    // The lambda keeps the pointer, not a copy of the text, so the prefix must outlive the answer;
    // the callers here pass string literals. A failed answer logs nothing.
    return [prefix](const Respond<T>& r) {
        if (r.success) Halvern::Log::i("{0}{1}", prefix, RichOXResultText(r.result));
    };
}
}  // namespace

// Pointers to members let registration and Start loop over separately named fields. An entry's
// index is the request number in OnClickButton's switch, so a reordering here would send different
// requests from the same buttons. A new button needs a larger kButtonCount, an entry here and a
// case there; a missing entry would leave a null member pointer that the loops then use.
const std::array<Engine::Ref<Engine::Button> RichOXDemo::*, RichOXDemo::kButtonCount>& RichOXDemo::ButtonFields() {
    static const std::array<Engine::Ref<Engine::Button> RichOXDemo::*, kButtonCount> s_Fields = {
        &RichOXDemo::button,   &RichOXDemo::button1,  &RichOXDemo::button2,  &RichOXDemo::button3,
        &RichOXDemo::button4,  &RichOXDemo::button5,  &RichOXDemo::button6,  &RichOXDemo::button7,
        &RichOXDemo::button8,  &RichOXDemo::button9,  &RichOXDemo::button10, &RichOXDemo::button11,
        &RichOXDemo::button12, &RichOXDemo::button13, &RichOXDemo::button14, &RichOXDemo::button15,
        &RichOXDemo::button16};
    return s_Fields;
}

void RichOXDemo::RegisterComponent(Engine::ComponentRegistry& registry) {
    auto type = registry.Add<RichOXDemo>();
    type.Field("demoBtn", &RichOXDemo::demoBtn)
        .Field("demoGroup", &RichOXDemo::demoGroup)
        .Field("taskIDInputField", &RichOXDemo::taskIDInputField)
        .Field("realNameInputField", &RichOXDemo::realNameInputField)
        .Field("cardInputField", &RichOXDemo::cardInputField)
        .Field("phoneInputField", &RichOXDemo::phoneInputField);
    // The registered names follow the members: index 0 is "button" without a number, index 1 is
    // "button1" and index 16 is "button16".
    for (int i = 0; i < kButtonCount; ++i) {
        type.Field(i == 0 ? std::string("button") : "button" + std::to_string(i), ButtonFields()[static_cast<std::size_t>(i)]);
    }
}

void RichOXDemo::Awake() {
    m_Open = false;
    ShowGroup();
}

void RichOXDemo::Start() {
    ShowGroup();  // hidden also when the group was given after creation
    // The listeners hold a Ref instead of a bare this, so a click that arrives once the component
    // is gone finds null and does nothing.
    Engine::Ref<RichOXDemo> self(this);
    if (demoBtn) {
        demoBtn->onClick.AddListener([self] {
            if (RichOXDemo* demo = self.Get()) demo->OnClickDemo();
        });
    }
    for (int i = 0; i < kButtonCount; ++i) {
        const Engine::Ref<Engine::Button>& field = this->*ButtonFields()[static_cast<std::size_t>(i)];
        // A button that was not assigned is skipped without shifting the others, because each
        // listener captures its own i by value.
        if (!field) continue;
        field->onClick.AddListener([self, i] {
            if (RichOXDemo* demo = self.Get()) demo->OnClickButton(i);
        });
    }
}

void RichOXDemo::OnClickDemo() {
    m_Open = !m_Open;
    ShowGroup();
}

// Hides the group without deactivating its object. Alpha alone would leave invisible buttons that
// still take clicks, so interaction and raycast blocking follow m_Open too.
void RichOXDemo::ShowGroup() {
    Engine::CanvasGroup* group = demoGroup.Get();
    if (!group) return;
    group->SetAlpha(m_Open ? 1.f : 0.f);
    group->SetInteractable(m_Open);
    group->SetBlocksRaycasts(m_Open);
}

std::string RichOXDemo::TextOf(const Engine::Ref<Engine::InputField>& field) {
    return field ? field->GetText() : std::string();
}

// The whole text has to be a number with a point as the decimal mark, whatever the locale: "12.5"
// gives 12.5, but "12,5" stops at the comma after 12 and gives none.
std::optional<double> RichOXDemo::AmountOf(const Engine::Ref<Engine::InputField>& field) {
    const std::string text = TextOf(field);
    if (text.empty()) return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void RichOXDemo::OnClickButton(int index) {
    // The switch is tested here and not in the listeners, so a direct call to this public method
    // is held back as well.
    if (!DeveloperSwitch::IsOn()) {
        Halvern::Log::w("RichOXDemo: the developer tools are off in this build; nothing is sent");
        return;
    }
    RichOXMgr& mgr = RichOXMgr::S();
    const std::string taskId = TextOf(taskIDInputField);
    // Only requests 2 and 7 take an amount, 2 from the phone field and 7 from the real-name field.
    // Both are checked before the switch, which is what makes *amount valid in those two cases;
    // another request that uses an amount must join this check.
    std::optional<double> amount;
    if (index == 2) amount = AmountOf(phoneInputField);
    if (index == 7) amount = AmountOf(realNameInputField);
    if ((index == 2 || index == 7) && !amount) {
        Halvern::Log::w("RichOXDemo: the amount is not a number; nothing is sent");
        return;
    }
    switch (index) {
        // An empty callback is passed here and in cases 10 and 11, so this screen logs no answer
        // for them.
        case 0: mgr.GetUserInfoWithoutFission({}); break;
        case 1: {
            const Halvern::SDKConfig* config = Halvern::SDKConfig::S();
            // Uses the id that CountryMgr stores in the config when a user record brings a numeric
            // strategy key; without a config, 0 is sent.
            mgr.FetchAppNormalStrategy(config ? config->richOXConfig.strategyId : 0,
                                       LogSuccess<NormalStrategyConfig>("ox_fetch_normal_strategy:"));
            break;
        }
        case 2: mgr.DoVariableMission(taskId, *amount, LogSuccess<MissionResult>("ox_do_variable_mission:")); break;
        case 3: mgr.DoMission(taskId, LogSuccess<MissionResult>("ox_do_mission:")); break;
        case 4: mgr.QueryAssetInfo(LogSuccess<NormalAssetsInfo>("ox_query_asset:")); break;
        case 5: mgr.ExtremeWithdraw(taskId, LogSuccess<bool>("ox_extremeWithdraw:")); break;
        // The same real-name and phone fields that serve as amounts in cases 7 and 2 go out here
        // as plain text, without a number check.
        case 6:
            mgr.Withdraw(taskId, TextOf(realNameInputField), TextOf(cardInputField), TextOf(phoneInputField),
                         LogSuccess<bool>("ox_withdraw:"));
            break;
        case 7: mgr.VariableTransform(taskId, *amount, LogSuccess<TransformResult>("ox_variable_transform:")); break;
        case 8: mgr.Transform(taskId, LogSuccess<TransformResult>("ox_transform:")); break;
        case 9: mgr.QueryMissionRecord(taskId, LogSuccess<std::vector<MissionProgress>>("ox_mission_record:")); break;
        case 10: mgr.GetSectInfo({}); break;
        case 11: mgr.GetSectSettings({}); break;
        case 12: mgr.QueryAllMissionRecord(LogSuccess<std::vector<MissionProgress>>("ox_all_mission_record:")); break;
        case 13:
            // Success or failure is logged first, then one line for each parameter, and those only
            // on success.
            mgr.GetInstallParams([](const Respond<ROXParams>& r) {
                Halvern::Log::i("ox_mob_param:{0}", r.success ? "True" : "False");
                if (!r.success) return;
                for (const auto& [key, value] : r.result) Halvern::Log::i("ox_mob_param:{0}/{1}", key, value);
            });
            break;
        case 14: {
            // The save data may be absent; the link is then requested with an empty uid.
            const RichOXSaveData* save = Halvern::DataClassHandler<RichOXSaveData>::data();
            mgr.GenShareUrl("test", {{"uid", save ? save->userId : std::string()}},
                            [](const Respond<std::string>& r) { Halvern::Log::i("ox_gen_url:{0}", r.result); });
            break;
        }
        case 15:
            mgr.QueryPiggyBankList([](const Respond<std::vector<PiggyBank>>& r) {
                Halvern::Log::i("ox_piggy_query:{0}", r.success ? "True" : "False");
                if (!r.success) return;
                for (const PiggyBank& bank : r.result) {
                    Halvern::Log::i("ox_piggy_query:{0}/{1}/{2}", bank.PiggyBankId, bank.UpdateTimeMS, bank.PrizeAmount);
                }
            });
            break;
        case 16:
            // The bank id is the fixed kPiggyBankId, so the input fields have no effect on this
            // request.
            mgr.PiggyBankWithdraw(kPiggyBankId, [](const Respond<bool>& r) {
                Halvern::Log::i("ox_piggy_withdraw:{0}", r.success ? "True" : "False");
            });
            break;
        // The buttons send 0 to 16, so only a direct call with another number gets here.
        default: Halvern::Log::w("RichOXDemo: no request {0}", index); break;
    }
}

}  // namespace Fenmark::Game
