/*
 * Every test begins with the manager, the country and the service reset, no saved record and a
 * strategy table parsed from the text below. Start only sets the chain going; Settle then
 * alternates between waiting for the service and stepping the main loop, which is where answers
 * are handled. Tests read three traces: the recorded requests, the analytics adapter's journal,
 * and m_Events, where the listeners add one line for each event. SetUp and TearDown undo each
 * other, so a test may call them again to run several cases.
 */
#pragma once

#include "cash/country/CountryMgr.h"
#include "cash/rewards/RichOXMgr.h"
#include "cash/standins/RichOXStandin.h"
#include "cash/tables/TDStrategyTable.h"
#include "framework/core/OXEventID.h"
#include "framework/core/SDKEventID.h"
#include "tests/services/sdk/ServicesFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Fenmark::Game::Testing {

// The cash-reward manager over its service's stand-in: a headless world with the main
// thread's task loop, a recording analytics adapter, a strategy table of three countries
// and a recording listener of the manager's and the country's events.
class RichOXFixture : public Halvern::Testing::ServicesFixture {
protected:
    // Three heading rows come first, then the data. The US row leads because a country without a
    // row of its own gets the first one, 101. The PH key is text in a text column, so the table
    // still parses and the trouble shows only when a numeric key is needed.
    static constexpr std::string_view kStrategyTable =
        "Strategies\t\t\t\n"
        "string\tstring\tstring\tint\n"
        "Id\tKey\tSymbol\tMaxWithdraw\n"
        "US\t101\t$\t100\n"
        "br\t102\tR$\t500\n"
        "ID\t103\tRp\t1500000\n"
        "PH\tbad\t$\t1\n";

    // Only the events listed here and in kSDKEvents reach m_Events; an event missing from both
    // goes unnoticed by tests that compare the whole list.
    static constexpr Halvern::OXEventID kOXEvents[] = {
        Halvern::OXEventID::OnRichOXReady,         Halvern::OXEventID::OnRichOXH5Inited,
        Halvern::OXEventID::OnUserInfoRefresh,     Halvern::OXEventID::OnNormalStrategyFetched,
        Halvern::OXEventID::OnUserAssetInfoUpdate, Halvern::OXEventID::OnWithdrawSuccess,
        Halvern::OXEventID::OnROXShareRestoreParam, Halvern::OXEventID::OnPiggyBankRefresh,
        Halvern::OXEventID::OnPiggyBankDraw,       Halvern::OXEventID::OnMissionComplete};
    static constexpr Halvern::SDKEventID kSDKEvents[] = {
        Halvern::SDKEventID::OnCountryCodeGet, Halvern::SDKEventID::OnWithDrawTaskSuccess,
        Halvern::SDKEventID::OnWithDrawTaskfail, Halvern::SDKEventID::OnGetRichoxUid};

    void SetUp() override {
        ServicesFixture::SetUp();
        RichOXStandin::ResetForTest();
        RichOXMgr::S().ResetForTest();
        CountryMgr::S().ResetForTest();
        // Keeps the record as plain text, so tests can search the saved file for its fields.
        Halvern::DataClassHandler<RichOXSaveData>::ENCRY = false;
        // The file outlives the reset singletons, and a user id left in it would turn the next
        // first run into a known user. A file that does not exist is no error here.
        std::filesystem::remove(Halvern::DataClassHandler<RichOXSaveData>::dataFilePath());
        m_Events.clear();
        const Halvern::TableBytes strategy(kStrategyTable.begin(), kStrategyTable.end());
        ASSERT_TRUE(TDStrategyTable::Parse(&strategy));
        for (const Halvern::OXEventID id : kOXEvents) {
            Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &RichOXFixture::OnOXEvent));
        }
        for (const Halvern::SDKEventID id : kSDKEvents) {
            Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &RichOXFixture::OnSDKEvent));
        }
    }
    void TearDown() override {
        // The event system is process-wide and holds a pointer to this object, so the listeners
        // must go before the fixture is destroyed. UnRegister is handed a newly built OnEvent for
        // the same object and method.
        for (const Halvern::OXEventID id : kOXEvents) {
            Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &RichOXFixture::OnOXEvent));
        }
        for (const Halvern::SDKEventID id : kSDKEvents) {
            Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &RichOXFixture::OnSDKEvent));
        }
        RichOXStandin::ResetForTest();
        RichOXMgr::S().ResetForTest();
        CountryMgr::S().ResetForTest();
        // Heading rows with no data are parsed in place of this fixture's countries, so that those
        // are not left for other tests.
        const std::string empty = "Strategies\t\nstring\tstring\nId\tKey\n";
        const Halvern::TableBytes bytes(empty.begin(), empty.end());
        (void)TDStrategyTable::Parse(&bytes);
        ServicesFixture::TearDown();
    }

    // The configuration: the recording adapter as the only analytics service, the service
    // switched on with strategy 7, the given extra fields of its block.
    static std::string Config(const std::string& extraRichOX = {}) {
        // The extra text is pasted in behind the last field of the service's block, so it must
        // start with a comma, as in , "debug": true. The closing braces follow it.
        return R"({ "dataAnalysisConfig": {
            "appsflyerConfig": { "isEnable": false }, "facebookConfig": { "adapterClassName": "Test.Rec1" },
            "talkingDataConfig": { "isEnable": false }, "tenjinConfig": { "isEnable": false },
            "rangersConfig": { "isEnable": false }, "embedsdkConfig": { "isEnable": false, "enableAF": false },
            "gaConfig": { "isEnable": false }, "firebaseConfig": { "isEnable": false } },
          "adsConfig": { "taurusXAdAdsConfig": { "appIDAndroid": "app-42" } },
          "richOXConfig": { "isEnable": true, "strategyId": 7, "customDeviceID": false,
            "roxH5Config": { "enable": true }, "roxShareConfig": { "enable": true, "shareUrl": "" },
            "roxSectConfig": { "enable": false }, "roxChatConfig": { "enable": false })" +
               extraRichOX + " } }";
    }
    // Starts the hub and the manager as the game does (the country first).
    void Start(const std::string& extraRichOX = {}) {
        StartedHub(Config(extraRichOX));
        CountryMgr::S().Init();
        RichOXMgr::S().Init();
    }
    // Lets every answer of the service reach the main thread and run there.
    void Settle(int rounds = 12) {
        // An answer handled in Step may send the next request, so one round is not enough: the
        // start asks for the user, the strategy and the assets in turn. The number of rounds is
        // fixed and nothing checks that the chain has ended, so a longer one needs a larger
        // number.
        for (int i = 0; i < rounds; ++i) {
            RichOXStandin::S().WaitIdle();
            Step();
        }
    }
    // The service's requests, without arguments, in order.
    static std::vector<std::string> Requests() {
        std::vector<std::string> out;
        for (const auto& call : Halvern::StandinRecorder::CallsOf("richox")) out.push_back(call.method);
        return out;
    }
    static std::string LastArgs(const std::string& method) {
        // The marker keeps a request that was never made apart from one made with empty arguments.
        const auto calls = Halvern::StandinRecorder::CallsOf("richox", method);
        return calls.empty() ? std::string("<none>") : calls.back().args;
    }
    // What the recording adapter was handed, by event name.
    static std::vector<std::string> Analytics(const std::string& needle) {
        // The needle may match anywhere in a line, values included. A trailing comma, as in
        // "c_country,", ties it to the end of an event's name.
        std::vector<std::string> out;
        for (const std::string& line : Halvern::Testing::AdapterJournal()) {
            if (line.find(needle) != std::string::npos) out.push_back(line);
        }
        return out;
    }
    // Null while no record has been loaded, as when the service is switched off.
    static RichOXSaveData* Saved() { return Halvern::DataClassHandler<RichOXSaveData>::data(); }

    void OnOXEvent(int key, const Halvern::EventParam& args) {
        std::string line = Engine::EnumName(static_cast<Halvern::OXEventID>(key));
        // Only a text argument is added to the line; an argument of another type is dropped and
        // the event's name stands alone.
        if (!args.empty() && args[0].Is<std::string>()) line += "(" + args[0].ToString() + ")";
        m_Events.push_back(line);
    }
    void OnSDKEvent(int key, const Halvern::EventParam& args) {
        std::string line = Engine::EnumName(static_cast<Halvern::SDKEventID>(key));
        // Any first argument is added as text, so a flag appears as in "OnCountryCodeGet(True)".
        if (!args.empty()) line += "(" + args[0].ToString() + ")";
        m_Events.push_back(line);
    }

    std::vector<std::string> m_Events;
};

}  // namespace Fenmark::Game::Testing
