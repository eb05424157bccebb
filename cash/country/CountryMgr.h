#pragma once

#include "cash/country/CountryCodeISO.h"
#include "framework/core/OnEvent.h"
#include "framework/core/TSingleton.h"

#include <string>

namespace Fenmark::Game {

// The player's country for the cash-out offer, taken from each user record the cash-reward
// service sends: it picks the cash-out table and the strategy id the manager fetches next.
// Until then the country is UNKNOWN with the table postfix "unknown". Main thread.
class CountryMgr : public Halvern::TSingleton<CountryMgr> {
public:
    // Listens for the user record (once however often it is called).
    void Init();
    [[nodiscard]] bool isInit() const { return m_IsInit; }
    [[nodiscard]] bool ready() const { return m_Ready; }

    [[nodiscard]] CountryCodeISO countryCodeISO() const { return m_CountryCodeISO; }
    // The lower-case member name: the postfix of the cash-out table's name.
    [[nodiscard]] const std::string& CountryCodePostfix() const { return m_CountryCodePostfix; }

    // The user record arrived: country, cash-out table, strategy id, then
    // SDKEventID::OnCountryCodeGet with one argument, whether the strategy id was found.
    void OnUserInfoRefresh(int key, const Halvern::EventParam& args);
    // The country from a country-code text (upper-cased; a member value as a number);
    // anything else gives UNKNOWN. Reloads the cash-out table for it.
    void SetCountryCode(const std::string& countryCodePostfix);

    // Back to UNKNOWN and not listening (tests).
    void ResetForTest();

private:
    friend class Halvern::TSingleton<CountryMgr>;
    CountryMgr() = default;

    CountryCodeISO m_CountryCodeISO = CountryCodeISO::UNKNOWN;
    std::string m_CountryCodePostfix = "unknown";
    bool m_IsInit = false;
    bool m_Ready = false;  // a country was taken
};

}  // namespace Fenmark::Game
