/*
 * Gathers small static helpers that keep no state of their own: matching event arguments, date
 * differences, a weighted draw, effect names, sharing and a little maths. Text that does not parse
 * leads to a fallback result, and a bad date is also logged. Both date methods read their input
 * through ReadDate, and ShareGame takes its link from GetStorePageUrl; the others work alone.
 */
#include "game/core/GameExtensions.h"

#include "engine/base/DateTime.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TimeSpan.h"
#include "engine/base/Value.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Application.h"
#include "framework/core/Log.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/ServiceHooks.h"
#include "game/core/Define.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace Fenmark::Game {
namespace {

// The caller's name goes into the warning so the log shows which date method got the bad text; on
// false the callers leave without using out.
bool ReadDate(std::string_view text, Engine::DateTime& out, std::string_view caller) {
    if (Engine::DateTime::TryParse(text, out)) return true;
    Halvern::Log::w("{0}: \"{1}\" is not a date and time", caller, text);
    return false;
}

}  // namespace

bool GameExtensions::IsSameEntity(int eId, const Halvern::EventParam& args) {
    if (args.empty()) return false;
    std::int32_t id = 0;
    // The argument is compared through its text, so its stored type need not be int. A failed
    // parse ends the test first, so the initial 0 in id cannot match entity 0.
    return Engine::TryParseInt(args.front().ToString(), id) && id == eId;
}

int GameExtensions::GetDaysPass(std::string_view data) {
    Engine::DateTime date;
    if (!ReadDate(data, date, "GetDaysPass")) return 0;
    // The absolute value makes a future date count like a past one. The division then drops the
    // part day: a gap of 30 hours gives 1.
    const std::int64_t ticks = std::llabs((date - Engine::WallClock::Today()).Ticks());
    return static_cast<int>(ticks / Engine::kTicksPerDay);
}

int GameExtensions::GetSecondsPass(std::string_view oldData, std::string_view newData) {
    Engine::DateTime oldDate;
    Engine::DateTime newDate;
    // The second text is parsed only when the first succeeds, so a call logs at most one warning.
    if (!ReadDate(oldData, oldDate, "GetSecondsPass") || !ReadDate(newData, newDate, "GetSecondsPass")) return 0;
    return static_cast<int>((oldDate - newDate).Ticks() / Engine::kTicksPerSecond);
}

int GameExtensions::RandomByWeight(std::span<const int> weights, int maxIndex) {
    // A single weight also returns maxIndex, not index 0, and uses up no random number.
    if (weights.size() < 2) return maxIndex;
    std::vector<int> sums;
    sums.reserve(weights.size());
    int total = 0;
    for (int weight : weights) {
        total += weight;
        sums.push_back(total);
    }
    const int draw = Halvern::RandomHelper::Range(0, total);
    // The first running sum above the draw wins. Weights 2, 3, 5 give sums 2, 5, 10, so a draw of
    // 4 passes 2 and stops at 5, index 1. The test must stay strict: with >= a draw of 0 could
    // pick a leading weight of 0.
    for (std::size_t i = 0; i < sums.size(); ++i) {
        if (sums[i] > draw) return static_cast<int>(i);
    }
    // Only weights that sum to 0 or less (or negative ones) get here: nothing can win.
    Halvern::Log::w("RandomByWeight: the {0} weights leave nothing to draw (sum {1}); index {2} is taken",
                    weights.size(), total, maxIndex);
    return maxIndex;
}

std::string GameExtensions::GetHitEffectFromType(RoleAttrType type) {
    switch (type) {
        case RoleAttrType::Water: return "Hit_Blue";
        case RoleAttrType::Wood: return "Hit_Green";
        case RoleAttrType::Holy: return "Hit_Yellow";
        case RoleAttrType::Dark: return "Hit_Purple";
        case RoleAttrType::Fire: return "Hit_Red";
        default: return {};
    }
}

float GameExtensions::GetDmgRtio(int count) {
    // The larger threshold has to be tested first, as 9 also passes the test for 6. A count of 7
    // fails the first test and gets 1.2.
    if (count >= 9) return 1.5f;
    if (count >= 6) return 1.2f;
    return 1.f;
}

std::string GameExtensions::GetPowerEffectFromType(int type) {
    switch (type) {
        case 0: return "BluePower";
        case 1: return "GreenPower";
        case 2: return "YellowPower";
        case 3: return "PurplePower";
        case 4: return "RedPower";
        default: return {};
    }
}

void GameExtensions::ShareGame() {
    // The event is sent before the share hook is looked up, so a share is counted even when no
    // share service is there to take it.
    if (Halvern::IAnalyticsHook* analytics = Halvern::ServiceHooks::GetAnalytics()) {
        analytics->CustomEvent(std::string(Define::EVT_SHARE), {});
    }
    const Halvern::ServiceHooks::ShareHook& share = Halvern::ServiceHooks::GetShare();
    if (!share) {
        Halvern::Log::w("ShareGame: no share service is running");
        return;
    }
    share("Let's play!", "Such a Funny Game!", GetStorePageUrl());
}

std::string GameExtensions::GetStorePageUrl() {
    return "https://play.google.com/store/apps/details?id=" + Engine::Application::GetIdentifier();
}

std::string GameExtensions::GetMaskImg(std::string_view name) { return std::string(name) + "_h"; }

float GameExtensions::AngleSigned(Engine::Vector3 v1, Engine::Vector3 v2, Engine::Vector3 n) {
    // Both atan2 arguments grow with the lengths of v1 and v2, so those need not be normalised,
    // but n must have unit length and stand perpendicular to both. From (1,0,0) to (0,1,0) around
    // (0,0,1) the arguments are 1 and 0, giving 90; swapping the vectors gives -90.
    return std::atan2(Engine::Vector3::Dot(n, Engine::Vector3::Cross(v1, v2)), Engine::Vector3::Dot(v1, v2)) *
           57.29578f;
}

std::pair<std::string, std::string> GameExtensions::dicimalToFraction(float inNum) {
    // Works on the printed decimal digits rather than the binary float, so the fraction matches
    // the text a player would read.
    const std::string text = Engine::Value(inNum).ToString();
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return {text, "1"};
    const std::size_t fractionDigits = text.size() - point - 1;
    std::int64_t numerator = 0;
    // Dropping the point leaves the numerator over a power of ten: "1.25" becomes 125 over 100,
    // and the divisor 25 reduces it to 5 and 4.
    std::string digits = text.substr(0, point) + text.substr(point + 1);
    if (!Engine::TryParseInt64(digits, numerator)) return {text, "1"};
    std::int64_t denominator = 1;
    for (std::size_t i = 0; i < fractionDigits; ++i) denominator *= 10;
    // The divisor is taken from the absolute value, so a minus sign stays on the numerator. The
    // denominator is at least 1, so the divisor cannot be 0.
    const std::int64_t divisor = std::gcd(std::llabs(numerator), denominator);
    if (divisor > 1) {
        numerator /= divisor;
        denominator /= divisor;
    }
    return {std::to_string(numerator), std::to_string(denominator)};
}

}  // namespace Fenmark::Game
