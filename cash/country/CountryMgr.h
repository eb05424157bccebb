#pragma once

#include "cash/country/CountryCodeISO.h"
#include "framework/core/TSingleton.h"

#include <string>

namespace Fenmark::Game {

// The player's country for the cash-out offer. Until the cash-reward service names one the
// country is UNKNOWN, with the table postfix "unknown". Main thread.
class CountryMgr : public Halvern::TSingleton<CountryMgr> {
public:
    // Starts the look-up: the cash-reward service names the country with its user
    // information, which the desktop never receives; until then the country stays UNKNOWN.
    void Init() { m_IsInit = true; }
    [[nodiscard]] bool isInit() const { return m_IsInit; }

    [[nodiscard]] CountryCodeISO countryCodeISO() const { return m_CountryCodeISO; }
    // The lower-case member name: the postfix of the cash-out table's name.
    [[nodiscard]] const std::string& CountryCodePostfix() const { return m_CountryCodePostfix; }

private:
    friend class Halvern::TSingleton<CountryMgr>;
    CountryMgr() = default;

    CountryCodeISO m_CountryCodeISO = CountryCodeISO::UNKNOWN;
    std::string m_CountryCodePostfix = "unknown";
    bool m_IsInit = false;
};

}  // namespace Fenmark::Game
