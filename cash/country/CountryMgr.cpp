/*
 * Turns each user record's country code into a country, a table postfix and a strategy id for the
 * cash-reward service. Init subscribes to the record event, and OnUserInfoRefresh then runs the
 * chain: SetCountryCode stores the country and reloads the cash-out table, the strategy row is
 * looked up for that country, and its numeric key goes into the shared SDKConfig. The steps depend
 * on that order, because the row lookup reads the country just stored. Other code learns the
 * outcome from the OnCountryCodeGet event or from ready().
 */
#include "cash/country/CountryMgr.h"

#include "cash/rewards/RichOXMgr.h"
#include "cash/tables/TDCashoutTable.h"
#include "cash/tables/TDStrategyTable.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Time.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "framework/core/OXEventID.h"
#include "framework/core/SDKEventID.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/config/SDKConfig.h"

#include <charconv>
#include <optional>

namespace Fenmark::Game {

namespace {

// The whole text must be one int: "12" gives 12 and "-3" gives -3, while "12a", " 12", "+12", an
// empty text or a value too big for int give none.
std::optional<int> ReadDecimal(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void CountryMgr::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    Halvern::EventSystem::S().Register(Halvern::OXEventID::OnUserInfoRefresh,
                                       Halvern::OnEvent(this, &CountryMgr::OnUserInfoRefresh));
}

// Unregistering needs the same object and method that Init registered. The strategy id in
// SDKConfig and the loaded cash-out table are left as they are.
void CountryMgr::ResetForTest() {
    if (m_IsInit && Halvern::EventSystem::HasInstance()) {
        Halvern::EventSystem::S().UnRegister(Halvern::OXEventID::OnUserInfoRefresh,
                                             Halvern::OnEvent(this, &CountryMgr::OnUserInfoRefresh));
    }
    m_IsInit = false;
    m_Ready = false;
    m_CountryCodeISO = CountryCodeISO::UNKNOWN;
    m_CountryCodePostfix = "unknown";
}

void CountryMgr::OnUserInfoRefresh(int /*key*/, const Halvern::EventParam& /*args*/) {
    SetCountryCode(RichOXMgr::S().userBeanInfo().m_CountryCode);
    const TDStrategy* strategy = TDStrategyTable::GetCurStrategy(m_CountryCodeISO);
    const std::optional<int> strategyId = strategy ? ReadDecimal(strategy->key()) : std::nullopt;
    Halvern::SDKConfig* config = Halvern::SDKConfig::S();
    if (strategyId) {
        if (config) config->richOXConfig.strategyId = *strategyId;
        Halvern::Log::i("country {0}: strategy {1}", m_CountryCodePostfix, *strategyId);
    } else {
        // A strategy 0 would fetch a strategy nobody set up: the configured one stays.
        Halvern::Log::e("country {0}: no strategy row with a numeric Key (got \"{1}\"); strategy {2} stays",
                        m_CountryCodePostfix, strategy ? std::string(strategy->key()) : std::string("no row"),
                        config ? config->richOXConfig.strategyId : 0);
    }
    Halvern::EventSystem::S().Send(Halvern::SDKEventID::OnCountryCodeGet, {Engine::Value(strategyId.has_value())});
    // Set on both paths, so ready() says that a record was handled, not that a strategy was found;
    // the event's argument tells that.
    m_Ready = true;
}

void CountryMgr::SetCountryCode(const std::string& countryCodePostfix) {
    CountryCodeISO country = CountryCodeISO::UNKNOWN;
    // A numeric text can parse to a value outside the enum, so the range test turns negatives and
    // anything above ZW into UNKNOWN.
    if (!Engine::EnumParse(Engine::ToUpper(countryCodePostfix), country) || static_cast<int>(country) < 0 ||
        static_cast<int>(country) > static_cast<int>(CountryCodeISO::ZW)) {
        country = CountryCodeISO::UNKNOWN;
    }
    m_CountryCodeISO = country;
    // The postfix comes from the enum's name, not from the received text: "Zw" is parsed as "ZW"
    // and stored as "zw", and unrecognised text ends as "unknown". Both fields are set before the
    // reload, since the postfix is part of the table's name.
    m_CountryCodePostfix = Engine::ToLower(Engine::EnumName(country));
    TDCashoutTable::ReLoadTable();
    if (Halvern::DataAnalysisMgr* hub = Halvern::DataAnalysisMgr::S()) {
        Halvern::TextDic dic;
        dic.Set("c_country_result", "success");
        dic.Set("c_countryname_result",
                std::string(Engine::EnumName(country)) + "_" + std::to_string(RichOXMgr::S().userBeanInfo().IpType));
        // Whole seconds since the manager's init start, with the fraction cut off: 9.5 is sent as
        // "9".
        dic.Set("c_country_time",
                std::to_string(static_cast<int>(Engine::Time::GetRealtimeSinceStartup() - RichOXMgr::S().starInitTime())));
        hub->CustomEventDic("c_country", dic);
    }
}

}  // namespace Fenmark::Game
